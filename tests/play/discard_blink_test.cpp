/*
 * Tests the timed effects run by LinkFixture ticks. While BlinkOn is set, every eight ticks the
 * last discard toggles its visibility for BlinkCount rounds, and the chat button alternates
 * pictures while ChatFlashCount lasts. The speech bubble at BubblePos is hidden every 40 ticks
 * while BubbleShown is set.
 */
#include <gtest/gtest.h>

#include "link/link_fixture.h"

namespace varlemo {
namespace {

using testing::LinkFixture;

// One blink step every eight ticks.
constexpr int kBlinkStepTicks = 8;

TEST(Blink, TheLastDiscardBlinksThenStaysShown) {
  LinkFixture f;
  TableState& s = f.client().state;
  auto& tiles = f.client().ui.MJ_Image;
  f.client().state.hand.BlinkOn = true;
  // When the blink moves on to image 5, the earlier blinking image is shown again.
  s.hand.BlinkImage = 7;  // blinked before and was left hidden
  tiles(7).Visible = false;
  s.hand.LastDiscardImage = 5;
  tiles(5).Visible = true;
  s.hand.BlinkCount = 3;
  std::vector<bool> shown;
  for (int i = 0; i < 5; ++i) {
    f.Ticks(kBlinkStepTicks);
    shown.push_back(tiles(5).Visible);
  }
  // With BlinkCount 3 the tile goes hide, show, hide, show, and then stays shown.
  EXPECT_EQ(shown, (std::vector<bool>{false, true, false, true, true}));
  EXPECT_TRUE(tiles(7).Visible);
  EXPECT_EQ(s.hand.BlinkImage, 5);
}

TEST(Blink, TheChatButtonAlternatesAfterAChat) {
  LinkFixture f;
  f.client().state.hand.BlinkOn = true;
  f.client().state.chat.ChatFlashCount = 8;
  std::vector<int> looks;
  for (int i = 0; i < 10; ++i) {
    f.Ticks(kBlinkStepTicks);
    looks.push_back(f.client().ui.AnNiu(1).picture.resourceId);
  }
  // ResButton(2) is the normal look (103), ResButton(3) the hover look (104).
  EXPECT_EQ(looks, (std::vector<int>{103, 104, 103, 104, 103, 104, 103, 104, 103, 103}));
}

TEST(Blink, StartedByAFrameItStepsEightTicksAfterThatTick) {
  LinkFixture f;
  Client& c = f.client();
  c.state.hand.LastDiscardImage = 5;
  c.ui.MJ_Image(5).Visible = true;
  c.state.hand.BlinkCount = 3;
  // As the hand start does: the blink starts with its counter at zero.
  c.linkPorts.serverMessage = [&](const Frame&) {
    c.state.hand.BlinkOn = true;
    c.state.hand.BlinkTicks = 0;
  };
  f.peer().Deliver(LinkFixture::NumberedFrames(0, 1), 0.025);
  // The frame arrives 0.025 s after delivery, on the second tick.
  f.Ticks(2);  // the frame comes in on the second tick
  f.Ticks(7);
  EXPECT_TRUE(c.ui.MJ_Image(5).Visible);
  // The eighth tick after the frame's tick hides the tile.
  f.Ticks(1);
  EXPECT_FALSE(c.ui.MJ_Image(5).Visible);
}

TEST(Blink, NothingBlinksWhileOff) {
  LinkFixture f;
  f.client().ui.MJ_Image(5).Visible = true;
  f.client().state.hand.LastDiscardImage = 5;
  f.client().state.hand.BlinkCount = 3;
  f.client().state.chat.ChatFlashCount = 8;
  f.Ticks(40);
  EXPECT_TRUE(f.client().ui.MJ_Image(5).Visible);
  // While BlinkOn is off, BlinkCount is not consumed and the chat button gets no picture.
  EXPECT_EQ(f.client().state.hand.BlinkCount, 3);
  EXPECT_TRUE(f.client().ui.AnNiu(1).picture.Empty());
}

TEST(Bubble, IsHiddenEveryTwoSecondsWhileShown) {
  LinkFixture f;
  TableState& s = f.client().state;
  TableControls& ui = f.client().ui;
  auto show = [&] {
    for (Control* c : {&ui.Speak(1), &ui.tsSpeak(1), &ui.Words}) c->Visible = true;
  };
  // BubbleShown -1 marks the bubble at position 1 as shown, with its tick counter at zero.
  s.claim.BubbleShown = -1;
  s.claim.BubblePos = 1;
  f.client().state.claim.BubbleTicks = 0;
  show();
  f.Ticks(39);
  EXPECT_TRUE(ui.Speak(1).Visible);
  f.Ticks(1);
  // At tick 40 the bubble, its tail and the words are hidden, but BubbleShown stays -1.
  EXPECT_FALSE(ui.Speak(1).Visible);
  EXPECT_FALSE(ui.tsSpeak(1).Visible);
  EXPECT_FALSE(ui.Words.Visible);
  EXPECT_EQ(s.claim.BubbleShown, -1);

  // Still marked shown: a bubble shown again at that place goes 2 s later.
  f.Ticks(10);
  show();
  // The counter keeps running from the last hide, so after 10 + 30 ticks the new bubble goes too.
  f.Ticks(29);
  EXPECT_TRUE(ui.Speak(1).Visible);
  f.Ticks(1);
  EXPECT_FALSE(ui.Speak(1).Visible);
  EXPECT_FALSE(ui.Words.Visible);
}

}  // namespace
}  // namespace varlemo
