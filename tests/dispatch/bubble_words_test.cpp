// Every server command that shows a bubble beside another seat, playing and watching: the
// bubble shows the word of what that seat did and nothing else, whatever picture and word an
// earlier flower, side bet, claim or hand left in it.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "core/picture_store.h"
#include "core/seat_bubbles.h"
#include "core/tiles.h"
#include "hand_table.h"
#include "play/bubble_timer.h"

namespace varlemo {
namespace {

using testing::FakePictureBytes;
using testing::HandTable;
using testing::ServerFrame;

constexpr int kPlain = 0;  // the plain bubble, with a claim word over it
constexpr int kNoBubble = -1;
constexpr int kMisplaced = -1;  // a claim word that lies over no bubble
constexpr int16_t kWild = 0x27;

// What the bubble beside a seat shows, with the claim word over it (0 none).
struct Seen {
  int picture = kNoBubble;  // a resource, kPlain or kNoBubble
  int word = 0;

  bool operator==(const Seen&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Seen& s) {
  return out << "bubble " << s.picture << " word " << s.word;
}

// A table in the middle of a hand, playing or watching, that has shown bubbles before: every
// seat holds thirteen tiles, a discard of the 3 of dots lies on the opposite seat's side, and
// the wild tile is the 7 of bamboo.
struct BubbleTable : HandTable {
  explicit BubbleTable(bool watching) {
    if (watching) {
      state().login.WatchMode = -1;
      state().seating.TableRestored = -1;
    }
    for (long v = 0; v <= 3; ++v) {
      Hold(v, 13, 0x83, static_cast<int16_t>(20 * v + 4));
      if (v > 0) store->AddDesign(kPlainBubbleLooks[v - 1], FakePictureBytes(1000 + v));
    }
    Hand().WildTile = kWild;
    Hand().LastDiscardTile = 0x83;
    Hand().LastDiscardImage = 140;
    Hand().LastDiscardPos = 2;
    Hand().LastDiscardX = 600;
    Hand().LastDiscardY = 200;
    Hand().DrawCount = 5;
    platform.Loop().onSleep = [this](double) {
      if (!held) held = SeenBeside(actor);
    };
  }

  // The bubbles as an earlier hand or claim left them: each beside its seat with `picture`
  // (first of three), shown, and the claim word `word` shown over the actor's bubble.
  void Earlier(long pos, int picture, int word) {
    actor = pos;
    TableControls& ui = client->ui;
    for (long v = 1; v <= 3; ++v) {
      Control& bubble = ui.Speak(v - 1);
      PlaceBesideSeat(*client, bubble, v, kBubbleRightLeft);
      ASSERT_TRUE(LoadResPicture(*store, bubble, picture + v - 1));
      bubble.Visible = true;
    }
    LayWordOver(ui.Words, ui.Speak(pos - 1));
    ASSERT_TRUE(LoadResPicture(*store, ui.Words, word));
    ui.Words.Visible = true;
    ui.Words.BringToFront();
  }

  // What the bubble beside the seat shows now; a claim word shown anywhere but on top of
  // that bubble counts as kMisplaced.
  Seen SeenBeside(long pos) {
    const TableControls& ui = client->ui;
    const Control& bubble = ui.Speak(pos - 1);
    Seen seen;
    if (bubble.Visible)
      seen.picture = bubble.picture.designName.Get() == kPlainBubbleLooks[pos - 1]
                         ? kPlain
                         : bubble.picture.resourceId.Get();
    if (ui.Words.Visible) {
      const bool onTop = bubble.Visible && ui.Words.ZIndex() > bubble.ZIndex() &&
                         ui.Words.Left == bubble.Left + 0.17 * bubble.Width &&
                         ui.Words.Top == bubble.Top + 0.24 * bubble.Height;
      seen.word = onTop ? ui.Words.picture.resourceId.Get() : kMisplaced;
    }
    return seen;
  }
  // What the actor's bubble showed: while a watched claim held the window, else now.
  Seen Shown() { return held ? *held : SeenBeside(actor); }

