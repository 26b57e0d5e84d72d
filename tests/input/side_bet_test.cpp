// The side-bet prompt: the bets offered, the messages each click sends and the countdown that
// passes for the player.

#include <gtest/gtest.h>

#include "input/side_bet.h"
#include "input/turn_table.h"

namespace varlemo {
namespace {

using testing::PlayedSounds;
using testing::SoundOnWithoutMusic;
using testing::TurnTable;

// Opens the prompt for a dealer or another player with sound on and no music; TurnSeconds is set
// before OpenSideBetPrompt because the count starts from it.
struct Prompt : TurnTable {
  explicit Prompt(bool dealer, int16_t seconds = 8) {
    SoundOnWithoutMusic(*this);
    state().countdown.TurnSeconds = seconds;
    OpenSideBetPrompt(*client, dealer);
  }
  // Sent() holds every message so far, so the bids add up across calls; each must be a CmdSideBet
  // from seat 1, and value[1] is the bet: 0 for a pass, 1 for a squat (Image1) or pull (Image2), 2
  // for a run (Image4).
  std::vector<int16_t> Bids() {
    std::vector<int16_t> out;
    for (const MsgInfo& m : Sent()) {
      EXPECT_EQ(m.itype, CmdSideBet);
      EXPECT_EQ(m.seat, 1);
      out.push_back(m.value[1]);
    }
    return out;
  }
  bool Shown(const Control& c) { return c.Visible && c.Enabled; }
  // The prompt counts as open only while Timer1 runs and the number is shown.
  bool Open() { return client->Timer1->Enabled() && client->ui.Number.Visible; }
  void Seconds(double s) { platform.Loop().RunFor(s); }
};

TEST(SideBet, TheDealerMaySquatTheOthersPullEveryoneRunsOrPasses) {
  for (bool dealer : {true, false}) {
    Prompt t(dealer);
    TableControls& ui = t->ui;
    EXPECT_EQ(t.Shown(ui.Image1), dealer);
    EXPECT_EQ(t.Shown(ui.Image2), !dealer);
    EXPECT_FALSE(dealer ? ui.Image2.Visible : ui.Image1.Visible);
    EXPECT_TRUE(t.Shown(ui.Image3) && t.Shown(ui.Image4));
    EXPECT_EQ(ui.Number.Caption, "8");
    EXPECT_EQ(ui.Number.ForeColor, kColorGreen);
    EXPECT_TRUE(ui.Time_Img.Visible);
    EXPECT_GT(ui.Number.ZIndex(), ui.Time_Img.ZIndex());
    EXPECT_TRUE(t.Open());
    EXPECT_TRUE(t.Sent().empty());
  }
}

TEST(SideBet, TheCountRunsOutAfterEightSecondsWithAPass) {
  Prompt t(false);
  std::vector<std::string> captions;
  std::vector<uint32_t> colours;
  // One tick a second: 8 shows 7 after the first and 0 after the eighth, and only that last tick
  // sends the pass.
  for (int i = 0; i < 8; ++i) {
    t.Seconds(1.0);
    captions.push_back(t->ui.Number.Caption);
    colours.push_back(t->ui.Number.ForeColor);
    if (i < 7) {
      EXPECT_TRUE(t.Bids().empty()) << i;
    }
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1", "0"}));
  const uint32_t g = kColorGreen, r = kColorRed;
  // Green for 7 and 6, red from 5 down; the six red ticks are the six alert sounds.
  EXPECT_EQ(colours, (std::vector<uint32_t>{g, g, r, r, r, r, r, r}));
  EXPECT_EQ(PlayedSounds(t), std::vector<std::string>(6, "tishi.wav"));
  EXPECT_EQ(t.Bids(), std::vector<int16_t>{0});
  EXPECT_FALSE(t.Open());
  EXPECT_FALSE(t->ui.Time_Img.Visible);
  for (Control* c : {&t->ui.Image1, &t->ui.Image2, &t->ui.Image3, &t->ui.Image4})
    EXPECT_FALSE(c->Visible);
  // Once closed, further time sends no second pass.
  t.Seconds(10);
  EXPECT_EQ(t.Bids(), std::vector<int16_t>{0});
}

TEST(SideBet, WithoutSoundTheCountIsTheSameAndSilent) {
  Prompt t(true);
  t->sound.SoundOn = 0;
  t.Seconds(8.5);
  EXPECT_EQ(t->ui.Number.ForeColor, kColorRed);
  EXPECT_TRUE(PlayedSounds(t).empty());
  EXPECT_EQ(t.Bids(), std::vector<int16_t>{0});
}

// In boss mode a turn has no seconds: the first tick gives -1, leaves the number, alerts and
// passes.
TEST(SideBet, WithNoSecondsTheFirstTickPasses) {
  // With 0 seconds the caption stays "0", and the single tick both alerts and passes.
  Prompt t(false, 0);
  t.Seconds(1.0);
  EXPECT_EQ(t->ui.Number.Caption, "0");
  EXPECT_EQ(PlayedSounds(t), std::vector<std::string>{"tishi.wav"});
  EXPECT_EQ(t.Bids(), std::vector<int16_t>{0});
  EXPECT_FALSE(t.Open());
}

// Squatting and running are two bets: the prompt stays open with what is left until both are
// taken, a pass, or the time-out.
TEST(SideBet, TheDealerSquatsThenRuns) {
  Prompt t(true);
  // A click through the control's event and a direct Image1_Click (below) send the same bid.
  t->ui.Image1.events.click();
  EXPECT_EQ(t.Bids(), std::vector<int16_t>{1});
  EXPECT_FALSE(t->ui.Image1.Visible || t->ui.Image1.Enabled);
  EXPECT_TRUE(t.Shown(t->ui.Image3) && t.Shown(t->ui.Image4));
  EXPECT_TRUE(t.Open());
  // Two of eight seconds: too few to time out, so Image4 still answers.
  t.Seconds(2);
  Image4_Click(*t);
  // Squat and run both taken, so nothing is left to offer and the prompt closes.
  EXPECT_EQ(t.Bids(), (std::vector<int16_t>{1, 2}));
  EXPECT_FALSE(t.Open());
  EXPECT_FALSE(t->ui.Image3.Visible || t->ui.Image3.Enabled);
  t.Seconds(10);
  EXPECT_EQ(t.Bids(), (std::vector<int16_t>{1, 2}));
}

TEST(SideBet, TheDealerSquatsAndLetsTheTimeRunOut) {
  Prompt t(true);
  Image1_Click(*t);
  t.Seconds(8.5);
  EXPECT_EQ(t.Bids(), (std::vector<int16_t>{1, 0}));
}

TEST(SideBet, APlayerRunsFirstAndMayStillPull) {
  Prompt t(false);
  t->ui.Image4.events.click();
  EXPECT_EQ(t.Bids(), std::vector<int16_t>{2});
  // After a run the player still sees the pull and the pass.
  EXPECT_TRUE(t.Shown(t->ui.Image2) && t.Shown(t->ui.Image3));
  EXPECT_TRUE(t.Open());
  t->ui.Image2.events.click();
  EXPECT_EQ(t.Bids(), (std::vector<int16_t>{2, 1}));
  EXPECT_FALSE(t.Open());
}

TEST(SideBet, APassClosesThePromptForGood) {
  for (bool dealer : {true, false}) {
    Prompt t(dealer);
    // The pass closes the prompt whatever time is left.
    t.Seconds(3);
    t->ui.Image3.events.click();
    EXPECT_EQ(t.Bids(), std::vector<int16_t>{0});
    for (Control* c : {&t->ui.Image1, &t->ui.Image2, &t->ui.Image3, &t->ui.Image4})
      EXPECT_FALSE(c->Visible) << c->Name();
    EXPECT_FALSE(t.Open());
    t.Seconds(10);
    EXPECT_EQ(t.Bids(), std::vector<int16_t>{0});
  }
}

// The next hand start reopens the prompt and counts from the turn's seconds again.
TEST(SideBet, ANewHandStartRestartsTheCount) {
  Prompt t(false);
  t.Seconds(5.5);
  // Reopened 5.5 seconds in, the count starts at 8 again; 7 more ticks leave "1", and no pass has
  // gone out though 13 seconds have passed since the first opening.
  OpenSideBetPrompt(*t, false);
  t.Seconds(7.5);
  EXPECT_EQ(t->ui.Number.Caption, "1");
  EXPECT_TRUE(t.Bids().empty());
}

}  // namespace
}  // namespace varlemo
