// The claim buttons 吃 碰 杠 胡 过 and the chi and kong thumbnails: which clicks count, what
// goes to the server and in what order with the spoken claim, and how the buttons, the
// thumbnails and the turn countdown are left.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/laid_out_table.h"
#include "core/picture_store.h"
#include "input/claim_buttons.h"
#include "input/turn_table.h"
#include "wiring/wire_client.h"

namespace varlemo {
namespace {

using testing::SoundOnWithoutMusic;
using testing::TurnTable;

constexpr long kChi = 0, kPeng = 1, kKong = 2, kHu = 3, kPass = 4;
constexpr int kGrey[5] = {141, 144, 147, 153, 156};
constexpr int kOffered[5] = {142, 145, 148, 154, 157};
constexpr int kAnyKong = ActMingGang | ActAnGang | ActJiaGang;

// A voice heard, and how many frames had been queued when it started.
struct Heard {
  std::string file;
  size_t framesBefore;
  bool operator==(const Heard&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Heard& h) {
  return out << h.file << " after " << h.framesBefore << " frame(s)";
}

// A table in a hand with sound on and the own player speaking the standard male voice set;
// every voice started is heard with the number of frames queued by then.
struct ClaimButtonTable : TurnTable {
  explicit ClaimButtonTable(float scale = 1.0f) : TurnTable(scale) {
    PlayerInfo& me = state().pinfo[0];
    me.voiceLang = "00";
    me.voiceNo = "10";
    me.sex = 1;
    me.voiceSex = 3;
    SoundOnWithoutMusic(*this);
    platform.sound.observer = [this](const headless::SoundEvent& e) {
      if (e.kind == headless::SoundEvent::Play)
        heard.push_back({e.file.substr(e.file.rfind('/') + 1), Sent().size()});
    };
  }

  // The offer as the claim-options command opens it for the actions in `mask`, the offered
  // buttons enabled with their offered looks, 碰 杠 胡 过 showing and 吃 too when it is
  // offered; a discard is owed on 3n + 2 tiles; the turn countdown runs.
  void Offer(int mask, int16_t tileOnOffer = 0x11) {
    TableState& s = state();
    TableControls& ui = client->ui;
    ClaimButtonControls& buttons = client->windows.claimButtons;
    s.hand.LastDiscardTile = tileOnOffer;
    s.hand.LastDiscardImage = 130;
    s.claim.ActionPhase = 0;
    s.claim.ClaimAnswered = 0;
    const int bits[5] = {ActChi, ActPeng, kAnyKong, ActHu, ActPass};
    for (long k = 0; k <= 4; ++k) {
      s.claim.ClaimOffered[k] = 0;
      if ((mask & bits[k]) == 0) continue;
      s.claim.ClaimOffered[k] = 2;
      buttons.Operation(k).Enabled = true;
      LoadResPicture(client->pictures, buttons.Operation(k), kOffered[k]);
    }
    if ((mask & kAnyKong) != 0) s.claim.ClaimFlags = static_cast<int16_t>(mask);
    for (long k = 1; k <= 4; ++k) buttons.Operation(k).Visible = true;
    buttons.Operation(0).Visible = (mask & ActChi) != 0;
    if ((s.custom[0].handCount - 2) % 3 == 0) s.hand.MustDiscard = kTrue;
    s.countdown.CountdownSeconds = s.countdown.TurnSeconds;
    s.countdown.TurnCountdownOn = true;
    ui.Number.Visible = true;
    ui.Time_Img.Visible = true;
  }

  void Click(long button) { client->windows.claimButtons.Operation(button).events.click(); }
  void ClickChi(long k) { client->windows.claimButtons.Chi(k).events.click(); }
  void ClickGang(long k) { client->windows.claimButtons.Gang(k).events.click(); }

