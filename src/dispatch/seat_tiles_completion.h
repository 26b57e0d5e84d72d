#pragma once

namespace varlemo {

class Client;

// Completes a table rebuilt from its four seat tiles reports: the wild-tile panel, the wall
// tail moved by the smallest tail figure, the rest of the wall face down from the head
// figure's position round to the tail, the flipped tile on the wall position after the
// seats' tiles, the rivers face down after it, and the wall head moved by the head figure.
// The table then counts as restored, and a player told to wait after a reconnect hears
// that it is back.
void CompleteSeatTiles(Client& client);

}  // namespace varlemo
