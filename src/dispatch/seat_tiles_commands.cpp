#include <array>
#include <span>
#include <string>

#include "core/tile_sizes.h"
#include "core/tiles.h"
#include "dispatch/seat_tiles_completion.h"
#include "dispatch/server_handlers.h"
#include "link/client.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

constexpr long kPairs = 24;
constexpr long kConcealedMost = 14;
constexpr int kOwnStandingView = 4;
constexpr int16_t kReportsPerSeries = 4;
// SpecialGangImages of a seat: red dragons laid aside in entries 0..3, wild tiles in 4..7.
constexpr long kLaidAsideSlots = 4;
// Tiles laid aside pile up this many pixels apart; a kong's fourth tile lies this much
// higher on its second tile, and side seats' meld tiles overlap by as much.
constexpr double kPileStep = 18;
constexpr double kOverlap = 17;
// Shown tiles of the own, left, opposite and right seat, in design pixels.
inline constexpr TileSize kShownTiles[4] = {{45, 56}, {45, 35}, {34, 40}, {45, 35}};

// The tiles of one report, in packet order: shown (melds and tiles laid aside) and concealed.
struct ReportTiles {
  std::array<int16_t, kPairs> shown{};
  long shownCount = 0;
  std::array<int16_t, kConcealedMost> concealed{};
  long concealedCount = 0;
};

// The report's tiles; concealed tiles past the fourteenth are dropped and logged.
ReportTiles ReadTiles(Client& client, long pos, const incoming::SeatTiles& report) {
  ReportTiles tiles;
  for (const int16_t code : report.shown)
    if (tiles.shownCount < kPairs) tiles.shown[static_cast<size_t>(tiles.shownCount++)] = code;
  for (const int16_t code : report.concealed)
    if (tiles.concealedCount < kConcealedMost)
      tiles.concealed[static_cast<size_t>(tiles.concealedCount++)] = code;
  const long dropped = static_cast<long>(report.concealed.size()) - tiles.concealedCount;
  if (dropped > 0)
    client.platform.Log("seat tiles of seat " + std::to_string(pos) + ": " +
                        std::to_string(dropped) + " concealed tiles past the fourteenth dropped");
  return tiles;
}

// The wall image the next restored tile takes: the positions after the head that the
// series has not taken yet.
int16_t NextImage(const TableState& s) {
  return ToInt16(ModKeepSign(s.hand.MJPOINT + s.seating.RestoreWallIndex, kTileImages));
}

void TookImage(TableState& s) {
  s.seating.RestoreWallIndex = ToInt16(s.seating.RestoreWallIndex + 1L);
}

int16_t FaceIn(long pos, int code) {
  return ToInt16(
      TileFace(pos, BitToIndex(static_cast<uint8_t>(TileSuitBits(code))), TileRank(code)));
}

// Folds the report's head and tail figures into the series; the first report starts it.
void CountReport(TableState& s, const incoming::SeatTiles& report) {
  Seating& series = s.seating;
  series.SeatPacketCount = ToInt16(series.SeatPacketCount + 1L);
  if (series.SeatPacketCount == 1) {
    series.RestoreHeadMax = report.head;
    series.RestoreTailMin = report.tail;
    series.RestoreWallIndex = 0;
  }
  if (report.head > series.RestoreHeadMax) series.RestoreHeadMax = report.head;
  if (report.tail < series.RestoreTailMin) series.RestoreTailMin = report.tail;
}

// A red dragon or a wild tile laid aside beside the seat's melds, on its own pile. A wild
// tile past the fourth has no place on its pile: it is dropped and logged.
void LayAside(Client& client, long pos, bool redDragon) {
  TableState& s = client.state;
  SeatHand& seat = s.custom[pos];
  const long k = redDragon ? seat.redKongCount : seat.quenzKongCount;
  if (!redDragon && k >= kLaidAsideSlots) {
    client.platform.Log("seat tiles of seat " + std::to_string(pos) +
                        ": a wild tile past the fourth laid aside is dropped");
    return;
  }
  if (k >= kLaidAsideSlots) throw ClientError("a fifth red dragon laid aside");
  const int16_t g = NextImage(s);
  const double w = s.hand.TileWidth[pos], ht = s.hand.TileHeight[pos];
  const double x = seat.handX, y = seat.handY - kPileStep * static_cast<double>(k);
  double left = x, top = y;
  if (!redDragon) {
    switch (pos) {
      case 0:
        left = x + w - 2;
        break;
      case 1:
        left = x - 5;
        top = y + ht - kOverlap;
        break;
      case 2:
        left = x - w;
        break;
      default:
        left = x - 15;
        top = y - ht + kOverlap;
        break;
    }
  } else if (pos == 3) {
    left = x - 10;
  }
  Control& tile = client.ui.MJ_Image(g);
  tile.Move(left, top, w, ht);
  if (pos == 1)
    tile.SendToBack();
  else
    tile.BringToFront();
  if (redDragon) {
    s.hand.SpecialGangImages(pos, k) = g;
    seat.redKongCount = ToInt16(k + 1);
    ShowTilePicture(client, g, FaceIn(pos, TileRedDragon));
    if (pos == 1 && seat.redKongCount >= 2) tile.BringToFront();
  } else {
    s.hand.SpecialGangImages(pos, k + kLaidAsideSlots) = g;
    seat.quenzKongCount = ToInt16(k + 1);
    ShowTilePicture(client, g, FaceIn(pos, s.hand.WildTile));
  }
  tile.Visible = true;
  TookImage(s);
}

