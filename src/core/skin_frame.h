#pragma once

#include "platform/controls.h"

namespace varlemo {

class TableCore;

// Paints the eight frame parts around the table from the skin picture into the window's
// persistent image, at the window's size now, and puts the icon, the two buttons, the drag
// bar and the caption into the title strip.
void DrawSkinFrame(TableCore& client);

// The frame's window events. The button handlers act for element 0 only.
void ImgClose_MouseMove(TableCore& client, int index);
void ImgClose_MouseDown(TableCore& client, int index);
void ImgClose_MouseUp(TableCore& client, int index);
void ImgClose_Click(TableCore& client, int index);
void ImgMin_MouseMove(TableCore& client, int index);
void ImgMin_MouseDown(TableCore& client, int index);
void ImgMin_MouseUp(TableCore& client, int index);
void ImgMin_Click(TableCore& client, int index);
void LbMove_MouseDown(TableCore& client, MouseButton button);
void LbMove_MouseMove(TableCore& client);
void Form_MouseMove(TableCore& client);

// Connects the frame controls' events to the handlers above.
void InstallSkinFrameEvents(TableCore& client);

}  // namespace varlemo
