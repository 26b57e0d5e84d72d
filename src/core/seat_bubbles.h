#pragma once

namespace varlemo {

class Control;
class TableCore;

// Where the pictures beside the other seats stand (a seat at relative position 1..3): the
// left seat's at the table's left edge, the opposite seat's under its avatar, the right
// seat's at a design Left that differs between the bubbles and the speech marks.
constexpr double kBubbleRightLeft = 866;      // claim, side-bet and flower bubbles
constexpr double kSpeechMarkRightLeft = 936;  // the speech mark of a discard

// The window design's empty bubbles beside the left, opposite and right seats: the claim
// bubbles' pictures at start-up, and the ground of a claim word laid over a bubble.
inline constexpr const char* kPlainBubbleLooks[3] = {"claim_bubble_left", "claim_bubble_top",
                                                     "claim_bubble_right"};

// Moves the picture beside the seat at relative position pos (1..3); its size stays.
void PlaceBesideSeat(TableCore& client, Control& picture, long pos, double rightLeft);

// Lays the claim word over the bubble, a little right of its left edge and below its top.
void LayWordOver(Control& word, const Control& bubble);

// A bubble shows one word: its own picture's, or the claim word laid over its plain picture.
// Each of these takes the bubble of the seat at relative position pos (1..3).
//
// Gives the bubble its plain picture, for a claim word to be laid over it; without that
// picture the bubble shows none, never an earlier claim's, bet's or flower's word.
void GivePlainPicture(TableCore& client, long pos);
// Gives the bubble a picture that holds its word (resource id); the claim word laid over it
// goes. A bubble that cannot get the picture is hidden rather than left showing an earlier
// one. True when it got it.
bool LoadBubblePicture(TableCore& client, long pos, long id);
// Hides the bubble and the claim word laid over it.
void HideBubble(TableCore& client, long pos);

}  // namespace varlemo