// Takes the red dragons and the wild tiles out of the shown list and lays them aside; the
// red dragon is looked for first.
void LayAsideTiles(Client& client, long pos, ReportTiles& tiles) {
  const int16_t wild = client.state.hand.WildTile;
  long i = 0;
  while (i < tiles.shownCount) {
    const int16_t code = tiles.shown[static_cast<size_t>(i)];
    const bool redDragon = code == TileRedDragon;
    if (!redDragon && code != wild) {
      ++i;
      continue;
    }
    LayAside(client, pos, redDragon);
    for (long j = i; j + 1 < tiles.shownCount; ++j)
      tiles.shown[static_cast<size_t>(j)] = tiles.shown[static_cast<size_t>(j + 1)];
    --tiles.shownCount;
  }
}

// The seat's melds from the sorted shown list: three equal tiles in a row mark their slots
// as a peng (by list index), and a fourth equal one lies on the second tile of its kong.
void LayMelds(Client& client, long pos, ReportTiles& tiles) {
  TableState& s = client.state;
  SeatHand& seat = s.custom[pos];
  const long c = tiles.shownCount;
  SortTiles(client, std::span<int16_t>(tiles.shown), static_cast<uint8_t>(c));
  const auto& e = tiles.shown;
  for (long i = 4; i < c; ++i)
    if (e[static_cast<size_t>(i)] == e[static_cast<size_t>(i - 4)])
      throw ClientError("a fifth copy of a tile among one seat's melds");
  const long m0 = seat.meldPos;
  for (long i = 0; i + 2 < c; ++i) {
    const auto at = static_cast<size_t>(i);
    if (e[at] == e[at + 1] && e[at + 1] == e[at + 2])
      for (long d = 0; d <= 2; ++d) seat.mj[m0 + i + d].typ = TypPeng;
  }
  const double w = s.hand.TileWidth[pos], ht = s.hand.TileHeight[pos];
  for (long i = 0; i < c; ++i) {
    const auto at = static_cast<size_t>(i);
    const long m = seat.meldPos;
    const int16_t g = NextImage(s);
    seat.mj[m].ind = g;
    seat.mj[m].value = e[at];
    Control& tile = client.ui.MJ_Image(g);
    const double step = static_cast<double>(m - 2);
    switch (pos) {
      case 0:
        tile.Move(seat.handX + (w - 2) * step, seat.handY, w, ht);
        tile.BringToFront();
        break;
      case 1:
        tile.Move(seat.handX - 5.0 * m + 10, seat.handY + (ht - kOverlap) * step, w, ht);
        tile.BringToFront();
        break;
      case 2:
        tile.Move(seat.handX - w * step, seat.handY, w, ht);
        break;
      default:
        tile.Move(seat.handX - 5.0 * m, seat.handY - (ht - kOverlap) * step, w, ht);
        tile.SendToBack();
        break;
    }
    ShowTilePicture(client, g, FaceIn(pos, e[at]));
    tile.Visible = true;
    if (i >= 3 && e[at] == e[at - 3]) {
      const Control& second = client.ui.MJ_Image(ModKeepSign(g + 142L, kTileImages));
      tile.Move(second.Left, second.Top - kOverlap);
      tile.BringToFront();
    } else {
      seat.meldPos = ToInt16(m + 1);
    }
    TookImage(s);
  }
  // The hand starts after the slots the melds took: a kong's fourth tile takes none.
  seat.handStart = ToInt16(seat.handStart + (seat.meldPos - m0));
}

