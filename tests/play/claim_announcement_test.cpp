#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/seat_bubbles.h"
#include "play/claim_announcement.h"
#include "play/claim_senders.h"
#include "play_table.h"
#include "protocol/commands.h"

namespace varlemo {
namespace {

using testing::EndsProgram;
using testing::FakePictureBytes;
using testing::PlayedSounds;
using testing::PlayTable;
using testing::SoundOnWithoutMusic;

// Sound is on and only the effect files and the voice files of the claims exist. The bubbles show
// their start-up pictures. Every seat holds thirteen tiles, a pair of the 3 of dots first, and a
// discard lies on offer, so that a claim's result step has a hand to take its meld from.
struct ClaimTable : PlayTable {
  explicit ClaimTable(float scale = 1.0f) : PlayTable(scale) {
    for (long v = 0; v <= 3; ++v) {
      Seat(v).handCount = 13;
      for (long slot = 4; slot <= 16; ++slot)
        Seat(v).mj[slot] = MjCard{TypHand, static_cast<int16_t>(slot < 6 ? 0x83 : 0x11),
                                  static_cast<int16_t>(20 * v + slot)};
    }
    Hand().LastDiscardTile = 0x83;
    Hand().LastDiscardImage = 140;
    SoundOnWithoutMusic(*this);
    platform.sound.everyFileExists = false;
    platform.sound.files.insert(client->sound.SoundFiles[SndDiscard]);
    for (const char* tail : {"01", "02", "03", "09"})
      platform.sound.files.insert(client->sound.VoiceDir + "v001013" + tail + ".wav");
    for (long k = 0; k <= 2; ++k) startPicture[k] = Bubble(k + 1).picture;
  }
  Control& Bubble(long v) { return client->ui.Speak(v - 1); }
  int BubbleResource(long v) { return Bubble(v).picture.resourceId; }
  Picture startPicture[3];
};

const ClaimTiles kPengTiles{0x83, 0x83, 0x83};

TEST(ShowClaim, OwnClaimIsNotAnnounced) {
  ClaimTable t;
  t.state().claim.BubbleShown = 0;
  t.state().claim.BubblePos = 2;
  t->state.claim.BubbleTicks = 17;
  SendPeng(*t, 0x83);
  ShowClaim(*t, ActPeng, t.Bit(0), kPengTiles);
  EXPECT_TRUE(PlayedSounds(t).empty());
  EXPECT_EQ(t.state().claim.BubbleShown, 0);
  EXPECT_EQ(t.state().claim.BubblePos, 2);
  EXPECT_EQ(t->state.claim.BubbleTicks, 17);
  for (long v = 1; v <= 3; ++v) EXPECT_FALSE(t.Bubble(v).Visible);
  // The lying sizes are set for the result step; the own layout leaves the standing one.
  EXPECT_EQ(t.Hand().TileWidth[0], 48);
  EXPECT_EQ(t.Hand().TileHeight[0], 78);
  EXPECT_EQ(t.Hand().TileWidth[1], 45);
  EXPECT_EQ(t.Hand().TileWidth[2], 34);
  EXPECT_EQ(t.Hand().TileHeight[2], 40);
}

TEST(ShowClaim, AnotherSeatsClaimShowsItsBubbleAndSpeaks) {
  struct Case {
    const char* name;
    long v;
    int16_t action;
    int16_t laid;        // tiles(2)
    int bubbleResource;  // 0: the plain bubble, or none
    int word;            // the claim word laid over the plain bubble, 0 none
    std::string voice;   // empty: nothing is heard
  };
  const Case cases[] = {
      {"chi", 1, ActChi, 0x23, 429, 0, "v00101301.wav"},
      {"chi beside the right seat", 3, ActChi, 0x23, 431, 0, "v00101301.wav"},
      {"peng", 2, ActPeng, 0x83, 442, 0, "v00101302.wav"},
      {"exposed kong", 3, ActMingGang, 0x83, 437, 0, "v00101303.wav"},
      {"concealed kong", 1, ActAnGang, 0x83, 435, 0, "v00101303.wav"},
      {"added kong", 2, ActJiaGang, 0x83, 436, 0, "v00101303.wav"},
      {"red dragon laid aside", 3, ActJiaGang, 0x15, 0, 187, ""},
      {"wild tile laid aside", 1, ActJiaGang, 0x27, 0, 188, ""},
      {"hu", 3, ActHu, 0, 440, 0, "v00101309.wav"},
      {"no such action", 2, 2, 0, 0, 0, ""},
      {"no such action", 1, 3, 0, 0, 0, ""},
  };
  for (const Case& c : cases) {
    ClaimTable t;
    t.store->AddDesign(kPlainBubbleLooks[c.v - 1], FakePictureBytes(c.v));
    t.Hand().WildTile = 0x27;
    // An earlier announcement, and the side bet's word in the claimer's bubble.
    for (long v = 1; v <= 3; ++v) t.Bubble(v).Visible = true;
    ASSERT_TRUE(LoadResPicture(*t.store, t.Bubble(c.v), 446 + c.v));
    t->state.claim.BubbleTicks = 25;
    const SeatHand before = t.Seat(c.v);
    ShowClaim(*t, c.action, t.Bit(c.v), {0, 0, c.laid});

    // The bubble shows the claim's one word, or does not show.
    Control& bubble = t.Bubble(c.v);
    const bool shown = c.bubbleResource != 0 || c.word != 0;
    EXPECT_EQ(bubble.Visible, shown) << c.name;
    if (c.bubbleResource) {
      EXPECT_EQ(bubble.picture.resourceId, c.bubbleResource) << c.name;
      EXPECT_EQ(*bubble.picture.data, FakePictureBytes(c.bubbleResource));
    } else if (c.word) {
      EXPECT_EQ(bubble.picture.designName.Get(), kPlainBubbleLooks[c.v - 1]) << c.name;
      EXPECT_EQ(bubble.picture.resourceId, 0) << c.name;
    }
    for (long i = 1; i <= 3; ++i) {
      if (i != c.v) {
        EXPECT_FALSE(t.Bubble(i).Visible) << c.name << " " << i;
      }
    }
    EXPECT_EQ(t->ui.Words.Visible, c.word != 0) << c.name;
    if (c.word) {
      EXPECT_EQ(t->ui.Words.picture.resourceId, c.word) << c.name;
      EXPECT_GT(t->ui.Words.ZIndex(), bubble.ZIndex()) << c.name;
    }
    // The claim word was laid over the bubble.
    EXPECT_DOUBLE_EQ(t->ui.Words.Left, bubble.Left + 0.17 * bubble.Width) << c.name;
    EXPECT_DOUBLE_EQ(t->ui.Words.Top, bubble.Top + 0.24 * bubble.Height) << c.name;
    EXPECT_EQ(t.state().claim.BubbleShown, -1);
    EXPECT_EQ(t.state().claim.BubblePos, c.v - 1);
    EXPECT_EQ(t->state.claim.BubbleTicks, 0);
    // The discard sound, then the voice, which cuts it; without a voice nothing is heard.
    std::vector<std::string> played{"dapai.wav"};
    if (!c.voice.empty()) played.push_back(c.voice);
    EXPECT_EQ(PlayedSounds(t), played) << c.name;
    EXPECT_EQ(t.platform.sound.Playing().size(), c.voice.empty() ? 0u : 1u) << c.name;
    // Only the actions without a result step leave the claimer's record as it was.
    if (c.action == ActHu || c.action == 2 || c.action == 3) {
      EXPECT_EQ(t.Seat(c.v), before) << c.name;
    } else {
      EXPECT_NE(t.Seat(c.v), before) << c.name;
    }
  }
}

// A bubble or word picture that cannot be loaded shows no bubble, never the word an earlier
// side bet left in it.
TEST(ShowClaim, APictureTheStoreLacksShowsNoBubble) {
  struct Case {
    const char* name;
    int16_t action;
    int16_t laid;
    long missing;
  };
  for (const Case& c :
       {Case{"chi bubble", ActChi, 0x23, 430}, Case{"red dragon word", ActJiaGang, 0x15, 187}}) {
    ClaimTable t;
    t.store->Add("GIF", c.missing, {});
    ASSERT_TRUE(LoadResPicture(*t.store, t.Bubble(2), 448));
    ShowClaim(*t, c.action, t.Bit(2), {0, 0, c.laid});
    EXPECT_FALSE(t.Bubble(2).Visible) << c.name;
    EXPECT_FALSE(t->ui.Words.Visible) << c.name;
  }
}

TEST(ShowClaim, BubblesStandBesideTheirSeats) {
  struct Case {
    float scale;
    long v;
    double left, top;
  };
  // The opposite seat's bubble stands under its avatar (350, 15, 70 x 62 at scale 1).
  for (Case c : {Case{1, 1, 8, 280}, Case{1, 2, 350 + 56, 15 + 62 + 35}, Case{1, 3, 866, 280},
                 Case{0.78125f, 1, 6.25, 218.75}, Case{0.78125f, 3, 676.5625, 218.75}}) {
    ClaimTable t(c.scale);
    ShowClaim(*t, ActPeng, t.Bit(c.v), kPengTiles);
    EXPECT_DOUBLE_EQ(t.Bubble(c.v).Left, c.left) << c.scale << " " << c.v;
    EXPECT_DOUBLE_EQ(t.Bubble(c.v).Top, c.top) << c.scale << " " << c.v;
  }
}

TEST(ShowClaim, PassIsNotShownButClearsTheOtherBubbles) {
  ClaimTable t;
  t.Bubble(2).Visible = true;
  const double left = t.Bubble(1).Left;
  ShowClaim(*t, ActPass, t.Bit(1), {});
  EXPECT_FALSE(t.Bubble(1).Visible);
  EXPECT_DOUBLE_EQ(t.Bubble(1).Left, left);
  EXPECT_FALSE(t.Bubble(2).Visible);
  EXPECT_EQ(t.state().claim.BubbleShown, -1);
  EXPECT_EQ(t.state().claim.BubblePos, 0);
  EXPECT_EQ(PlayedSounds(t), std::vector<std::string>{"dapai.wav"});
  EXPECT_TRUE(t.platform.sound.Playing().empty());
}

TEST(ShowClaim, ASecondSeatsClaimLeavesOnlyItsBubble) {
  ClaimTable t;
  ShowClaim(*t, ActPeng, t.Bit(1), kPengTiles);
  t->state.claim.BubbleTicks = 30;
  ShowClaim(*t, ActHu, t.Bit(3), {});
  EXPECT_FALSE(t.Bubble(1).Visible);
  EXPECT_TRUE(t.Bubble(3).Visible);
  EXPECT_EQ(t.state().claim.BubblePos, 2);
  EXPECT_EQ(t->state.claim.BubbleTicks, 0);
}

TEST(ShowClaim, WithSoundOffTheBubbleIsTheSame) {
  ClaimTable t;
  t->sound.SoundOn = 0;
  ShowClaim(*t, ActPeng, t.Bit(2), kPengTiles);
  EXPECT_TRUE(PlayedSounds(t).empty());
  EXPECT_TRUE(t.Bubble(2).Visible);
  EXPECT_EQ(t.BubbleResource(2), 442);
}

TEST(ShowClaim, SideSeatsConcealedRowIsRestackedAndTheOwnBubbleComesToTheFront) {
  for (long v : {1L, 2L, 3L}) {
    ClaimTable t;
    SeatHand& seat = t.Seat(v);
    seat.handStart = 7;
    seat.handCount = 5;
    for (long slot = 7; slot < 12; ++slot) seat.mj[slot].ind = static_cast<int16_t>(slot);
    // Scrambled before the claim.
    for (long image : {9, 7, 11, 8, 10}) t.Tile(image).BringToFront();
    std::vector<int> z;
    ShowClaim(*t, ActPass, t.Bit(v), {});
    for (long slot = 7; slot < 12; ++slot) z.push_back(t.SlotImage(v, slot).ZIndex());
    const auto& order = t->ui.Pic1.Children();
    EXPECT_EQ(order.back(), &t->ui.Speak(0)) << v;
    // Left: in front of each other in slot order; right: behind each other in slot order;
    // the opposite row keeps its order.
    for (size_t k = 1; k < z.size(); ++k) {
      const int step = v == 1 ? 1 : v == 3 ? -1 : 0;
      if (step != 0) {
        EXPECT_EQ(z[k], z[k - 1] + step) << v << " " << k;
      }
    }
    if (v == 3) {
      EXPECT_EQ(order.front(), &t.Tile(11));
    }
    if (v == 2) {
      // Still in the scrambled order: 9, 7, 11, 8, 10 from the back.
      EXPECT_LT(z[2], z[0]);
      EXPECT_LT(z[0], z[4]);
      EXPECT_LT(z[4], z[1]);
      EXPECT_LT(z[1], z[3]);
    }
  }
}

TEST(ShowClaim, FailureBeforeTheAnnouncementBringsTheLobbyBack) {
  // The opposite seat's bubble is placed under its avatar, which does not exist yet.
  testing::TestClient t(false);
  t.state().custom[0].seat = 1;
  t.state().login.LobbyCaption = PlayTable::kLobby;
  headless::ForeignWindow& lobby = t.platform.Lobby().AddWindow(PlayTable::kLobby);
  EXPECT_TRUE(EndsProgram([&] { ShowClaim(*t, ActPeng, 4, kPengTiles); }));
  EXPECT_FALSE(lobby.received.empty());
  EXPECT_EQ(t.platform.exitStatus, 1);
}

TEST(ShowClaim, FailureInTheResultEndsAtOnce) {
  ClaimTable t;
  t.Seat(1).handStart = 20;
  t.Seat(1).handCount = 3;  // slots 20..22: the restacking runs past slot 20
  EXPECT_TRUE(EndsProgram([&] { ShowClaim(*t, ActPass, t.Bit(1), {}); }));
  EXPECT_EQ(t.platform.exitStatus, 1);
  EXPECT_TRUE(t.platform.messageBoxes.empty());
  EXPECT_FALSE(t.LobbyRestored());
}

// The hu result, reached through the announcement.

TEST(HuResult, FirstHuMarksTheWinnerOnTheScoreBoard) {
  ClaimTable t;
  ScoreBoard& score = t->windows.boards.Score;
  ShowClaim(*t, ActHu, t.Bit(1), {});
  EXPECT_TRUE(score.loaded);
  EXPECT_EQ(t.Hand().WinnerPos, 1);
  for (long i = 0; i <= 3; ++i)
    EXPECT_EQ(score.ID(i).ForeColor, i == 1 ? kColorRed : kColorGreen) << i;
  // A later hu of the same hand changes nothing.
  ShowClaim(*t, ActHu, t.Bit(2), {});
  EXPECT_EQ(t.Hand().WinnerPos, 1);
  EXPECT_EQ(score.ID(1).ForeColor, kColorRed);
  EXPECT_EQ(score.ID(2).ForeColor, kColorGreen);
}

TEST(HuResult, OwnWinOnADiscardShowsItAtTheEndOfTheRow) {
  struct Case {
    int16_t concealed;
    bool shown;
  };
  for (Case c : {Case{13, true}, Case{14, false}, Case{10, true}, Case{11, false}}) {
    ClaimTable t;
    SeatHand& own = t.Seat(0);
    own.handStart = 4;
    own.handCount = c.concealed;
    const long last = 4 + c.concealed - 1;
    own.mj[last].ind = 16;
    t.Tile(16).Move(19 + 48 * last, 564, 48, 78);
    t.Hand().LastDiscardImage = 70;
    t.Hand().LastDiscardTile = 0x45;
    t.Tile(70).Move(494.5, 351, 48, 35);
    ShowClaim(*t, ActHu, t.Bit(0), {});

    EXPECT_EQ(t.Hand().WinnerPos, 0);
    EXPECT_EQ(t->windows.boards.Score.ID(0).ForeColor, kColorRed);
    EXPECT_EQ(t.Hand().TileWidth[0], 48);
    EXPECT_EQ(t.Hand().TileHeight[0], 78);
    const Control& discard = t.Tile(70);
    if (c.shown) {
      EXPECT_DOUBLE_EQ(discard.Left, 19 + 48 * (last + 1)) << c.concealed;
      EXPECT_DOUBLE_EQ(discard.Top, 564);
      EXPECT_EQ(discard.Width, 48);
      EXPECT_EQ(discard.Height, 78);
      EXPECT_EQ(t.Face(70), 18 + 4) << "the face of the 5 of characters, own view";
    } else {
      EXPECT_DOUBLE_EQ(discard.Left, 494.5) << c.concealed;
      EXPECT_EQ(discard.Width, 48);
      EXPECT_EQ(discard.Height, 35);
    }
    EXPECT_EQ(own.handCount, c.concealed);
  }
}

TEST(HuResult, SmallTableUsesTheScaledStandingSize) {
  ClaimTable t(0.78125f);
  t.Seat(0).handCount = 13;
  t.Seat(0).mj[16].ind = 16;
  t.Hand().LastDiscardImage = 70;
  t.Hand().LastDiscardTile = 0x45;
  ShowClaim(*t, ActHu, t.Bit(0), {});
  EXPECT_EQ(t.Tile(70).Width, 38);
  EXPECT_EQ(t.Tile(70).Height, 61);
}

}  // namespace
}  // namespace varlemo
