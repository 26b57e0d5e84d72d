#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/picture_store.h"
#include "core/seat_bubbles.h"
#include "play/watched_claim.h"
#include "protocol/commands.h"
#include "watched_table.h"

namespace varlemo {
namespace {

using testing::PlayedSounds;
using testing::SoundOnWithoutMusic;
using testing::WatchedTable;

// What the window shows while a claim holds it, seen when the two-second block starts.
struct Held {
  double seconds = 0;
  bool bubble = false, word = false;
  double bubbleLeft = 0, bubbleTop = 0;
  int wordResource = 0;
  Picture bubblePicture;
};

// Every bubble still holds the 补花 picture of an earlier flower, the claim word the 碰 of an
// earlier claim.
struct ClaimTable : WatchedTable {
  ClaimTable() {
    SoundOnWithoutMusic(*this);
    for (long v = 1; v <= 3; ++v) {
      store->AddDesign(kPlainBubbleLooks[v - 1], testing::FakePictureBytes(v));
      LoadResPicture(*store, client->ui.Speak(v - 1), 452 + v);
    }
    LoadResPicture(*store, client->ui.Words, 184);
    platform.Loop().onSleep = [this](double seconds) {
      held.push_back({seconds, Bubble().Visible.Get(), client->ui.Words.Visible.Get(),
                      Bubble().Left, Bubble().Top, client->ui.Words.picture.resourceId.Get(),
                      Picture(Bubble().picture)});
    };
  }
  Control& Bubble() { return client->ui.Speak(claimer - 1 < 0 ? 0 : claimer - 1); }
  void Claim(long v, int16_t action, const ClaimTiles& tiles) {
    claimer = v;
    ShowClaimWatched(*client, action, Bit(v), tiles);
  }
  long claimer = 1;
  std::vector<Held> held;
};

TEST(ShowClaimWatched, AnotherSeatsClaimOnARestoredTableIsHeldTwoSecondsThenHidden) {
  struct Case {
    const char* name;
    long v;
    int16_t action;
    ClaimTiles tiles;
    int word;
    const char* voice;
  };
  const Case cases[] = {
      {"chi", 1, ActChi, {0x81, 0x82, 0x83}, 183, "v00101301.wav"},
      {"peng", 2, ActPeng, {0x83, 0x83, 0x83}, 184, "v00101302.wav"},
      {"exposed kong", 3, ActMingGang, {0x83, 0x83, 0x83}, 185, "v00101303.wav"},
      {"concealed kong", 1, ActAnGang, {0x11, 0x11, 0x11}, 186, "v00101303.wav"},
      // The wild tile is the red dragon too: the red dragon is told first.
      {"red dragon laid aside", 2, ActJiaGang, {0, 0, 0x15}, 187, "v00101304.wav"},
      {"added kong", 3, ActJiaGang, {0, 0, 0x83}, 189, "v00101303.wav"},
      {"hu", 3, ActHu, {0, 0, 0}, 190, "v00101309.wav"},
  };
  for (const Case& c : cases) {
    ClaimTable t;
    t.Restored();
    t.Hand().WildTile = 0x15;
    t.Claim(c.v, c.action, c.tiles);
    const double lefts[4] = {0, 8, 350 + 56, 936};
    const double tops[4] = {0, 280, 15 + 62 + 35, 280};
    ASSERT_EQ(t.held.size(), 1u) << c.name;
    const Held& h = t.held[0];
    EXPECT_EQ(h.seconds, 2) << c.name;
    EXPECT_TRUE(h.bubble && h.word) << c.name;
    EXPECT_EQ(h.bubbleLeft, lefts[c.v]) << c.name;
    EXPECT_EQ(h.bubbleTop, tops[c.v]) << c.name;
    EXPECT_EQ(h.wordResource, c.word) << c.name;
    // The word alone, over the plain bubble.
    EXPECT_EQ(h.bubblePicture.designName, kPlainBubbleLooks[c.v - 1]) << c.name;
    EXPECT_EQ(h.bubblePicture.resourceId, 0) << c.name;
    EXPECT_EQ(PlayedSounds(t), std::vector<std::string>{c.voice}) << c.name;
    EXPECT_FALSE(t.Bubble().Visible) << c.name;
    EXPECT_FALSE(t->ui.Words.Visible) << c.name;
    EXPECT_DOUBLE_EQ(t->ui.Words.Left, h.bubbleLeft + 0.17 * t.Bubble().Width) << c.name;
  }
  // The wild tile laid aside has a word and a call of its own.
  ClaimTable wild;
  wild.Restored();
  wild.Hand().WildTile = 0x27;
  wild.Claim(1, ActJiaGang, {0, 0, 0x27});
  EXPECT_EQ(wild.held.at(0).wordResource, 188);
  EXPECT_EQ(PlayedSounds(wild), std::vector<std::string>{"v00101305.wav"});
}

TEST(ShowClaimWatched, SomeClaimsAreNotAnnouncedButAllAreLaidOut) {
  struct Case {
    const char* name;
    long v;
    bool restored;
  };
  for (const Case c : {Case{"the watched seat's", 0, true}, Case{"before the restore", 2, false}}) {
    ClaimTable t;
    if (c.restored) t.Restored();
    const double start = t.Now();
    t.Claim(c.v, ActPeng, {0x83, 0x83, 0x83});
    EXPECT_EQ(t.Now(), start) << c.name;
    EXPECT_TRUE(t.held.empty()) << c.name;
    EXPECT_TRUE(PlayedSounds(t).empty()) << c.name;
    for (long k = 0; k <= 2; ++k) EXPECT_FALSE(t->ui.Speak(k).Visible) << c.name;
    EXPECT_EQ(t.Seat(c.v).meldPos, (c.v == 0 ? 3 : 4) + 3) << c.name;
    EXPECT_EQ(t.Seat(c.v).mj[c.v == 0 ? 1 : 2].typ, TypPeng) << c.name;
  }
}

TEST(ShowClaimWatched, WithoutSoundOrWithoutAnActionTheClaimIsStillHeld) {
  ClaimTable quiet;
  quiet.Restored();
  quiet->sound.SoundOn = 0;
  quiet.Claim(2, ActPeng, {0x83, 0x83, 0x83});
  ASSERT_EQ(quiet.held.size(), 1u);
  EXPECT_TRUE(quiet.held[0].bubble);
  EXPECT_EQ(quiet.held[0].wordResource, 184);
  EXPECT_TRUE(PlayedSounds(quiet).empty());

  // A pass, an action without a word and a claim whose word is missing: no bubble and no
  // word (never the word an earlier claim left), the voice routine called with an empty name
  // where there is no word, the pause and the hiding all the same.
  struct Case {
    const char* name;
    int16_t action;
    const char* voice;
  };
  for (const Case& c : {Case{"pass", ActPass, ""}, Case{"no such action", 3, ""},
                        Case{"a missing word", ActPeng, "v00101302.wav"}}) {
    ClaimTable t;
    t.Restored();
    t.store->Add("GIF", 184, {});
    t->ui.Speak(2).Visible = true;
    t->ui.Words.Visible = true;
    const SeatHand before = t.Seat(3);
    t.Claim(3, c.action, c.action == ActPeng ? ClaimTiles{0x83, 0x83, 0x83} : ClaimTiles{});
    ASSERT_EQ(t.held.size(), 1u) << c.name;
    EXPECT_EQ(t.held[0].seconds, 2) << c.name;
    EXPECT_FALSE(t.held[0].bubble) << c.name;
    EXPECT_FALSE(t.held[0].word) << c.name;
    EXPECT_EQ(PlayedSounds(t), std::vector<std::string>{c.voice}) << c.name;
    EXPECT_FALSE(t->ui.Speak(2).Visible) << c.name;
    EXPECT_FALSE(t->ui.Words.Visible) << c.name;
    if (c.action != ActPeng) {
      EXPECT_EQ(t.Seat(3), before) << c.name;
    }
  }
}

TEST(ShowClaimWatched, TheFirstHuMarksTheWinner) {
  ClaimTable t;
  t.Claim(2, ActHu, {});
  t.Claim(1, ActHu, {});
  EXPECT_EQ(t.Hand().WinnerPos, 2);
  for (long v = 0; v <= 3; ++v)
    EXPECT_EQ(t->windows.boards.Score.ID(v).ForeColor, v == 2 ? kColorRed : kColorGreen) << v;
  ClaimTable own;
  own.Claim(0, ActHu, {});
  EXPECT_EQ(own.Hand().WinnerPos, 0);
  EXPECT_EQ(own->windows.boards.Score.ID(0).ForeColor, kColorRed);
}

TEST(ShowClaimWatched, TheSizesAreSetForTheMeldsAndABadSlotEndsTheProgram) {
  ClaimTable t;
  t.Claim(1, ActPass, {});
  EXPECT_EQ(t.Hand().TileWidth.Raw(), (std::array<int16_t, 4>{45, 45, 34, 45}));
  EXPECT_EQ(t.Hand().TileHeight.Raw(), (std::array<int16_t, 4>{56, 35, 40, 35}));
  ClaimTable full;
  full.Seat(2).meldPos = 21;  // the next meld group would run past slot 20
  EXPECT_TRUE(testing::EndsProgram([&] { full.Claim(2, ActMingGang, {0x83, 0x83, 0x83}); }));
  EXPECT_TRUE(full.LobbyRestored());
}

}  // namespace
}  // namespace varlemo
