#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "claim_table.h"
#include "play/claim_senders.h"

namespace varlemo {
namespace {

using testing::OwnClaimTable;

// Each sender on one hand: the claim frame it queues, the meld slots it writes and whether it
// marks the offer answered. The hand holds 0x43 0x44 0x21 0x21 0x47 0x47 0x47 0x47 0x15 0x15
// in slots 4..13; the 5 of characters (0x45) or a bamboo 1 lies on offer as image 130.
TEST(ClaimSenders, FramesAndMeldSlots) {
  struct Case {
    const char* name;
    int16_t offered;
    std::function<void(Client&)> send;
    std::vector<uint8_t> bytes8to15;
    // The meld slots 1..3 afterwards as (typ, value, image); typ 0 where nothing is written.
    std::vector<MjCard> meld;
    int16_t answered;
  };
  const Case cases[] = {
      {"chi 3-4 on 5",
       0x45,
       [](Client& c) { SendChi(c, 4, 5); },
       {0x00, 0x04, 0x20, 0x43, 0x20, 0x44, 0x20, 0x45},
       {{TypChi, 0x43, 44}, {TypChi, 0x44, 45}, {TypChi, 0x45, 130}},
       -1},
      {"peng of a pair",
       0x21,
       [](Client& c) { SendPeng(c, 0x21); },
       {0x00, 0x08, 0x20, 0x21, 0x20, 0x21, 0x20, 0x21},
       {{TypPeng, 0x21, 46}, {TypPeng, 0x21, 47}, {TypPeng, 0x21, 130}},
       -1},
      {"peng of red dragons",
       0x15,
       [](Client& c) { SendPeng(c, 0x15); },
       {0x00, 0x08, 0x20, 0x15, 0x20, 0x15, 0x20, 0x15},
       {{TypPeng, 0x15, 52}, {TypPeng, 0x15, 53}, {TypPeng, 0x15, 130}},
       -1},
      {"exposed kong",
       0x47,
       [](Client& c) { SendMingGang(c, 8); },
       {0x00, 0x10, 0x20, 0x47, 0x20, 0x47, 0x20, 0x47},
       {{TypMingGang, 0x47, 48}, {TypMingGang, 0x47, 49}, {TypMingGang, 0x47, 50}},
       -1},
      {"concealed kong",
       0x21,
       [](Client& c) { SendAnGang(c, 8); },
       {0x00, 0x20, 0x20, 0x47, 0x20, 0x47, 0x20, 0x47},
       {{TypAnGang, 0x47, 48}, {TypAnGang, 0x47, 49}, {TypAnGang, 0x47, 50}},
       -1},
      {"single tile laid aside",
       0x21,
       [](Client& c) { SendJiaGang(c, 12); },
       {0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x20, 0x15},
       {{TypJiaGang, 0x15, 52}, {}, {}},
       -1},
      {"hu", 0x45, [](Client& c) { SendHu(c); }, {0x00, 0x80}, {{}, {}, {}}, 0},
      {"peng without a pair passes",
       0x49,
       [](Client& c) { SendPeng(c, 0x49); },
       {0x00, 0x01},
       {{}, {}, {}},
       -1},
  };
  for (const Case& c : cases) {
    OwnClaimTable t;
    t.DealOwn({0x43, 0x44, 0x21, 0x21, 0x47, 0x47, 0x47, 0x47, 0x15, 0x15});
    t.Offer(c.offered);
    const std::vector<int16_t> row = t.OwnRow();
    const SeatHand before = t.Own();
    // Meld slots start empty (typ 0, no image); what a sender leaves alone stays so.
    for (long s = 1; s <= 3; ++s) t.Own().mj[s] = MjCard{};

    c.send(*t);

    ASSERT_EQ(t.FramesQueued(), 1) << c.name;
    EXPECT_EQ(t.ClaimFrameDiff(c.bytes8to15), "") << c.name;
    for (long s = 1; s <= 3; ++s) {
      const MjCard& want = c.meld[static_cast<size_t>(s - 1)];
      const MjCard& got = t.Own().mj[s];
      EXPECT_EQ(got.typ, want.typ) << c.name << " slot " << s;
      if (want.typ == TypNone) continue;
      EXPECT_EQ(got.value, want.value) << c.name << " slot " << s;
      EXPECT_EQ(got.ind, want.ind) << c.name << " slot " << s;
    }
    EXPECT_EQ(t.state().claim.ClaimAnswered, c.answered) << c.name;
    // The hand and the counters wait for the server's announcement.
    EXPECT_EQ(t.OwnRow(), row) << c.name;
    EXPECT_EQ(t.Own().handStart, before.handStart) << c.name;
    EXPECT_EQ(t.Own().handCount, before.handCount) << c.name;
    EXPECT_EQ(t.Own().meldPos, before.meldPos) << c.name;
  }
}

// The meld goes into the next free group: a second meld takes slots 4..6.
TEST(ClaimSenders, ASecondMeldTakesTheNextGroup) {
  OwnClaimTable t;
  t.DealOwn({0x43, 0x44, 0x21, 0x21, 0x47, 0x47, 0x47, 0x81}, 7);
  t.Own().meldPos = 6;
  t.Offer(0x21, 131);
  SendPeng(*t, 0x21);
  EXPECT_EQ(t.Own().mj[4], (MjCard{TypPeng, 0x21, t.ImageOfSlot(9)}));
  EXPECT_EQ(t.Own().mj[5], (MjCard{TypPeng, 0x21, t.ImageOfSlot(10)}));
  EXPECT_EQ(t.Own().mj[6], (MjCard{TypPeng, 0x21, 131}));
  EXPECT_EQ(t.ClaimFrameDiff({0x00, 0x08, 0x20, 0x21, 0x20, 0x21, 0x20, 0x21}), "");
}

}  // namespace
}  // namespace varlemo