// The player's own concealed tiles face him, sorted as after the deal; every other seat's,
// and the watched seat's, stand as backs.
bool ShowsFaces(const Client& client, long pos) {
  return pos == 0 && client.state.login.WatchMode != kTrue;
}

// The concealed tiles stand in the seat's hand line.
void StandConcealed(Client& client, long pos, ReportTiles& tiles) {
  TableState& s = client.state;
  SeatHand& seat = s.custom[pos];
  const bool faces = ShowsFaces(client, pos);
  if (faces)
    SortTiles(client, std::span<int16_t>(tiles.concealed),
              static_cast<uint8_t>(tiles.concealedCount));
  for (long i = 0; i < tiles.concealedCount; ++i) {
    SetTileSizes(s, kStandingTiles);
    seat.handCount = ToInt16(seat.handCount + 1L);
    const long n = seat.handStart + seat.handCount;
    const int16_t g = NextImage(s);
    const int16_t code = tiles.concealed[static_cast<size_t>(i)];
    seat.mj[n - 1] = {TypHand, code, g};
    const double w = s.hand.TileWidth[pos], ht = s.hand.TileHeight[pos];
    const double k = static_cast<double>(n - 1);
    Control& tile = client.ui.MJ_Image(g);
    switch (pos) {
      case 0:
        tile.Move(seat.handX + k * w, seat.handY, w, ht);
        break;
      case 1:
        tile.Move(seat.handX - 5 * k, seat.handY + k * w / 2, w, ht);
        break;
      case 2:
        tile.Move(seat.handX - k * w, seat.handY, w, ht);
        break;
      default:
        tile.Move(seat.handX - 5.0 * n, seat.handY - n * w / 2, w, ht);
        break;
    }
    tile.Visible = true;
    ShowTilePicture(client, g,
                    faces ? TileFaceOf(code, kOwnStandingView) : ToInt16(StandingBackFace(pos)));
    if (pos == 1) tile.BringToFront();
    if (pos == 3) tile.SendToBack();
    TookImage(s);
  }
}

// The side seats' tiles overlap: the left column lies each tile over the one above it and
// keeps the laid-aside piles in their order, the right column each tile under the one above
// it with its piles on top.
void TidySideSeat(Client& client, long pos) {
  const TableState& s = client.state;
  const SeatHand& seat = s.custom[pos];
  auto image = [&](long i) -> Control& { return client.ui.MJ_Image(i); };
  auto pile = [&](long entry) -> Control& { return image(s.hand.SpecialGangImages(pos, entry)); };
  const long first = seat.handStart, end = seat.handStart + seat.handCount;
  if (pos == 1) {
    for (long j = first; j < end; ++j) image(seat.mj[j].ind).BringToFront();
    if (seat.mj[1].ind >= 0) image(seat.mj[1].ind).SendToBack();
    if (seat.quenzKongCount >= 2)
      for (long e = kLaidAsideSlots + 1; e <= kLaidAsideSlots - 1 + seat.quenzKongCount; ++e)
        pile(e).BringToFront();
    if (seat.mj[0].ind >= 0) {
      for (long e = 0; e < seat.redKongCount; ++e) pile(e).SendToBack();
      if (seat.redKongCount > seat.quenzKongCount)
        for (long e = seat.quenzKongCount; e < seat.redKongCount; ++e) pile(e).BringToFront();
    }
  } else if (pos == 3) {
    for (long j = first; j < end; ++j) image(seat.mj[j].ind).SendToBack();
    for (long e = 0; e < seat.quenzKongCount; ++e) pile(kLaidAsideSlots + e).BringToFront();
    for (long e = 0; e < seat.redKongCount; ++e) pile(e).BringToFront();
  }
}

}  // namespace

// One seat's tiles after a join or a reconnect (command 40). The four reports of a series
// take their tiles from the wall head one after another; the fourth completes the table.
void OnSeatTiles(Client& client, const incoming::SeatTiles& report) {
  TableState& s = client.state;
  const long pos = RelPosOf(s.custom[0].seat, report.seat);
  if (pos == 0) s.pinfo[0].showHand = 0;
  s.seating.RestoreCounts[pos] = report.restoreCount;
  CountReport(s, report);
  ReportTiles tiles = ReadTiles(client, pos, report);
  SetTileSizes(s, kShownTiles);
  LayAsideTiles(client, pos, tiles);
  LayMelds(client, pos, tiles);
  StandConcealed(client, pos, tiles);
  TidySideSeat(client, pos);
  if (s.seating.SeatPacketCount != kReportsPerSeries) return;
  s.seating.SeatPacketCount = 0;
  CompleteSeatTiles(client);
}

}  // namespace varlemo
