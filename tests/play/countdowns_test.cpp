/*
 * Tests the turn and ready countdowns by running a simulated event loop clock forward and checking
 * what the client shows, sounds, calls and queues. Each test sets countdown fields in the client's
 * table state, runs the loop for some seconds, then reads the number caption and colour, the sound
 * events, the auto-play calls recorded on the ports and the frames waiting in the send ring.
 * CountdownFixture logs the client in and turns sound on with an alert file, so the timer runs and
 * can sound. TimeOutOneTurn sets up a turn the way the claim-options command leaves it, then runs
 * the loop past its end.
 */
#include <gtest/gtest.h>

#include "core/sound.h"
#include "input/table_keys.h"
#include "link/link_fixture.h"

namespace varlemo {
namespace {

using testing::LinkFixture;

struct CountdownFixture : LinkFixture {
  CountdownFixture() {
    TableState& s = client().state;
    // Both countdowns stand still while LoginOK is 0, as Countdowns.NeedTheLogin shows, so the
    // fixture starts logged in.
    s.login.LoginOK = -1;
    client().sound.SoundOn = -1;
    client().sound.device = t.platform.CreateSoundDevice();
    // This is the file whose plays the alert test counts.
    client().sound.SoundFiles[SndAlert] = "/music/tishi.wav";
  }
  TableState& state() { return client().state; }

