#pragma once

namespace varlemo {

class Control;
class TableCore;

// Where the pictures beside the other seats stand (a seat at relative position 1..3): the
// left seat's at the table's left edge, the opposite seat's under its avatar, the right
// seat's at a design Left that differs between the bubbles and the speech marks.
constexpr double kBubbleRightLeft = 866;      // claim, side-bet and flower bubbles
constexpr double kSpeechMarkRightLeft = 936;  // the speech mark of a discard

// Moves the picture beside the seat at relative position pos (1..3); its size stays.
void PlaceBesideSeat(TableCore& client, Control& picture, long pos, double rightLeft);

}  // namespace varlemo