  // The five buttons are grey and disabled; only those in `showing` show.
  void ExpectGreyAndOff(const std::set<long>& showing, const char* name) {
    for (long k = 0; k <= 4; ++k) {
      const Control& button = client->windows.claimButtons.Operation(k);
      EXPECT_EQ(button.picture.resourceId, kGrey[k]) << name << " button " << k;
      EXPECT_FALSE(button.Enabled) << name << " button " << k;
      EXPECT_EQ(button.Visible, showing.count(k) == 1) << name << " button " << k;
    }
  }
  // The offer is closed to further button clicks.
  void ExpectOfferClosed(const char* name) {
    EXPECT_EQ(state().claim.ActionPhase, 1) << name;
    for (long k = 0; k <= 4; ++k) EXPECT_EQ(state().claim.ClaimOffered[k], 0) << name << k;
  }
  void ExpectCountdownStopped(const char* name) {
    const Countdowns& c = state().countdown;
    EXPECT_FALSE(c.TurnCountdownOn) << name;
    EXPECT_EQ(c.CountdownSeconds, c.TurnSeconds) << name;
    EXPECT_FALSE(client->ui.Number.Visible) << name;
    EXPECT_FALSE(client->ui.Time_Img.Visible) << name;
  }
  // The one frame queued is a claim from seat bit 1 with these values.
  void ExpectOneClaim(std::vector<int16_t> values, const char* name) {
    const std::vector<MsgInfo> sent = Sent();
    ASSERT_EQ(sent.size(), 1u) << name;
    EXPECT_EQ(sent[0].itype, CmdClaim) << name;
    EXPECT_EQ(sent[0].seat, 1) << name;
    values.resize(4, 0);
    for (long i = 0; i <= 3; ++i) EXPECT_EQ(sent[0].value[i], values[i]) << name << " value " << i;
  }

