/*
 * Turns a face number into what it shows and paints it. DescribeTileFace decodes the number into
 * view, kind, suit row and rank. TileFaceSize picks the picture size from the view and kind, and
 * PaintTileFace uses both to choose a tile body and, for faces that carry a glyph, a glyph
 * painter.
 */
#include "tile_art.h"

#include <array>

#include "tile_bodies.h"
#include "tile_glyphs.h"

namespace artgen {
namespace {

// 36 faces per view are four rows of nine ranks; five views make 180, the first flower face, and
// nine flowers per view fill the last 45 up to 225.
constexpr int kFacesPerView = 36;
constexpr int kFlowersPerView = 9;
constexpr int kOwnStandingView = 4;

// Face sizes per view: own lying (melds and flowers), left, opposite, right, own standing.
constexpr std::array<QSize, 5> kLyingSize = {QSize(45, 60), QSize(48, 35), QSize(30, 36),
                                             QSize(48, 35), QSize(48, 78)};
// Standing backs are shown at the standing-hand size of their seat.
constexpr std::array<QSize, 5> kStandingBackSize = {QSize(48, 78), QSize(35, 66), QSize(36, 50),
                                                    QSize(35, 66), QSize(48, 78)};
// Each seat's tiles face that seat: the left seat's turn right, the right seat's turn left.
constexpr std::array<int, 5> kGlyphTurn = {0, 90, 180, 270, 0};

}  // namespace

TileFaceInfo DescribeTileFace(int face) {
  TileFaceInfo info;
  // Flowers are grouped nine per view after face 180: face 190 gives offset 10, view 1 and flower
  // 2.
  if (face >= kFirstFlowerFace) {
    info.view = (face - kFirstFlowerFace) / kFlowersPerView;
    info.kind = TileFaceKind::kFlower;
    info.rank = (face - kFirstFlowerFace) % kFlowersPerView + 1;
    return info;
  }
  info.view = face / kFacesPerView;
  // The suit index is the row of nine within the view: face 40 gives view 1, 40 % 36 = 4, suit
  // index 0 and rank 5.
  info.suit_index = face % kFacesPerView / 9;
  info.rank = face % 9 + 1;
  // In the row whose index equals kHonours, ranks 8 and 9 are not glyphs but the standing and
  // lying backs.
  if (info.suit_index == kHonours && info.rank == 8) info.kind = TileFaceKind::kStandingBack;
  if (info.suit_index == kHonours && info.rank == 9) info.kind = TileFaceKind::kLyingBack;
  return info;
}

QSize TileFaceSize(int face) {
  const TileFaceInfo info = DescribeTileFace(face);
  switch (info.kind) {
    case TileFaceKind::kStandingBack:
      return kStandingBackSize[info.view];
    case TileFaceKind::kLyingBack:
      // A lying back in the own standing view takes the own lying size 45 x 60, not the 48 x 78
      // standing size.
      return info.view == kOwnStandingView ? kLyingSize[0] : kLyingSize[info.view];
    default:
      return kLyingSize[info.view];
  }
}

QImage PaintTileFace(int face) {
  const TileFaceInfo info = DescribeTileFace(face);
  const QSize size = TileFaceSize(face);
  switch (info.kind) {
    case TileFaceKind::kStandingBack:
      // Side seats' standing backs are seen along the edge, the left seat with its face on the
      // left; views 0, 2 and 4 show the plain back.
      if (info.view == 1) return PaintStandingSide(size, true);
      if (info.view == 3) return PaintStandingSide(size, false);
      return PaintStandingBack(size);
    case TileFaceKind::kLyingBack:
      // A null glyph makes PaintLyingTile draw the tile face down.
      return PaintLyingTile(size, 0, nullptr);
    default:
      break;
  }
  GlyphPainter glyph;
  if (info.kind == TileFaceKind::kFlower) {
    // The lambdas copy rank and suit, so the GlyphPainter does not refer to info once it is
    // called.
    glyph = [flower = info.rank](QPainter& p, const QRectF& box) {
      PaintFlowerGlyph(p, box, flower);
    };
  } else {
    glyph = [suit = info.suit_index, rank = info.rank](QPainter& p, const QRectF& box) {
      PaintSuitGlyph(p, box, suit, rank);
    };
  }
  // Only the own hand stands facing the player; every other face lies, turned towards its seat by
  // kGlyphTurn.
  if (info.view == kOwnStandingView) return PaintStandingFront(size, glyph);
  return PaintLyingTile(size, kGlyphTurn[info.view], glyph);
}

}  // namespace artgen
