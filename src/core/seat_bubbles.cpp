/*
 * Shows the claim bubbles, discard marks and claim word beside the three other seats. BubbleOf
 * turns a relative position 1..3 into Speak element pos - 1 and throws for any other position.
 * PlaceBesideSeat and LayWordOver compute places from the design constants below. WordLiesOver
 * finds the claim word by comparing its corner exactly with the corner LayWordOver gives it.
 * Loading or hiding a bubble also hides the word lying over it.
 */
#include "core/seat_bubbles.h"

#include "core/picture_store.h"
#include "core/table_core.h"
#include "core/table_scale.h"

namespace varlemo {
namespace {

// Design pixels for the left seat, passed through ScaledX and ScaledY before use.
constexpr double kSideLeft = 8;
constexpr double kSideTop = 280;
// Below the opposite avatar, its tail a little right of the avatar's middle.
constexpr double kBelowAvatar = 35;
// A share of the avatar's width: with a Width of 70, the picture's Left is avatar.Left + 56.
constexpr double kAlongAvatar = 0.8;
// The claim word's corner inside its bubble, as shares of the bubble's size.
constexpr double kWordAlong = 0.17;
constexpr double kWordDown = 0.24;

Control& BubbleOf(TableCore& client, long pos) {
  if (pos < 1 || pos > 3) ThrowIndexError("seat beside the table", pos, 1, 3);
  return client.ui.Speak(pos - 1);
}

// Exact comparison of doubles: it holds while the word was last placed by LayWordOver over this
// bubble and neither control has moved or resized since.
bool WordLiesOver(const Control& word, const Control& bubble) {
  return word.Left == bubble.Left + kWordAlong * bubble.Width &&
         word.Top == bubble.Top + kWordDown * bubble.Height;
}

}  // namespace

void PlaceBesideSeat(TableCore& client, Control& picture, long pos, double rightLeft) {
  const TableState& s = client.state;
  switch (pos) {
    case 1:
      picture.Move(ScaledX(s, kSideLeft), ScaledY(s, kSideTop));
      break;
    case 2: {
      const Control& avatar = client.ui.Tou(2);
      picture.Move(avatar.Left + kAlongAvatar * avatar.Width,
                   avatar.Top + avatar.Height + ScaledY(s, kBelowAvatar));
      break;
    }
    case 3:
      picture.Move(ScaledX(s, rightLeft), ScaledY(s, kSideTop));
      break;
    default:
      ThrowIndexError("seat beside the table", pos, 1, 3);
  }
}

void LayWordOver(Control& word, const Control& bubble) {
  word.Move(bubble.Left + kWordAlong * bubble.Width, bubble.Top + kWordDown * bubble.Height);
}

void GivePlainPicture(TableCore& client, long pos) {
  Control& bubble = BubbleOf(client, pos);
  // kPlainBubbleLooks is indexed 0..2, so pos 1 takes the left seat's look; BubbleOf has already
  // checked that pos lies in 1..3.
  if (!LoadDesignPicture(client.pictures, bubble, kPlainBubbleLooks[pos - 1]))
    bubble.picture = Picture{};
}

bool LoadBubblePicture(TableCore& client, long pos, long id) {
  Control& bubble = BubbleOf(client, pos);
  Control& word = client.ui.Words;
  // The word is hidden before the load, so it goes whether or not the new picture arrives.
  if (WordLiesOver(word, bubble)) word.Visible = false;
  if (LoadResPicture(client.pictures, bubble, id)) return true;
  bubble.Visible = false;
  return false;
}

void HideBubble(TableCore& client, long pos) {
  Control& bubble = BubbleOf(client, pos);
  bubble.Visible = false;
  if (WordLiesOver(client.ui.Words, bubble)) client.ui.Words.Visible = false;
}

}  // namespace varlemo
