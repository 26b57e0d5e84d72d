#include "core/seat_bubbles.h"

#include "core/table_core.h"
#include "core/table_scale.h"

namespace varlemo {
namespace {

constexpr double kSideLeft = 8;
constexpr double kSideTop = 280;
// Below the opposite avatar, its tail a little right of the avatar's middle.
constexpr double kBelowAvatar = 35;
constexpr double kAlongAvatar = 0.8;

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

}  // namespace varlemo
