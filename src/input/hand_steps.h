#pragma once

#include <cstdint>

namespace varlemo {

class Client;

// The steps a press on a tile picture runs (input/hand_tiles.cpp). Each leaves its errors
// to the caller unless it says otherwise.

// Discards the own concealed tile shown by the picture: answers an open offer with a pass,
// lays the tile face up in the middle of the table, queues the discard when one is due and
// closes the hand up.
void DiscardFromHand(Client& client, int16_t image);

// The tiles after the slot move one place left, standing at the hand line, and the hand is
// sorted; the slot's tile has left the hand and the count.
void CloseHandUp(Client& client, long slot);

// Answers the open claim offer with a pass; the turn countdown stops unless a discard is
// still owed.
void RightClickPass(Client& client);

// After a win: turns another seat's covered kong tile or one of the next wall tiles face up.
// A step that fails is passed over.
void RevealAfterWin(Client& client, int16_t image);

// A wall tile leaves its column: the pictures stacked on it (the tiles above it in the
// column, the face-up wall tile lying on top) each move down one place, so that the wall
// shows no hole. A picture that is not in the remaining wall changes nothing.
void CloseWallGap(Client& client, int16_t image);

}  // namespace varlemo
