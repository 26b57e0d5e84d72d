#include "input/wall_gap.h"

#include <cmath>
#include <vector>

#include "core/table_scale.h"
#include "core/tile_geometry.h"
#include "link/client.h"

namespace varlemo {
namespace {

// Places closer than this are the same place.
constexpr double kSamePlace = 0.01;
// At most the three rows of a column and the face-up wall tile lie on one another.
constexpr size_t kMostStacked = kWallRows + 1;

long Wrapped(long pos) {
  return ((pos % kTileImages) + kTileImages) % kTileImages;
}

// The tiles still in the wall run from the head forwards to the bottom of the tail's column;
// the tail takes its column from the top, so that column has lost the rows above the tail.
bool InRemainingWall(const TableState& s, long pos) {
  const long head = s.hand.MJPOINT;
  const long tail = s.hand.MJFIRST;
  if (head < 0 || head >= kTileImages || tail < 0 || tail >= kTileImages) return false;
  const long tailColumnTop = tail - WallRowOf(tail);
  const auto ahead = [head](long p) { return Wrapped(p - head); };
  if (ahead(pos) > ahead(tailColumnTop + kWallRows - 1)) return false;
  return pos < tailColumnTop || pos >= tail;
}

bool SamePlace(double a, double b) {
  return std::fabs(a - b) < kSamePlace;
}

// The picture of the remaining wall, or the face-up wall tile, that lies at the place.
Control* WallPictureAt(Client& client, long gap, double left, double top) {
  const TableState& s = client.state;
  for (long i = 0; i < kTileImages; ++i) {
    if (i == gap || !(InRemainingWall(s, i) || i == s.hand.FlippedTileImage)) continue;
    Control& picture = client.ui.MJ_Image(i);
    if (picture.Visible && SamePlace(picture.Left, left) && SamePlace(picture.Top, top))
      return &picture;
  }
  return nullptr;
}

}  // namespace

void CloseWallGap(Client& client, int16_t image) {
  const TableState& s = client.state;
  if (!InRemainingWall(s, image)) return;
  const Control& gap = client.ui.MJ_Image(image);
  // Each row of a column lies one row step below the one above it, and in front of it lies
  // the row above; the face-up wall tile lies one step above the tail.
  const double step = ScaledY(s, kViewTiles[WallSideOf(image)].wallRowStep);
  std::vector<Control*> stacked;
  while (stacked.size() < kMostStacked) {
    const double top = gap.Top - static_cast<double>(stacked.size() + 1) * step;
    Control* above = WallPictureAt(client, image, gap.Left, top);
    if (!above) break;
    stacked.push_back(above);
  }
  // Each keeps its place in the stacking order, which is the order the wall was laid in.
  for (Control* picture : stacked) picture->Top += step;
}

}  // namespace varlemo
