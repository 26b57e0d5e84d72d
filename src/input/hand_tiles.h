#pragma once

#include <cstdint>

#include "platform/controls.h"

namespace varlemo {

class Client;

// The table window's mouse input on the tile pictures and on the bare table.

// A press on tile picture `image`: with a discard due, any button discards an own concealed
// tile; the right button on another picture passes an open offer; after a win the press
// turns a covered kong tile or one of the next wall tiles face up. Nothing happens after a
// time-out, before the login, or, while the hand is locked, off the drawn tile.
void MJ_Image_MouseDown(Client& client, int16_t image, MouseButton button);
// The pointer over tile picture `image`: the own concealed tile under it rises 10 pixels and
// the one risen before goes down again.
void MJ_Image_MouseMove(Client& client, int16_t image);
// A left click on the bare table hides the windows around it.
void Pic1_Click(Client& client);
// The right button released over the bare table passes an open offer.
void Pic1_MouseUp(Client& client, MouseButton button);

// Connects the tile pictures (present and later ones) and the table picture to the handlers
// above.
void InstallHandTileEvents(Client& client);

}  // namespace varlemo
