#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "claim_table.h"
#include "play/claim_senders.h"
#include "play/own_melds.h"

namespace varlemo {
namespace {

using testing::FaceResource;
using testing::OwnClaimTable;

// Thirteen different tiles in slots 4..16; T(s) is the tile dealt into slot s.
constexpr int16_t kHand[13] = {0x81, 0x82, 0x83, 0x84, 0x85, 0x86, 0x87,
                               0x88, 0x89, 0x41, 0x42, 0x43, 0x44};
int16_t T(long slot) {
  return kHand[slot - 4];
}

// A table whose own seat holds the thirteen tiles with no meld yet; tiles may be replaced
// before they are dealt.
struct OwnRowTable : OwnClaimTable {
  explicit OwnRowTable(float scale = 1.0f, std::vector<std::pair<long, int16_t>> changes = {})
      : OwnClaimTable(scale) {
    std::vector<int16_t> tiles(std::begin(kHand), std::end(kHand));
    for (auto [slot, tile] : changes) tiles[static_cast<size_t>(slot - 4)] = tile;
    DealOwn(tiles);
  }
};

// After a layout: the tiles dealt into the slots `from`, in that order, stand in the slots from
// `start` on, each image at handX + slot x the standing width, standing size, and the own size
// is the standing one again.
void ExpectConcealedRow(OwnRowTable& t, long start, const std::vector<long>& from,
                        const char* name) {
  const TableState& s = t.state();
  const double w = StoredX(s, 48), h = StoredY(s, 78);
  EXPECT_EQ(s.hand.TileWidth[0], w) << name;
  EXPECT_EQ(s.hand.TileHeight[0], h) << name;
  for (size_t k = 0; k < from.size(); ++k) {
    const long slot = start + static_cast<long>(k);
    const MjCard& card = t.Own().mj[slot];
    EXPECT_EQ(card.ind, OwnClaimTable::ImageOfSlot(from[k])) << name << " slot " << slot;
    const Control& image = t.Tile(card.ind);
    EXPECT_DOUBLE_EQ(image.Left, t.Own().handX + slot * w) << name << " slot " << slot;
    EXPECT_DOUBLE_EQ(image.Top, t.Own().handY) << name << " slot " << slot;
    EXPECT_EQ(image.Width, w) << name << " slot " << slot;
    EXPECT_EQ(image.Height, h) << name << " slot " << slot;
  }
}

// The slots 4..16 less the given ones.
std::vector<long> SlotsWithout(std::initializer_list<long> gone) {
  std::vector<long> out;
  for (long s = 4; s <= 16; ++s)
    if (std::find(gone.begin(), gone.end(), s) == gone.end()) out.push_back(s);
  return out;
}

// The meld images of slots 1..3 lie at the given Lefts on the hand line with the lying size and
// the given faces.
void ExpectMeldGroup(OwnRowTable& t, const double (&lefts)[3], const long (&faces)[3],
                     const char* name) {
  for (long s = 1; s <= 3; ++s) {
    const Control& image = t.Tile(t.Own().mj[s].ind);
    EXPECT_DOUBLE_EQ(image.Left, lefts[s - 1]) << name << " meld slot " << s;
    EXPECT_DOUBLE_EQ(image.Top, t.Own().handY) << name << " meld slot " << s;
    EXPECT_EQ(t.TileResource(t.Own().mj[s].ind), FaceResource(faces[s - 1])) << name << s;
  }
}

// A chi in every position of the row: the worked example (slots 8 and 10), two adjacent
// tiles, the first concealed tiles and the last two.
TEST(LayOwnChi, LaysTheMeldAndClosesTheRow) {
  struct Case {
    const char* name;
    int16_t first, second;
  };
  for (const Case& c :
       {Case{"worked example", 8, 10}, Case{"adjacent", 8, 9}, Case{"first two", 4, 5},
        Case{"first and third", 4, 6}, Case{"last two", 15, 16}}) {
    OwnRowTable t;
    t.Offer(0x45, 130);
    SendChi(*t, c.first, c.second);
    const ClaimTiles tiles{T(c.first), T(c.second), 0x45};
    LayOwnChi(*t, c.first, c.second, tiles);

    ExpectMeldGroup(t, {105, 148, 191},
                    {TileFaceOf(tiles[0], 0), TileFaceOf(tiles[1], 0), TileFaceOf(0x45, 0)},
                    c.name);
    const int16_t images[3] = {OwnClaimTable::ImageOfSlot(c.first),
                               OwnClaimTable::ImageOfSlot(c.second), 130};
    for (long s = 1; s <= 3; ++s) {
      EXPECT_EQ(t.Own().mj[s].ind, images[s - 1]) << c.name;
      EXPECT_EQ(t.Tile(images[s - 1]).Width, 45) << c.name;
      EXPECT_EQ(t.Tile(images[s - 1]).Height, 60) << c.name;
    }
    // In front of everything, in slot order.
    EXPECT_EQ(t.Tile(130).ZIndex(), static_cast<int>(t->ui.Pic1.Children().size()) - 1);
    EXPECT_LT(t.Tile(images[0]).ZIndex(), t.Tile(images[1]).ZIndex());
    ExpectConcealedRow(t, 7, SlotsWithout({c.first, c.second}), c.name);
  }
}

// The worked example on the reduced table: the meld step is 35 - 1.5625 pixels.
TEST(LayOwnChi, OnTheReducedTable) {
  OwnRowTable t(testing::kReducedScale);
  ASSERT_EQ(t.Own().handX, 15);
  t.Offer(0x45, 130);
  SendChi(*t, 8, 10);
  LayOwnChi(*t, 8, 10, {T(8), T(10), 0x45});
  ExpectMeldGroup(t, {81.875, 115.3125, 148.75},
                  {TileFaceOf(T(8), 0), TileFaceOf(T(10), 0), TileFaceOf(0x45, 0)}, "reduced");
  EXPECT_EQ(t.Tile(130).Width, 35);
  EXPECT_EQ(t.Tile(130).Height, 47);
  ExpectConcealedRow(t, 7, SlotsWithout({8, 10}), "reduced");
}

// A peng takes the first pair of its tile wherever it stands.
TEST(LayOwnPeng, LaysTheMeldAndClosesTheRow) {
  for (long pair : {4L, 9L, 15L}) {
    OwnRowTable t(1.0f, {{pair, 0x25}, {pair + 1, 0x25}});
    t.Offer(0x25, 130);
    SendPeng(*t, 0x25);
    LayOwnPeng(*t, {0x25, 0x25, 0x25});
    const long face = TileFaceOf(0x25, 0);
    ExpectMeldGroup(t, {105, 148, 191}, {face, face, face}, "peng");
    EXPECT_EQ(t.Own().mj[3].ind, 130);
    ExpectConcealedRow(t, 7, SlotsWithout({pair, pair + 1}), "peng");
  }
}

// An exposed kong: the three meld images keep the size the caller gave them, the claimed
// discard lies raised over the middle one, in front.
TEST(LayOwnMingGang, RaisesTheDiscardOverTheMiddleTile) {
  for (long first : {4L, 8L, 14L}) {
    OwnRowTable t(1.0f, {{first, 0x47}, {first + 1, 0x47}, {first + 2, 0x47}});
    t.Offer(0x47, 130);
    SendMingGang(*t, static_cast<int16_t>(first));
    for (long s = 1; s <= 3; ++s) {
      Control& image = t.Tile(t.Own().mj[s].ind);
      image.Width = 45;
      image.Height = 60;
    }
    LayOwnMingGang(*t, static_cast<int16_t>(first), {0x47, 0x47, 0x47});
    const long face = TileFaceOf(0x47, 0);
    ExpectMeldGroup(t, {105, 148, 191}, {face, face, face}, "exposed");
    const Control& fourth = t.Tile(130);
    EXPECT_DOUBLE_EQ(fourth.Left, 148);
    EXPECT_DOUBLE_EQ(fourth.Top, 564 - 18);
    EXPECT_EQ(fourth.Width, 45);
    EXPECT_EQ(fourth.Height, 60);
    EXPECT_EQ(t.TileResource(130), FaceResource(face));
    EXPECT_GT(fourth.ZIndex(), t.Tile(t.Own().mj[2].ind).ZIndex());
    EXPECT_EQ(t.state().hand.LastDiscardImage, 130);
    std::vector<long> rest = SlotsWithout({first, first + 1, first + 2});
    ExpectConcealedRow(t, 7, rest, "exposed");
  }
}

// The same sizes on the reduced table: the caller's size stays, the fourth tile is raised
// 14.0625 pixels.
TEST(LayOwnMingGang, KeepsTheCallersSize) {
  OwnRowTable t(testing::kReducedScale, {{8, 0x47}, {9, 0x47}, {10, 0x47}});
  t.Offer(0x47, 130);
  SendMingGang(*t, 8);
  for (long s = 1; s <= 3; ++s) t.Tile(t.Own().mj[s].ind).Width = 30;
  LayOwnMingGang(*t, 8, {0x47, 0x47, 0x47});
  EXPECT_EQ(t.Tile(t.Own().mj[1].ind).Width, 30);
  EXPECT_DOUBLE_EQ(t.Tile(130).Top, 441 - 14.0625);
  EXPECT_EQ(t.Tile(130).Width, 35);
}

// A concealed kong: three lying backs, the fourth tile face up on top, which becomes the last
// discard's image; the row keeps hc - 4 tiles from slot 7.
TEST(LayOwnAnGang, ShowsThreeBacksAndTheFourthOnTop) {
  for (long first : {4L, 9L, 13L}) {
    OwnRowTable t(1.0f, {{first, 0x47}, {first + 1, 0x47}, {first + 2, 0x47}, {first + 3, 0x47}});
    t.Offer(0x29, 130);
    SendAnGang(*t, static_cast<int16_t>(first));
    LayOwnAnGang(*t, static_cast<int16_t>(first), {0x47, 0x47, 0x47});
    const long back = LyingBackFace(0);
    ExpectMeldGroup(t, {105, 148, 191}, {back, back, back}, "concealed");
    for (long s = 1; s <= 3; ++s) EXPECT_EQ(t.Tile(t.Own().mj[s].ind).Width, 45);
    const int16_t fourth = OwnClaimTable::ImageOfSlot(first + 3);
    EXPECT_EQ(t.state().hand.LastDiscardImage, fourth);
    EXPECT_DOUBLE_EQ(t.Tile(fourth).Left, 148);
    EXPECT_DOUBLE_EQ(t.Tile(fourth).Top, 546);
    EXPECT_EQ(t.TileResource(fourth), FaceResource(TileFaceOf(0x47, 0)));
    EXPECT_EQ(t.Tile(130).Visible, true);  // the discard on offer is not touched
    std::vector<long> rest = SlotsWithout({first, first + 1, first + 2, first + 3});
    ExpectConcealedRow(t, 7, rest, "concealed");
  }
}

// A single tile laid aside becomes the tile on offer; the tiles after it move one place left.
TEST(LayOwnJiaGang, TheLaidTileGoesOnOffer) {
  for (long slot : {4L, 10L, 16L}) {
    OwnRowTable t;
    t.Offer(0x11, 130);
    SendJiaGang(*t, static_cast<int16_t>(slot));
    LayOwnJiaGang(*t, static_cast<int16_t>(slot));
    EXPECT_EQ(t.state().hand.LastDiscardImage, OwnClaimTable::ImageOfSlot(slot));
    EXPECT_EQ(t.state().hand.LastDiscardTile, T(slot));
    ExpectConcealedRow(t, 4, SlotsWithout({slot}), "laid aside");
  }
}

}  // namespace
}  // namespace varlemo