  // Starts a turn countdown as the claim-options command does and lets it run out.
  void TimeOutOneTurn(int16_t seconds) {
    state().countdown.TurnCountdownOn = true;
    state().countdown.CountdownSeconds = seconds;
    state().claim.ActionPhase = 0;
    client().ui.Number.Visible = true;
    client().ui.Time_Img.Visible = true;
    // With 2 seconds the steps fall at about 0.05 (2 to 1), 1.05 (1 to 0) and 2.05, where the
    // time-out is handled, so the extra 1.5 s covers that last step.
    loop().RunFor(seconds + 1.5);
  }
};

TEST(TurnCountdown, StepsOnceASecondByTheClockWithTheAlertForTheLastFive) {
  CountdownFixture f;
  f.state().countdown.TurnCountdownOn = true;
  f.state().countdown.CountdownSeconds = 8;
  std::vector<std::string> captions;
  std::vector<uint32_t> colours;
  // Eight one-second runs give eight steps, from 8 down to 0.
  for (int i = 0; i < 8; ++i) {
    f.loop().RunFor(1.0);
    captions.push_back(f.client().ui.Number.Caption);
    colours.push_back(f.client().ui.Number.ForeColor);
  }
  EXPECT_EQ(captions, (std::vector<std::string>{"7", "6", "5", "4", "3", "2", "1", "0"}));
  // The caption turns red from 5 down.
  EXPECT_EQ(colours, (std::vector<uint32_t>{kColorGreen, kColorGreen, kColorRed, kColorRed,
                                            kColorRed, kColorRed, kColorRed, kColorRed}));
  using headless::SoundEvent;
  int alerts = 0, fullVolume = 0;
  for (const SoundEvent& e : f.t.platform.sound.events) {
    alerts += e.kind == SoundEvent::Play && e.file == "/music/tishi.wav" && e.value == 0;
    fullVolume += e.kind == SoundEvent::Volume && e.value == 0;
  }
  // Six steps, at 5, 4, 3, 2, 1 and 0, each play the alert and set the volume to full.
  EXPECT_EQ(alerts, 6);
  EXPECT_EQ(fullVolume, 6);
}

TEST(TurnCountdown, KeepsItsPaceWhenTicksComeLate) {
  CountdownFixture f;
  f.state().countdown.TurnCountdownOn = true;
  f.state().countdown.CountdownSeconds = 9;
  f.client().sound.SoundOn = 0;
  // A tick that blocks for 3 s (a dispatcher's wait, say) does not count as three seconds.
  f.client().linkPorts.serverMessage = [&](const Frame&) { f.loop().Sleep(3.0); };
  // The frame arrives at 1.1 s, between the second and third steps, and its handler blocks the
  // loop for 3 s. The count still drops by only one more step, from 7 to 6.
  f.peer().Deliver(LinkFixture::NumberedFrames(0, 1), 1.1);
  f.loop().RunFor(4.0);
  EXPECT_EQ(f.client().ui.Number.Caption, "6");  // steps at 0.05, 1.05, then 4.2 after the wait
  // No time-out has come, so no port was called.
  EXPECT_TRUE(f.t.ports.calls.empty());
  EXPECT_TRUE(f.t.platform.sound.events.empty());  // sound off
}

TEST(TurnCountdown, RunsOnAcrossMidnight) {
  CountdownFixture f;
  f.client().sound.SoundOn = 0;
  // The run starts 1.52 s before midnight and the time of day wraps during it. The count still
  // takes its three steps from 5 to 2.
  f.loop().SetTimeOfDay(86400.0 - 1.52);
  f.state().countdown.TurnCountdownOn = true;
  f.state().countdown.CountdownSeconds = 5;
  f.loop().RunFor(3.0);  // steps just before midnight and twice after it
  EXPECT_LT(f.loop().TimeOfDaySeconds(), 2.0);
  EXPECT_EQ(f.client().ui.Number.Caption, "2");
}

TEST(TurnCountdown, TimeOutsPressTheBossKeyOnlyAtTheLimit) {
  struct Case {
    int16_t limit;
    std::vector<int> bossKeyAfter;  // time-out counts at which F1 was pressed
  };
  // With limit 0 the boss key is never pressed. With limit 3 it is pressed once, when the count
  // reaches 3, and boss mode then stops further counting.
  for (const Case& c : {Case{0, {}}, Case{3, {3}}}) {
    CountdownFixture f;
    f.state().countdown.TimeoutLimit = c.limit;
    f.state().custom[0].handCount = 13;
    std::vector<int> pressed;
    f.client().tablePorts.bossKey = [&] {
      Client& cl = f.client();
      pressed.push_back(cl.state.countdown.TimeoutCount);
      cl.state.countdown.BossMode = -1;  // what the boss key does
      cl.state.countdown.TurnSeconds = 0;
    };
    // Each time-out auto-plays once, because the own seat holds 13 tiles.
    for (int i = 0; i < 5; ++i) f.TimeOutOneTurn(2);
    EXPECT_EQ(pressed, c.bossKeyAfter) << c.limit;
    EXPECT_EQ(f.state().countdown.TimeoutCount, c.limit == 0 ? 5 : 3) << c.limit;
    EXPECT_EQ(f.t.ports.Count("AutoPassAndDiscard"), 5u);
    EXPECT_EQ(f.state().claim.ActionPhase, 3);
    EXPECT_FALSE(f.state().countdown.TurnCountdownOn);
    EXPECT_FALSE(f.client().ui.Number.Visible);
    EXPECT_FALSE(f.client().ui.Time_Img.Visible);
    // Each time-out reloads the countdown with the turn length.
    EXPECT_EQ(f.state().countdown.CountdownSeconds, f.state().countdown.TurnSeconds);
  }
}

TEST(TurnCountdown, AfterTheBossKeyATurnTimesOutAtItsFirstStep) {
  CountdownFixture f;
  f.state().countdown.BossMode = -1;
  // With a turn length of 0, the countdown is already at zero, so its first step, at about 0.05 s,
  // times out.
  f.state().countdown.TurnSeconds = 0;
  f.state().custom[0].handCount = 13;
  f.state().countdown.TurnCountdownOn = true;
  f.state().countdown.CountdownSeconds = f.state().countdown.TurnSeconds;
  f.loop().RunFor(0.06);
  EXPECT_EQ(f.t.ports.Count("AutoPassAndDiscard"), 1u);
  EXPECT_EQ(f.state().countdown.TimeoutCount, 0);  // not counted in boss mode
}

TEST(TurnCountdown, ATimeOutWithoutTilesOrWhileAClickIsHandledPlaysNothing) {
  CountdownFixture f;
  // The own tile count is still 0 here, so the turn times out and hides the plate but plays
  // nothing.
  f.TimeOutOneTurn(1);  // no concealed tiles
  EXPECT_EQ(f.state().claim.ActionPhase, 3);
  EXPECT_FALSE(f.client().ui.Number.Visible);
  EXPECT_EQ(f.t.ports.Count("AutoPassAndDiscard"), 0u);

  f.state().custom[0].handCount = 13;
  f.state().countdown.TurnCountdownOn = true;
  f.state().countdown.CountdownSeconds = 0;
  // While the action phase is 2, the expired countdown neither plays nor stops.
  f.state().claim.ActionPhase = 2;  // the player's click is being handled
  f.client().ui.Number.Visible = true;
  f.loop().RunFor(2.0);
  EXPECT_EQ(f.t.ports.Count("AutoPassAndDiscard"), 0u);
  EXPECT_TRUE(f.state().countdown.TurnCountdownOn);
  EXPECT_TRUE(f.client().ui.Number.Visible);
}

TEST(ReadyCountdown, ExpiryResetsTheTableFirstUnlessTheStartButtonWasPressed) {
  // Value 0 is the case where the start button was not pressed, which resets the table. Value -1
  // is the case where it was pressed, which leaves the table as it is.
  for (int16_t newHandReady : {0, -1}) {
    CountdownFixture f;
    Client& c = f.client();
    f.state().login.NewHandReady = newHandReady;
    // Frames waiting both ways; the reset drops them.
    SendGameMessage(c, MsgInfo{});
    f.peer().autoAccept = false;
    c.Winsock1->Close();             // nothing leaves until the check below
    f.state().hand.WildTile = 0x21;  // a hand reset makes it -1
    // The last hand's sheets and plate, which the continue button takes away too.
    std::vector<Control*> lastHand = {&c.windows.boards.Hero, &c.windows.boards.Score, &c.ui.Label3,
                                      &c.ui.Number, &c.ui.Time_Img};
    c.windows.boards.Hero.Load();
    c.windows.boards.Score.Load();
    for (Control* shown : lastHand) shown->Visible = true;
    f.state().countdown.ReadyCountdownOn = true;
    f.state().countdown.CountdownSeconds = 2;
    f.loop().RunFor(3.5);
    EXPECT_FALSE(f.state().countdown.ReadyCountdownOn);
    for (const Control* hidden : lastHand) EXPECT_FALSE(hidden->Visible) << hidden->Name();
    EXPECT_EQ(f.state().login.NewHandReady, -1);
    if (newHandReady == 0) {
      EXPECT_EQ(f.state().hand.WildTile, -1);
      EXPECT_EQ(f.state().buttons.AnNiuPressed[2], -1);
      EXPECT_EQ(c.ui.AnNiu(2).picture.resourceId, 107);  // the continue look
    } else {
      EXPECT_EQ(f.state().hand.WildTile, 0x21);
      EXPECT_EQ(f.state().buttons.AnNiuPressed[2], 0);
    }
    // The ready message is queued once, after the reset.
    ByteRing& ring = c.link.SendRing;
    ASSERT_EQ(ring.Waiting(), newHandReady == 0 ? PacketSize : 2 * PacketSize);
    const int32_t last = ring.Waiting() - PacketSize;  // the frame queued last
    EXPECT_EQ(ring.Peek(last + 3), CmdGameStatus);
    EXPECT_EQ(ring.Peek(last + 6), 1);
    EXPECT_EQ(ring.Peek(last + 14), 0);
    EXPECT_EQ(ring.Peek(last + 15), 1);
    // Five more seconds queue nothing, so the ready frame goes out only once.
    f.loop().RunFor(5.0);
    EXPECT_EQ(ring.Waiting(), newHandReady == 0 ? PacketSize : 2 * PacketSize);
  }
}

TEST(Countdowns, NeedTheLogin) {
  CountdownFixture f;
  // Without the login the countdown does not step at all.
  f.state().login.LoginOK = 0;
  f.state().countdown.TurnCountdownOn = true;
  f.state().countdown.CountdownSeconds = 3;
  f.loop().RunFor(5.0);
  EXPECT_EQ(f.state().countdown.CountdownSeconds, 3);
}

}  // namespace
}  // namespace varlemo
