#pragma once

#include <string>

#include "windows/boards/boards_controls.h"

namespace varlemo {

class PictureStore;

// Who sits in a seat (relative position 0..3), at the top of its column on both boards.

// Loads both boards and puts the player's nickname and avatar (a resource picture) over the
// seat's column, on the score board first.
void ShowPlayerOnBoards(const PictureStore& pictures, Boards& boards, long pos,
                        const std::string& nickname, long avatar);
// A player left the seat: both boards hide, lose the seat's name, avatar, lines, scores and
// total, and the history board its hand numbers. A seat outside 0..3 raises the client's
// index error before anything changes.
void ClearSeatFromBoards(Boards& boards, long pos);

}  // namespace varlemo