  std::vector<Heard> heard;
};

// A hand of thirteen after another seat's discard with a pair of the east wind, and the same
// hand with a fourteenth tile drawn.
const std::vector<int16_t> kHand13 = {0x81, 0x82, 0x83, 0x44, 0x45, 0x46, 0x27,
                                      0x27, 0x27, 0x11, 0x11, 0x15, 0x16};
std::vector<int16_t> Hand14() {
  std::vector<int16_t> hand = kHand13;
  hand.push_back(0x89);
  return hand;
}

TEST(ClaimButtons, ClicksThatDoNotCountChangeNothing) {
  struct Case {
    const char* name;
    long button;
    void (*set)(TableState&);
  };
  const Case cases[] = {
      {"a grey button", kHu, [](TableState&) {}},
      {"before the login", kPeng, [](TableState& s) { s.login.LoginOK = 0; }},
      {"while a discard is handled", kPeng, [](TableState& s) { s.claim.ActionPhase = 2; }},
      {"after an answer", kPeng, [](TableState& s) { s.claim.ActionPhase = 1; }},
      {"after a time-out", kPeng, [](TableState& s) { s.claim.ActionPhase = 3; }},
  };
  for (const Case& c : cases) {
    ClaimButtonTable t;
    t.Hand(kHand13);
    t.Offer(ActPeng | ActPass);
    c.set(t.state());
    const int16_t phase = t.state().claim.ActionPhase;
    t.Click(c.button);
    EXPECT_TRUE(t.Sent().empty()) << c.name;
    EXPECT_TRUE(t.heard.empty()) << c.name;
    EXPECT_EQ(t.state().claim.ActionPhase, phase) << c.name;
    EXPECT_EQ(t.state().claim.ClaimOffered[kPeng], 2) << c.name;
    EXPECT_TRUE(t.state().countdown.TurnCountdownOn) << c.name;
    for (long k : {kPeng, kPass}) {
      EXPECT_TRUE(t->windows.claimButtons.Operation(k).Visible &&
                  t->windows.claimButtons.Operation(k).Enabled)
          << c.name << k;
      EXPECT_EQ(t->windows.claimButtons.Operation(k).picture.resourceId, kOffered[k])
          << c.name << k;
    }
  }
}

TEST(ClaimButtons, AnOfferIsAnsweredOnce) {
  ClaimButtonTable t;
  t.Hand(kHand13);
  t.Offer(ActPeng | ActHu | ActPass);
  t.Click(kPass);
  t.Click(kPeng);
  t.Click(kHu);
  t.Click(kPass);
  t.ExpectOneClaim({ActPass}, "pass first");
  EXPECT_TRUE(t.heard.empty());
}

// 过 on another seat's discard ends the turn; on the own draw the countdown runs on and the
// discard is still owed; an offer answered already gets no second pass but closes all the same.
TEST(ClaimButtons, Pass) {
  struct Case {
    const char* name;
    bool ownDraw;
    int16_t answered;
  };
  const Case cases[] = {
      {"on a discard", false, 0},
      {"on the own draw", true, 0},
      {"answered already", false, kTrue},
  };
  for (const Case& c : cases) {
    ClaimButtonTable t;
    t.Hand(c.ownDraw ? Hand14() : kHand13);
    t.Offer(ActPeng | ActHu | ActPass);
    t.state().claim.ClaimAnswered = c.answered;
    t.Click(kPass);
    if (c.answered == 0)
      t.ExpectOneClaim({ActPass}, c.name);
    else
      EXPECT_TRUE(t.Sent().empty()) << c.name;
    const TableState& s = t.state();
    EXPECT_EQ(s.claim.ClaimAnswered, kTrue) << c.name;
    EXPECT_EQ(s.hand.MustDiscard, c.ownDraw ? kTrue : kFalse) << c.name;
    if (c.ownDraw) {
      EXPECT_TRUE(s.countdown.TurnCountdownOn) << c.name;
      EXPECT_TRUE(t->ui.Number.Visible && t->ui.Time_Img.Visible) << c.name;
    } else {
      t.ExpectCountdownStopped(c.name);
    }
    t.ExpectGreyAndOff({}, c.name);
    t.ExpectOfferClosed(c.name);
    EXPECT_TRUE(t.heard.empty()) << c.name;
  }
}

// Any counted click sets the own standing tile size, rounded to even at the reduced scale
// (37.5 gives 38), and clears the run of time-outs.
TEST(ClaimButtons, AClickSetsTheOwnStandingSize) {
  ClaimButtonTable t(testing::kReducedScale);
  t.Hand(kHand13);
  t.Offer(ActPass);
  SetOwnLyingTileSize(t.state());
  t.state().countdown.TimeoutCount = 3;
  t.Click(kPass);
  EXPECT_EQ(t.state().hand.TileWidth[0], 38);
  EXPECT_EQ(t.state().hand.TileHeight[0], 61);
  EXPECT_EQ(t.state().countdown.TimeoutCount, 0);
}

// A claim that goes out at once: 胡 before its voice, 碰 and 吃 after theirs (吃 then turns the
// volume up full), a single kong unspoken. The kong button sorts the hand first when a
// concealed kong is offered, so four equal tiles scattered by the draw are found. Each claim
// settles a discard owed and stops the countdown; with sound off nothing else changes.
TEST(ClaimButtons, AClaimSentAtOnce) {
  struct Case {
    const char* name;
    std::vector<int16_t> hand;
    int mask;
    int16_t tile;
    long button;
    std::vector<int16_t> values;
    std::vector<Heard> heard;
  };
  const Case cases[] = {
      {"hu", Hand14(), ActHu | ActAnGang | ActPass, 0x11, kHu, {ActHu}, {{"v00101309.wav", 1}}},
      {"peng",
       kHand13,
       ActPeng | ActPass,
       0x11,
       kPeng,
       {ActPeng, 0x2011, 0x2011, 0x2011},
       {{"v00101302.wav", 0}}},
      {"chi",
       kHand13,
       ActChi | ActPass,
       0x84,
       kChi,
       {ActChi, 0x2082, 0x2083, 0x2084},
       {{"v00101301.wav", 0}}},
      {"kong",
       {0x47, 0x81, 0x82, 0x83, 0x44, 0x47, 0x45, 0x27, 0x27, 0x47, 0x11, 0x11, 0x15, 0x47},
       ActAnGang | ActPass,
       0x11,
       kKong,
       {ActAnGang, 0x2047, 0x2047, 0x2047},
       {}},
  };
  // With sound off every claim goes out the same and nothing is heard.
  for (bool soundOn : {true, false})
    for (const Case& c : cases) {
      ClaimButtonTable t;
      if (!soundOn) t->sound.SoundOn = 0;
      t.Hand(c.hand);
      t.Offer(c.mask, c.tile);
      t.state().hand.MustDiscard = kTrue;
      t.Click(c.button);
      t.ExpectOneClaim(c.values, c.name);
      if (!soundOn) {
        EXPECT_TRUE(t.platform.sound.events.empty()) << c.name;
      } else {
        EXPECT_EQ(t.heard, c.heard) << c.name;
        if (c.button == kChi) {
          EXPECT_EQ(t.platform.sound.events.back().kind, headless::SoundEvent::Volume);
          EXPECT_EQ(t.platform.sound.events.back().value, 0);  // full volume
        }
      }
      EXPECT_EQ(t.state().hand.MustDiscard, kFalse) << c.name;
      t.ExpectCountdownStopped(c.name);
      t.ExpectGreyAndOff({}, c.name);
      t.ExpectOfferClosed(c.name);
    }
}

TEST(ClaimButtons, KongWithSeveralOptionsWaitsForAThumbnail) {
  ClaimButtonTable t;
  t.Hand({0x81, 0x81, 0x81, 0x81, 0x47, 0x47, 0x47, 0x47, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16});
  t.Offer(ActAnGang | ActPass);
  t.Click(kKong);
  EXPECT_TRUE(t.Sent().empty());
  EXPECT_TRUE(t.heard.empty());
  t.ExpectGreyAndOff({kKong}, "choosing");
  t.ExpectOfferClosed("choosing");
  EXPECT_TRUE(t->windows.claimButtons.Gang(0).Visible && t->windows.claimButtons.Gang(1).Visible);
  EXPECT_EQ(t.state().countdown.CountdownSeconds, t.state().countdown.TurnSeconds / 2);
  EXPECT_TRUE(t.state().countdown.TurnCountdownOn);

  t.ClickGang(1);
  t.ExpectOneClaim({ActAnGang, 0x2047, 0x2047, 0x2047}, "second kong");
  EXPECT_EQ(t.heard, std::vector<Heard>({{"v00101303.wav", 0}}));
  EXPECT_EQ(t.state().claim.GangOptions[0], 8);
  EXPECT_FALSE(t.state().countdown.TurnCountdownOn);
  for (long k = 0; k <= 4; ++k) {
    EXPECT_FALSE(t->windows.claimButtons.Gang(k).Visible || t->windows.claimButtons.Gang(k).Enabled)
        << k;
    EXPECT_FALSE(t->windows.claimButtons.Operation(k).Visible) << k;
  }
}

// A kong offer the hand cannot make (a red dragon to lay aside, which the button does not
// offer): nothing to pick, the halved countdown runs out and the time-out play answers.
TEST(ClaimButtons, KongWithoutAnOptionIsLeftToTheTimeOut) {
  ClaimButtonTable t;
  WireClient(*t);  // the time-out port as the program fills it
  t->TimerBong->SetEnabled(true);
  t.Hand({0x81, 0x82, 0x83, 0x41, 0x42, 0x43, 0x25, 0x26, 0x27, 0x11, 0x11, 0x15, 0x16, 0x89});
  t.Offer(ActJiaGang | ActPass);
  t.Click(kKong);
  EXPECT_TRUE(t.Sent().empty());
  for (long k = 0; k <= 4; ++k) EXPECT_FALSE(t->windows.claimButtons.Gang(k).Visible) << k;
  t.ExpectGreyAndOff({kKong}, "nothing to pick");
  EXPECT_EQ(t.state().countdown.CountdownSeconds, t.state().countdown.TurnSeconds / 2);

  t.platform.Loop().RunFor(t.state().countdown.TurnSeconds / 2 + 1.5);
  const std::vector<MsgInfo> sent = t.Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].itype, CmdClaim);
  EXPECT_EQ(sent[0].value[0], ActPass);
  EXPECT_EQ(sent[1].itype, CmdDiscard);
  EXPECT_EQ(sent[1].value[3], 0x4089);
  EXPECT_EQ(t.state().claim.ActionPhase, 3);
  EXPECT_FALSE(t->windows.claimButtons.Operation(kKong).Visible);
}

// A thumbnail for a tile laid aside whose neighbour in the hand is the same tile, so that it
// fits no kong: it is laid aside all the same, after the kong is spoken once.
TEST(ClaimButtons, AKongThumbnailThatFitsNoKindLaysItsTileAside) {
  ClaimButtonTable t;
  SeatHand& own = t.state().custom[0];
  for (long slot = 1; slot <= 3; ++slot)
    own.mj[slot] = MjCard{TypPeng, 0x25, static_cast<int16_t>(100 + slot)};
  own.meldPos = 6;
  own.handStart = 7;
  t.Hand({0x25, 0x25, 0x81, 0x82, 0x83, 0x11, 0x11, 0x11, 0x16, 0x16, 0x16});
  t.Offer(ActJiaGang | ActPass);
  t.state().claim.ActionPhase = 1;
  t.state().claim.GangOptions[0] = 3;  // stale
  t.state().claim.GangOptions[1] = 7;
  t.ClickGang(1);
  t.ExpectOneClaim({ActJiaGang, 0, 0, 0x2025}, "laid aside");
  EXPECT_EQ(t.state().claim.GangOptions[0], 7);
  EXPECT_EQ(t.heard, std::vector<Heard>({{"v00101303.wav", 0}}));
}

// Three chi options on the 3 of dots show six thumbnails in pairs; either thumbnail of the
// second pair sends the 2 and the 4.
TEST(ClaimButtons, EitherThumbnailOfAChiOptionSendsItsPair) {
  for (long k : {2L, 3L}) {
    ClaimButtonTable t;
    t.Hand({0x81, 0x82, 0x84, 0x85, 0x44, 0x45, 0x46, 0x27, 0x27, 0x27, 0x11, 0x11, 0x15});
    t.Offer(ActChi | ActPass, 0x83);
    t.Click(kChi);
    EXPECT_TRUE(t.Sent().empty()) << k;
    t.ExpectGreyAndOff({kChi}, "choosing");
    for (long i = 0; i <= 5; ++i)
      EXPECT_TRUE(t->windows.claimButtons.Chi(i).Visible) << k << " " << i;
    EXPECT_TRUE(t.state().countdown.TurnCountdownOn) << k;

    t.ClickChi(k);
    t.ExpectOneClaim({ActChi, 0x2082, 0x2084, 0x2083}, "second pair");
    EXPECT_EQ(t.state().claim.ChiOptions[0], 5) << k;
    EXPECT_EQ(t.state().claim.ChiOptions[1], 6) << k;
    EXPECT_FALSE(t.state().countdown.TurnCountdownOn) << k;
    for (long i = 0; i <= 5; ++i)
      EXPECT_FALSE(t->windows.claimButtons.Chi(i).Visible || t->windows.claimButtons.Chi(i).Enabled)
          << k << " " << i;
    EXPECT_FALSE(t->windows.claimButtons.Operation(kChi).Visible) << k;
    EXPECT_EQ(t.heard, std::vector<Heard>({{"v00101301.wav", 0}})) << k;
  }
}

// After a time-out or before the login a thumbnail does nothing.
TEST(ClaimButtons, ThumbnailsIgnoreClicksAfterATimeOut) {
  for (bool timedOut : {true, false}) {
    ClaimButtonTable t;
    t.Hand({0x81, 0x81, 0x81, 0x81, 0x47, 0x47, 0x47, 0x47, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16});
    t.Offer(ActAnGang | ActPass);
    t.Click(kKong);
    timedOut ? (void)(t.state().claim.ActionPhase = 3) : (void)(t.state().login.LoginOK = 0);
    t.ClickGang(0);
    t.ClickChi(0);
    EXPECT_TRUE(t.Sent().empty()) << timedOut;
    EXPECT_TRUE(t->windows.claimButtons.Gang(0).Visible) << timedOut;
    EXPECT_TRUE(t.state().countdown.TurnCountdownOn) << timedOut;
  }
}

}  // namespace
}  // namespace varlemo