  long actor = 1;
  std::optional<Seen> held;
};

struct Action {
  const char* name;
  long pos;
  int16_t itype;
  std::array<int16_t, 4> values;
  bool dealer;
  Seen playing, watching;
};

Frame FrameOf(BubbleTable& t, const Action& a) {
  const std::array<int16_t, 4>& v = a.values;
  return ServerFrame(a.itype, t.Bit(a.pos), {v[0], v[1], v[2], v[3]});
}

TEST(BubbleWords, EveryBubbleShowsItsOwnWordAlone) {
  const Action actions[] = {
      {"拉庄", 1, CmdSideBet, {0, 1, 0, 0}, false, {447, 0}, {447, 0}},
      {"蹲庄", 2, CmdSideBet, {0, 1, 0, 0}, true, {445, 0}, {445, 0}},
      {"跑", 3, CmdSideBet, {0, 2, 0, 0}, false, {458, 0}, {458, 0}},
      {"补花", 2, CmdFlowerReplace, {0, 3, 0, 0x29}, false, {454, 0}, {454, 0}},
      {"chi", 1, CmdClaim, {ActChi, 0x81, 0x82, 0x83}, false, {429, 0}, {kPlain, 183}},
      {"peng", 2, CmdClaim, {ActPeng, 0x83, 0x83, 0x83}, false, {442, 0}, {kPlain, 184}},
      {"exposed kong",
       3,
       CmdClaim,
       {ActMingGang, 0x83, 0x83, 0x83},
       false,
       {437, 0},
       {kPlain, 185}},
      {"concealed kong",
       1,
       CmdClaim,
       {ActAnGang, 0x83, 0x83, 0x83},
       false,
       {435, 0},
       {kPlain, 186}},
      {"added kong", 2, CmdClaim, {ActJiaGang, 0, 0, 0x83}, false, {436, 0}, {kPlain, 189}},
      {"red dragon laid aside",
       3,
       CmdClaim,
       {ActJiaGang, 0, 0, TileRedDragon},
       false,
       {kPlain, 187},
       {kPlain, 187}},
      {"wild tile laid aside",
       1,
       CmdClaim,
       {ActJiaGang, 0, 0, kWild},
       false,
       {kPlain, 188},
       {kPlain, 188}},
      {"hu", 3, CmdClaim, {ActHu, 0, 0, 0}, false, {440, 0}, {kPlain, 190}},
      {"no such action", 2, CmdClaim, {3, 0, 0, 0}, false, {}, {}},
  };
  // What earlier flowers, side bets and claims left: 补花 with 吃 over it, 拉庄 with 胡.
  const int earlier[2][2] = {{453, 183}, {447, 190}};
  for (bool watching : {false, true}) {
    for (const Action& a : actions) {
      for (const auto& [picture, word] : earlier) {
        SCOPED_TRACE(::testing::Message() << a.name << (watching ? ", watching" : ", playing")
                                          << ", after " << picture << " and " << word);
        BubbleTable t(watching);
        t.Seat(a.pos).dealer = a.dealer ? -1 : 0;
        t.Earlier(a.pos, picture, word);
        ASSERT_FALSE(t.Dispatch(FrameOf(t, a)));
        EXPECT_EQ(t.Shown(), watching ? a.watching : a.playing);
      }
    }
  }
}

// The issue a watcher saw: the seat's 补花 a moment ago, then its chi, read "吃花". The chi
// shows the plain bubble with 吃 alone, and both go when the claim's two seconds are over.
TEST(BubbleWords, AWatchedChiAfterAFlowerAtTheSameSeatShowsTheChiWordAlone) {
  for (long pos : {1L, 2L, 3L}) {
    SCOPED_TRACE(pos);
    BubbleTable t(true);
    t.actor = pos;
    ASSERT_FALSE(t.Dispatch(ServerFrame(CmdFlowerReplace, t.Bit(pos), {0, 3, 0, 0x29})));
    ASSERT_EQ(t.SeenBeside(pos), (Seen{452 + static_cast<int>(pos), 0}));
    t.held.reset();
    ASSERT_FALSE(t.Dispatch(ServerFrame(CmdClaim, t.Bit(pos), {ActChi, 0x81, 0x82, 0x83})));
    ASSERT_TRUE(t.held);
    EXPECT_EQ(*t.held, (Seen{kPlain, 183}));
    EXPECT_EQ(t.SeenBeside(pos), Seen{});
    EXPECT_FALSE(t->ui.Words.Visible);
  }
}

// Playing, the word of a red dragon or wild tile laid aside goes with its bubble: when the
// bubble timer runs out, when the seat's discard mark takes the bubble's place, when the
// seat's flower shows 补花, and at the first draw of a hand.
TEST(BubbleWords, AWordLaidOverABubbleGoesWithIt) {
  struct Case {
    const char* name;
    Frame (*after)(BubbleTable&);
    Seen left;
  };
  const Case cases[] = {
      {"the bubble timer", nullptr, {}},
      {"the seat's discard mark",
       [](BubbleTable& t) {
         return ServerFrame(CmdDiscard, t.Bit(3), {3, 0, 0, 0x23});
       },
       {}},
      {"the seat's flower",
       [](BubbleTable& t) {
         return ServerFrame(CmdFlowerReplace, t.Bit(3), {0, 3, 0, 0x29});
       },
       {455, 0}},
      {"the first draw",
       [](BubbleTable& t) {
         t.Hand().DrawCount = 0;
         return ServerFrame(CmdDraw, t.Bit(0), {0, 0, 0, 0x29});
       },
       {}},
  };
  for (int16_t laid : {int16_t{TileRedDragon}, kWild}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << c.name << " after " << laid);
      BubbleTable t(false);
      t.actor = 3;
      ASSERT_FALSE(t.Dispatch(ServerFrame(CmdClaim, t.Bit(3), {ActJiaGang, 0, 0, laid})));
      ASSERT_EQ(t.SeenBeside(3), (Seen{kPlain, laid == TileRedDragon ? 187 : 188}));
      if (c.after) {
        ASSERT_FALSE(t.Dispatch(c.after(t)));
      } else {
        t.state().claim.BubbleTicks = 40;
        BubbleStep(*t.client);
      }
      EXPECT_EQ(t.SeenBeside(3), c.left);
    }
  }
}

}  // namespace
}  // namespace varlemo
