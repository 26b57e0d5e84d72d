#pragma once

namespace varlemo {

class Client;

// The pointer over the bare table at (x, y), pixels of the table picture: what rose or opened
// under the pointer elsewhere goes back. Hovered command buttons take their normal pictures,
// a risen own tile goes down once the pointer is off it (and off the strip below it that it
// left when it rose), and the player card closes. Each of the three steps goes on past an
// error of the one before.
void Pic1_MouseMove(Client& client, double x, double y);

// Connects the table picture's mouse moves.
void InstallTableHover(Client& client);

}  // namespace varlemo
