#include <gtest/gtest.h>

#include "dispatch/dispatch_fixture.h"

namespace varlemo {
namespace {

using testing::DispatchTable;
using testing::Profile;

Profile Seated(uint8_t seat, const std::string& account, uint8_t sex) {
  Profile p;
  p.seat = seat;
  p.account = account;
  p.sex = sex;
  p.voiceLang = "27";
  p.voiceNo = "99";
  return p;
}

// A table where the own profile came first, then the four names (own seat index 1), then the
// four seated profiles; random draws come from a script.
struct SeatedTable : DispatchTable {
  // The sexes are given in server seat order; the own seat's profile is the one that came
  // first, the seated one of the own seat changes nothing.
  void Profiles(const std::vector<uint8_t>& sexes) {
    Dispatch(Seated(15, "alice", sexes[1]).ToFrame());
    Names({"a", "alice", "c", "d"});
    const char* names[] = {"a", "alice", "c", "d"};
    for (size_t i = 0; i < 4; ++i)
      Dispatch(Seated(static_cast<uint8_t>(1 << i), names[i], sexes[i]).ToFrame());
  }
  std::vector<std::string> VoiceNumbers() {
    std::vector<std::string> out;
    for (long p = 0; p <= 3; ++p) out.push_back(state().pinfo[p].voiceNo);
    return out;
  }
};

// The fourth profile after the names runs the step once: the own wind, the compass and the
// voice sets; the profile of the own seat counts too.
TEST(SeatWindStep, TheFourthProfileAfterTheNamesPicksTheWindAndTheVoices) {
  SeatedTable t;
  TableState& s = t.state();
  s.buttons.AnNiuPressed[5] = s.buttons.AnNiuPressed[6] = -1;
  // By relative position: own (seat 1, a woman), left (seat 0, a man), opposite (seat 3, a
  // man), right (seat 2, a woman). The first number is the seat wind's.
  t.random->values = {0.0, 0.3, 0.3, 0.3, 0.9};
  t.Profiles({1, 0, 0, 1});
  EXPECT_EQ(s.seating.WindPickPending, 0);
  EXPECT_EQ(s.seating.SeatPacketCount, 5);
  EXPECT_EQ(t.random->seeds.size(), 2u);  // the pick reseeds, then the voice draw
  EXPECT_TRUE(t->ui.ZhiNan.Visible);
  EXPECT_EQ(t->ui.ZhiNan.picture.resourceId, ResId(t->images.ResCompass[1]));
  EXPECT_EQ(s.buttons.AnNiuPressed[5], 0);
  EXPECT_EQ(s.buttons.AnNiuPressed[6], 0);
  // Own: female draw 1; left: male draw 1; opposite: male draw 1, given out, so 0; right:
  // female draw 5.
  EXPECT_EQ(t.VoiceNumbers(), (std::vector<std::string>{"20", "30", "10", "30"}));
  for (long p = 0; p <= 3; ++p) {
    EXPECT_EQ(s.pinfo[p].voiceLang, "00");
    EXPECT_EQ(s.voices.SavedVoiceNo[p], s.pinfo[p].voiceNo);
  }
  EXPECT_EQ(s.pinfo[0].voiceSex, 2);
  EXPECT_EQ(s.pinfo[1].voiceSex, 3);
  // Later profiles no longer count until the next names.
  const size_t seeds = t.random->seeds.size();
  t.Dispatch(Seated(1, "a", 0).ToFrame());
  EXPECT_EQ(s.seating.SeatPacketCount, 5);
  EXPECT_EQ(t.random->seeds.size(), seeds);
}

// A draw given out already becomes the first one left: four women always get four draws (the
// numbers may repeat), two men two different draws.
TEST(SeatWindStep, DrawsGivenOutAreTakenAgainAsTheFirstOneLeft) {
  SeatedTable women;
  women.random->values = {0.0, 0.2, 0.2, 0.2, 0.2};  // every draw 1 first
  women.Profiles({0, 0, 0, 0});
  EXPECT_EQ(women.VoiceNumbers(), (std::vector<std::string>{"20", "10", "30", "10"}));
  for (int r = 0; r <= 3; ++r) EXPECT_TRUE(women.state().voices.FemaleVoiceUsed[r]) << r;

  SeatedTable men;
  men.random->values = {0.0, 0.0, 0.0, 0.0, 0.0};  // every draw 0 first
  men.Profiles({1, 1, 1, 1});
  EXPECT_EQ(men.VoiceNumbers(), (std::vector<std::string>{"10", "30", "10", "30"}));
  EXPECT_EQ(men.state().voices.MaleVoiceUsed[4], false);
}

// A player whose sex is neither 0 nor 1 keeps the voice strings of the packet and uses no
// draw.
TEST(SeatWindStep, AnOtherSexKeepsThePacketsVoice) {
  SeatedTable t;
  t.random->values = {0.0, 0.0, 0.0, 0.0};
  t.Profiles({2, 1, 2, 2});
  TableState& s = t.state();
  // Own seat (index 1, sex 1) draws; the others keep "27"/"99".
  EXPECT_EQ(t.VoiceNumbers(), (std::vector<std::string>{"10", "99", "99", "99"}));
  EXPECT_EQ(s.pinfo[1].voiceLang, "27");
  EXPECT_EQ(s.pinfo[1].voiceSex, 3);
  EXPECT_EQ(s.voices.SavedVoiceNo[1], "99");
  EXPECT_EQ(t.random->calls, 2);  // the seat wind and one voice
}

// A duplicate newcomer that raised the count to 4 ends before the step: the next frame
// raises it to 5, and the step does not run for this group.
TEST(SeatWindStep, ACountThatPassesFourWithoutTheStepSkipsIt) {
  DispatchTable t;
  TableState& s = t.state();
  s.custom[0].seat = 1;
  s.custom[1].userName = "bob";
  t->ui.Nid(1).Caption = "[] bob";
  s.seating.PlayerCount = 1;
  s.seating.WindPickPending = -1;
  s.seating.SeatPacketCount = 3;
  t.Dispatch(Profile{.seat = 0, .account = "bob"}.ToFrame());  // shown already: ends early
  EXPECT_EQ(s.seating.SeatPacketCount, 4);
  t.Dispatch(Profile{.seat = 8, .account = "bob"}.ToFrame());
  EXPECT_EQ(s.seating.SeatPacketCount, 5);
  EXPECT_EQ(s.seating.WindPickPending, -1);
  EXPECT_TRUE(t.random->seeds.empty());
  EXPECT_FALSE(t->ui.ZhiNan.Visible);
}

}  // namespace
}  // namespace varlemo
