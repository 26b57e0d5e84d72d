#pragma once

#include <cstdint>

#include "link/client.h"
#include "protocol/msg_info.h"

namespace varlemo {

// The tile values of a message: a deal batch carries its codes in 0..5, a single tile in 3.
using MessageTiles = decltype(MsgInfo::value);

// Takes tiles from the wall into the hand of the seat with SeatBit `seat`: a deal batch
// (tileCount 6), a draw or a flower replacement (tileCount 1). Unless skipRiver is set, the
// discard lying in the middle of the table first moves into its discarder's river. The own
// tiles stand face up (codes from `tiles`); the other seats get standing backs. Draws come
// from the wall head, and from the tail after a kong (DrawFromHead 0) and for a flower's
// replacement; once the wild tile is known a drawn tile stands half a tile apart. When the
// own hand is complete at the end of the deal it turns face down for a second and is sorted.
//
// A failure while the last discard moves brings the lobby back and ends the program; a
// failure while the tiles are laid shows "error jiepai" and the receiving seat's relative
// position, and ends the program without bringing the lobby back.
void jiepai(Client& client, uint8_t seat, uint8_t tileCount, const MessageTiles& tiles,
            int16_t skipRiver);

// The wall tail after a tile is taken from it: rows 0, 1 and 2 of a column, then the column
// before it.
int16_t NextWallTail(int16_t tail);

}  // namespace varlemo
