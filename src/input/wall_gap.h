#pragma once

#include <cstdint>

namespace varlemo {

class Client;

// A wall tile leaves its column: the pictures stacked on it (the tiles above it in the
// column, the face-up wall tile lying on top) each move down one place, so that the wall
// shows no hole. A picture that is not in the remaining wall changes nothing. Errors are
// left to the caller.
void CloseWallGap(Client& client, int16_t image);

}  // namespace varlemo
