#pragma once

#include "platform/controls.h"

namespace varlemo {

class Client;

// Paints the eight frame parts around the table from the skin picture into the window's
// persistent image, at the window's size now, and puts the icon, the two buttons, the drag
// bar and the caption into the title strip.
void DrawSkinFrame(Client& client);

// The frame's window events. The button handlers act for element 0 only.
void ImgClose_MouseMove(Client& client, int index);
void ImgClose_MouseDown(Client& client, int index);
void ImgClose_MouseUp(Client& client, int index);
void ImgClose_Click(Client& client, int index);
void ImgMin_MouseMove(Client& client, int index);
void ImgMin_MouseDown(Client& client, int index);
void ImgMin_MouseUp(Client& client, int index);
void ImgMin_Click(Client& client, int index);
void LbMove_MouseDown(Client& client, MouseButton button);
void LbMove_MouseMove(Client& client);
void Form_MouseMove(Client& client);

// Connects the frame controls' events to the handlers above.
void InstallSkinFrameEvents(Client& client);

}  // namespace varlemo
