#include "core/table_reset.h"

#include "core/table_core.h"
#include "core/table_scale.h"
#include "core/tile_geometry.h"
#include "core/tile_sizes.h"

namespace varlemo {
namespace {

enum Side : long { kBottom = 0, kLeft = 1, kTop = 2, kRight = 3 };

// Where row 0 of column 0 of each side lies.
struct WallCorner {
  double left, top;
};
constexpr WallCorner kWallCorners[4] = {{699, 476}, {178, 425}, {342, 192}, {765, 244}};

void HideHandMarkers(TableCore& client) {
  TableControls& ui = client.ui;
  for (long i = 0; i <= 143; ++i) ui.MJ_Image(i).Visible = false;
  ui.Time_Img.Visible = false;
  ui.Number.Visible = false;
  ui.ZhiNan.Visible = false;
  ui.Host.Visible = false;
  ui.Zhuang.Visible = false;
  for (long i = 0; i <= 2; ++i) ui.Speak(i).Visible = false;
  ui.Words.Visible = false;
  client.tablePorts.hideClaimButtons();
  client.tablePorts.hideChatLog();
}

// Places one column of a side, each tile from the one laid before it (read back).
void PlaceColumn(TableCore& client, long side, long column) {
  const TableState& s = client.state;
  const WallCorner& w = kWallCorners[side];
  Control& head = client.ui.MJ_Image(WallPos(side, column, 0));
  if (column == 0) {
    head.Top = ScaledY(s, w.top);
    head.Left = ScaledX(s, w.left);
  } else {
    const Control& prev = client.ui.MJ_Image(WallPos(side, column - 1, 0));
    switch (side) {
      case kBottom:
        head.Move(prev.Left - prev.Width, prev.Top);
        break;
      case kLeft:  // the left side climbs toward the top of the screen
        head.Move(prev.Left + ScaledX(s, 4), prev.Top - ScaledY(s, 15));
        break;
      case kTop:
        head.Move(prev.Left + prev.Width, prev.Top);
        break;
      default:  // the right side runs down the screen
        head.Move(prev.Left + ScaledX(s, 4), prev.Top + ScaledY(s, 15));
        break;
    }
  }
  for (long row = 1; row <= 2; ++row) {
    const Control& above = client.ui.MJ_Image(WallPos(side, column, row - 1));
    client.ui.MJ_Image(WallPos(side, column, row))
        .Move(above.Left, above.Top + ScaledY(s, kViewTiles[side].wallRowStep));
  }
}

void BringRowsToFront(TableCore& client, long side, long column, std::initializer_list<long> rows) {
  for (long row : rows) client.ui.MJ_Image(WallPos(side, column, row)).BringToFront();
}

// Lays the wall: every row 0 lies in front of rows 1 and 2 of its column; on the bottom,
// top and right sides a column lies in front of the columns before it; the left side lies
// in front of the others, its column 0 frontmost.
void LayWall(TableCore& client) {
  TableState& s = client.state;
  for (long side = 0; side <= 3; ++side)
    for (long j = 0; j < kWallImagesPerSide; ++j) {
      Control& tile = client.ui.MJ_Image(WallPos(side, 0, 0) + j);
      tile.Width = s.hand.TileWidth[side];
      tile.Height = s.hand.TileHeight[side];
    }
  for (long side = 0; side <= 3; ++side) {
    PlaceColumn(client, side, 0);
    if (side == kLeft)
      BringRowsToFront(client, side, 0, {0, 1, 2});
    else
      BringRowsToFront(client, side, 0, {2, 1, 0});
  }
  for (long column = 1; column < kWallColumns; ++column)
    for (long side = 0; side <= 3; ++side) {
      PlaceColumn(client, side, column);
      if (side != kLeft) BringRowsToFront(client, side, column, {2, 1, 0});
    }
  for (long column = kWallColumns - 1; column >= 0; --column)
    BringRowsToFront(client, kLeft, column, {2, 1, 0});
}

void SetSeatOrigins(TableState& s) {
  struct Origin {
    double handX, handY, riverX, riverY;
  };
  static constexpr Origin kOrigins[4] = {
      {19, 564, 358, 438}, {163, 192, 287, 238}, {842, 122, 635, 238}, {942, 560, 758, 438}};
  for (long pos = 0; pos <= 3; ++pos) {
    s.custom[pos].handX = StoredX(s, kOrigins[pos].handX);
    s.custom[pos].handY = StoredY(s, kOrigins[pos].handY);
  }
  for (long pos = 0; pos <= 3; ++pos) {
    SeatHand& seat = s.custom[pos];
    seat.riverX = StoredX(s, kOrigins[pos].riverX);
    seat.riverY = StoredY(s, kOrigins[pos].riverY);
    seat.riverStartX = seat.riverX;
    seat.riverStartY = seat.riverY;
  }
}

// Eight groups of four flower slots, two per seat, each group a column going down.
void LayFlowerSlots(TableCore& client) {
  const TableState& s = client.state;
  struct Group {
    double width, height, left, top, step;
  };
  static constexpr Group kGroups[8] = {
      {45, 60, 47, 497, 22}, {45, 60, 2, 497, 22},  {45, 35, 166, 133, 18}, {45, 35, 172, 115, 18},
      {34, 40, 849, 74, 16}, {34, 40, 815, 74, 16}, {45, 35, 950, 564, 18}, {45, 35, 944, 545, 18}};
  for (long g = 0; g < 8; ++g) {
    const Group& group = kGroups[g];
    for (long k = 0; k < 4; ++k) {
      Control& slot = client.ui.imgHua(4 * g + k);
      slot.Visible = false;
      slot.Width = ScaledX(s, group.width);
      slot.Height = ScaledY(s, group.height);
      slot.Left = ScaledX(s, group.left);
      slot.Top = k == 0 ? ScaledY(s, group.top)
                        : client.ui.imgHua(4 * g + k - 1).Top + ScaledY(s, group.step);
    }
  }
}

void LaySideBetPictures(TableCore& client) {
  const TableState& s = client.state;
  TableControls& ui = client.ui;
  struct SideBet {
    Control* image;
    double left;
    long resource;
  };
  // The two bids on the dealer share one place: only one of them is ever offered.
  const SideBet bets[4] = {{&ui.Image1, 379, 451},
                           {&ui.Image2, 379, 450},
                           {&ui.Image3, 579, 452},
                           {&ui.Image4, 479, 459}};
  for (const SideBet& bet : bets)
    bet.image->Move(ScaledX(s, bet.left), ScaledY(s, 400), ScaledX(s, 66), ScaledY(s, 38));
  for (const SideBet& bet : bets) LoadResPicture(client.pictures, *bet.image, bet.resource);
}

}  // namespace

void ResetTable(TableCore& client) {
  HideHandMarkers(client);
  SetBaseTileSizes(client.state);
  LayWall(client);
  SetSeatOrigins(client.state);
  LayFlowerSlots(client);
  client.ui.imgCircle.picture = Picture{};
  LaySideBetPictures(client);
}

}  // namespace varlemo
