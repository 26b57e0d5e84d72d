/*
 * Drives the hand-start animations on a laid-out headless table with a scripted random source.
 * PickSeatWind turns one of four tiles, ShowCompass points the compass at the own seat, BuildWall
 * shows all 144 tiles and clears the hand lists, and RollDice tumbles two dice. Time is the
 * platform loop's, so tests post events and measure elapsed loop time to tell pauses that block
 * from steps that pump events. Sounds are checked by file name through PlayedSounds after
 * SoundOnWithoutMusic.
 */
#include <gtest/gtest.h>

#include <utility>

#include "core/hand_animations.h"
#include "core/seat_reset.h"
#include "core/table_reset.h"
#include "laid_out_table.h"
#include "link/lobby_window.h"

namespace varlemo {
namespace {

using testing::kReducedScale;
using testing::LaidOutTable;
using testing::PlayedSounds;
using testing::ScriptedRandom;
using testing::SoundOnWithoutMusic;

// A table reset for a new hand, with a scripted random source.
struct HandTable : LaidOutTable {
  // After the move the client owns the source; random keeps a non-owning pointer so that tests can
  // script values and read the recorded seeds.
  explicit HandTable(float scale = 1.0f) : LaidOutTable(scale) {
    auto source = std::make_unique<ScriptedRandom>();
    random = source.get();
    client->random = std::move(source);
    ResetHand(*client);
    ResetTable(*client);
    ResetSeats(*client);
  }
  double Now() { return platform.Loop().Now(); }
  ScriptedRandom* random;
};

// Face f is shown by resource 201 + f, so the expected resources below are written as
// kTileResource plus a face.
constexpr int kTileResource = 201;  // resource of tile face 0

TEST(PickSeatWind, TurnsOneMiddleTileToTheOwnWind) {
  struct Case {
    uint8_t ownIndex;
    int turned;
    int face;
  };
  // Rnd returns turned / 4 + 0.1, e.g. 0.6 for turned 2, which turns tile 2; the turned tile shows
  // face 147 - ownIndex and the others face 7.
  for (Case c : {Case{0, 2, 147}, Case{1, 0, 146}, Case{2, 3, 145}, Case{3, 1, 144}}) {
    HandTable t;
    t.random->values = {c.turned / 4.0 + 0.1};
    // The half-second pauses block: nothing runs until the pick is over.
    bool ranDuringPause = false;
    t.platform.Loop().PostAt(t.Now() + 0.1, [&] { ranDuringPause = true; });
    const double start = t.Now();
    PickSeatWind(*t, c.ownIndex);
    EXPECT_FALSE(ranDuringPause);
    // The two half-second pauses add up to 1.0 s of loop time.
    EXPECT_DOUBLE_EQ(t.Now() - start, 1.0);
    EXPECT_EQ(t.random->seeds.size(), 1u);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(t.TileResource(i), kTileResource + (i == c.turned ? c.face : 7)) << i;
      // The pick ends with all four tiles hidden but left in place.
      EXPECT_FALSE(t.Tile(i).Visible) << i;
      EXPECT_DOUBLE_EQ(t.Tile(i).Left, 440 + 36 * i) << i;
      EXPECT_DOUBLE_EQ(t.Tile(i).Top, 334) << i;
    }
  }
}

TEST(PickSeatWind, CentredOnTheSmallTableAndHeardOnlyWithSoundOn) {
  HandTable t(kReducedScale);
  SoundOnWithoutMusic(t);
  PickSeatWind(*t, 0);
  // Centred on the 800 x 600 table with the 28 x 39 tiles of that scale.
  EXPECT_DOUBLE_EQ(t.Tile(0).Left, 344);
  // 344 = (800 − 4 × 28) / 2; the same centring at full scale gives (1024 − 4 × 36) / 2 = 440, as
  // in the test above.
  EXPECT_DOUBLE_EQ(t.Tile(3).Left, 344 + 3 * 28);
  EXPECT_DOUBLE_EQ(t.Tile(0).Top, 261);
  EXPECT_DOUBLE_EQ(t.Tile(0).Width, 28);
  EXPECT_EQ(PlayedSounds(t), (std::vector<std::string>{"qupai.wav"}));

  // Sound was never switched on for this table, so no effect plays.
  HandTable quiet;
  PickSeatWind(*quiet, 0);
  EXPECT_TRUE(PlayedSounds(quiet).empty());
}

TEST(ShowCompass, TurnsToTheOwnSeatAndAlwaysShows) {
  struct Case {
    uint8_t seatBefore, seatAfter;
    int picture;
  };
  // A seat bit with no compass picture leaves the old picture; the compass still shows.
  for (Case c : {Case{0, 1, 126}, Case{1, 1, 126}, Case{2, 2, 127}, Case{4, 4, 128},
                 Case{8, 8, 129}, Case{0x80, 0x80, 128}}) {
    HandTable t;
    // Picture 128 is loaded first so that the 0x80 case, which has no compass picture, can be seen
    // to keep it.
    LoadResPicture(*t.store, t->ui.ZhiNan, 128);
    t.state().custom[0].seat = c.seatBefore;
    ShowCompass(*t);
    // A seat of 0 becomes 1 before the picture is chosen; every other value stays as it was.
    EXPECT_EQ(t.state().custom[0].seat, c.seatAfter);
    EXPECT_EQ(t->ui.ZhiNan.picture.resourceId, c.picture) << int(c.seatBefore);
    EXPECT_TRUE(t->ui.ZhiNan.Visible);
  }
}

// Puts a nonzero value into each list and counter that BuildWall clears, so that one sum per group
// shows whether all were cleared.
void FillHandLists(TableState& s) {
  s.hand.HiddenGangImages[15] = s.hand.HiddenGangTiles[3] = 9;
  s.hand.HiddenGangPos[0] = 2;
  s.hand.HiddenGangCount = 4;
  s.results.TallyCount = 3;
  s.hand.WallRevealTiles[4] = s.hand.WallRevealImages[0] = 7;
  s.hand.WallRevealCount = 2;
  s.hand.OwnFlowerPending = s.hand.DrawCount = 5;
  for (long pos = 0; pos <= 3; ++pos) {
    s.custom[pos].flowerCount = 3;
    s.hand.FlowerPending[pos] = 1;
  }
  s.claim.ChiLockPending = s.claim.HandLocked = -1;
}

TEST(BuildWall, BuildsEverySideColumnByColumnAndTellsTheLobbyOnce) {
  HandTable t;
  t.state().login.LobbyCaption = "Quenzhall";
  headless::ForeignWindow& lobby = t.platform.Lobby().AddWindow("Quenzhall");
  SoundOnWithoutMusic(t);
  FillHandLists(t.state());
  int visibleMidway = -1;
  // Counts visible tiles 15 ms into the build; it can only run while BuildWall is still working,
  // and the bounds below allow any count from 13 to 143.
  t.platform.Loop().PostAt(t.Now() + 0.015, [&] {
    visibleMidway = 0;
    for (long i = 0; i <= 143; ++i) visibleMidway += t.Tile(i).Visible;
  });

  BuildWall(*t);

  // The short steps pump events: the wall was half built when the event ran.
  EXPECT_GT(visibleMidway, 12);
  EXPECT_LT(visibleMidway, 144);
  // Each side of 36 tiles ends on one face: 8, 44, 80 and 116 for tiles 0–35, 36–71, 72–107 and
  // 108–143.
  const int lyingBack[4] = {8, 44, 80, 116};
  for (long i = 0; i <= 143; ++i) {
    EXPECT_TRUE(t.Tile(i).Visible) << i;
    EXPECT_EQ(t.TileResource(i), kTileResource + lyingBack[i / 36]) << i;
  }
  // The lobby message is posted, not sent, so the loop must run briefly before the window receives
  // it.
  t.platform.Loop().RunFor(0.01);
  ASSERT_EQ(lobby.received.size(), 1u);
  EXPECT_EQ(lobby.received[0],
            (headless::ReceivedMessage{MessageDelivery::Posted, {LM_HANDSTART, 0, 0}}));
  EXPECT_NE(t.state().login.LobbyHwnd, 0);
  EXPECT_EQ(PlayedSounds(t), (std::vector<std::string>{"xipai.wav"}));

  const TableState& s = t.state();
  EXPECT_EQ(s.hand.HiddenGangImages[15] + s.hand.HiddenGangTiles[3] + s.hand.HiddenGangPos[0], 0);
  EXPECT_EQ(s.hand.HiddenGangCount + s.results.TallyCount + s.hand.WallRevealCount, 0);
  EXPECT_EQ(s.hand.WallRevealTiles[4] + s.hand.WallRevealImages[0], 0);
  EXPECT_EQ(
      s.hand.OwnFlowerPending + s.hand.DrawCount + s.claim.ChiLockPending + s.claim.HandLocked, 0);
  for (long pos = 0; pos <= 3; ++pos) {
    EXPECT_EQ(s.custom[pos].flowerCount, 0) << pos;
    EXPECT_EQ(s.hand.FlowerPending[pos], pos == 0 ? 1 : 0) << pos;  // entry 0 is not the wall's
  }
}

TEST(BuildWall, WithoutALobbyWindowStillBuildsAndClears) {
  HandTable t;
  t.state().login.LobbyCaption = "Quenzhall";
  // A stale handle of 12 with no lobby window present is reset to 0, and the wall is still built.
  t.state().login.LobbyHwnd = 12;
  FillHandLists(t.state());
  BuildWall(*t);
  EXPECT_TRUE(t.Tile(143).Visible);
  EXPECT_EQ(t.state().login.LobbyHwnd, 0);
  EXPECT_EQ(t.state().hand.DrawCount, 0);
}

TEST(BuildWall, AFailureEndsTheProgram) {
  // BuildWall then cannot finish; it throws ProgramEnded and sets exit status 1.
  testing::TestClient t(false);  // no tile images grown
  EXPECT_THROW(BuildWall(*t), ProgramEnded);
  EXPECT_EQ(t.platform.exitStatus, 1);
}

// What the two dice showed while visible, one entry per change.
struct DiceFilm {
  std::vector<std::pair<int, int>> frames;
  std::vector<std::pair<int, int>> Faces() const {  // the six faces are 161..166
    std::vector<std::pair<int, int>> out;
    // Frames at or below 166 on both dice are faces; the other frames are tumbling pictures.
    for (auto f : frames)
      if (f.first <= 166 && f.second <= 166) out.push_back(f);
    return out;
  }
  // Counts the frames between the face pair before roll number roll and that roll's own face pair:
  // frames T T F T T T F give 2 for roll 0 and 3 for roll 1, and -1 when the film has fewer rolls.
  int TumblingBetweenFaces(int roll) const {
    int count = 0, rollsSeen = 0;
    for (auto f : frames) {
      if (f.first <= 166 && f.second <= 166) {
        if (rollsSeen++ == roll) return count;
        count = 0;
      } else {
        ++count;
      }
    }
    return -1;
  }
};

// Runs RollDice with a scripted roll length per roll (Rnd for the step count) and
// tumbling frames that differ from step to step, filming the dice every millisecond.
DiceFilm Roll(HandTable& t, Checked<int16_t, 0, 11>& dice, double firstLength,
              double secondLength) {
  for (double length : {firstLength, secondLength}) {
    t.random->values.push_back(length);
    // The script holds exactly what the two rolls use: one length value, then two values per step
    // for 21 + floor(length × 5) steps, e.g. 25 steps for 0.99 and 23 for 0.5.
    const int steps = 21 + static_cast<int>(length * 5);
    // (k % 10 + 0.5) / 10 cycles through 0.05 … 0.95, so consecutive steps draw different values
    // and each tumbling frame differs from the one before it, letting the film record every step.
    for (int k = 0; k < 2 * steps; ++k) t.random->values.push_back((k % 10 + 0.5) / 10);
  }
  DiceFilm film;
  // The camera fires every millisecond of loop time while RollDice pumps events, and it keeps a
  // frame only when both dice are visible and the pair has changed.
  auto camera = t.platform.Loop().CreateTimer();
  camera->onTimer = [&] {
    const Control& a = t->ui.Sai_Image(0);
    const Control& b = t->ui.Sai_Image(1);
    if (!a.Visible || !b.Visible) return;
    const std::pair<int, int> now{a.picture.resourceId, b.picture.resourceId};
    if (film.frames.empty() || film.frames.back() != now) film.frames.push_back(now);
  };
  camera->SetInterval(1);
  camera->SetEnabled(true);
  RollDice(*t, 2, dice);
  return film;
}

TEST(RollDice, EndsEachRollOnItsFacesAndFixesZerosInTheCallersList) {
  struct Case {
    std::vector<int16_t> in;
    std::pair<int, int> first, second;
    std::vector<int16_t> after;
  };
  // Values outside 1..6 show the nearest face; only a 0 is written back.
  const Case cases[] = {
      {{0, 3, 5, 0}, {1, 3}, {5, 1}, {1, 3, 5, 1}},
      {{6, 6, 2, 4}, {6, 6}, {2, 4}, {6, 6, 2, 4}},
      {{9, -2, 17, 0}, {6, 1}, {6, 1}, {9, -2, 17, 1}},
  };
  for (const Case& c : cases) {
    HandTable t;
    Checked<int16_t, 0, 11> dice;
    // Slot 4 holds 33 to show that RollDice touches only the first four entries.
    for (long i = 0; i < 4; ++i) dice[i] = c.in[static_cast<size_t>(i)];
    dice[4] = 33;
    // Lengths of 0.0 give the shortest rolls. In the third case, 9 and -2 show faces 6 and 1 yet
    // stay 9 and -2 in dice, while the 0 in slot 3 becomes 1.
    const DiceFilm film = Roll(t, dice, 0.0, 0.0);
    const std::vector<std::pair<int, int>> faces = {{160 + c.first.first, 160 + c.first.second},
                                                    {160 + c.second.first, 160 + c.second.second}};
    EXPECT_EQ(film.Faces(), faces) << c.in[0] << "," << c.in[1];
    for (long i = 0; i < 4; ++i) EXPECT_EQ(dice[i], c.after[static_cast<size_t>(i)]) << i;
    EXPECT_EQ(dice[4], 33);
    EXPECT_FALSE(t->ui.Sai_Image(0).Visible || t->ui.Sai_Image(1).Visible);
  }
}

TEST(RollDice, EachRollTumblesTwentyOneToTwentyFiveSteps) {
  struct Case {
    double length;
    int tumbling;  // steps before the last, which ends on the faces
  };
  for (auto [first, second] :
       {std::pair{Case{0.0, 20}, Case{0.99, 24}}, std::pair{Case{0.5, 22}, Case{0.2, 21}}}) {
    HandTable t;
    Checked<int16_t, 0, 11> dice;
    dice[0] = dice[1] = dice[2] = dice[3] = 2;
    const double start = t.Now();
    const DiceFilm film = Roll(t, dice, first.length, second.length);
    EXPECT_EQ(film.TumblingBetweenFaces(0), first.tumbling);
    EXPECT_EQ(film.TumblingBetweenFaces(1), second.tumbling);
    // All dice are 2, so the only face frame is (162, 162); every other frame must show pictures
    // numbered 167 or higher.
    for (auto f : film.frames)
      if (f != std::pair{162, 162}) {
        EXPECT_TRUE(f.first >= 167 && f.second >= 167);
      }
    // Seeded once: the second roll goes on with the same sequence.
    EXPECT_EQ(t.random->seeds.size(), 1u);
    EXPECT_TRUE(t.random->values.empty());
    EXPECT_GE(t.Now() - start, 3 * 0.6);  // three blocking pauses
  }
}

TEST(RollDice, PlacesTheDiceAndRattlesTwice) {
  HandTable t(kReducedScale);
  SoundOnWithoutMusic(t);
  t->ui.Label3.Caption = "dealer";
  Checked<int16_t, 0, 11> dice;
  RollDice(*t, 0, dice);
  // 312.5, 437.5 and 221.875 are 400, 560 and 284 times 0.78125.
  EXPECT_DOUBLE_EQ(t->ui.Sai_Image(0).Left, 312.5);
  EXPECT_DOUBLE_EQ(t->ui.Sai_Image(1).Left, 437.5);
  EXPECT_DOUBLE_EQ(t->ui.Sai_Image(1).Top, 221.875);
  EXPECT_EQ(t->ui.Label3.Caption, "");
  EXPECT_EQ(PlayedSounds(t), (std::vector<std::string>{"zhise.wav", "zhise.wav"}));
}

}  // namespace
}  // namespace varlemo
