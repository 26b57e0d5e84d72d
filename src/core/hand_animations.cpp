#include "core/hand_animations.h"

#include <algorithm>

#include "core/event_waits.h"
#include "core/lobby.h"
#include "core/lobby_exit.h"
#include "core/sound.h"
#include "core/table_core.h"
#include "core/table_scale.h"
#include "core/tile_geometry.h"
#include "core/tiles.h"
#include "core/utilities.h"

namespace varlemo {
namespace {

// The wind tiles are honours 1..4, East to North; seat index 0 is North, 1 West, 2 South,
// 3 East.
constexpr long kNorthWind = 4;
constexpr long kFirstTumblingFrame = 6;
constexpr int kTumblingFrames = 10;

void PlayIfSoundOn(TableCore& client, int16_t id) {
  if (client.sound.SoundOn == kTrue) PlayWave(client, client.sound.SoundFiles[id], 0);
}

void ClearHandLists(TableState& s) {
  s.hand.HiddenGangImages.Fill(0);
  s.hand.HiddenGangTiles.Fill(0);
  s.hand.HiddenGangPos.Fill(0);
  s.hand.HiddenGangCount = 0;
  s.results.TallyCount = 0;
  s.hand.WallRevealTiles.Fill(0);
  s.hand.WallRevealImages.Fill(0);
  s.hand.WallRevealCount = 0;
  s.hand.OwnFlowerPending = 0;
  s.hand.DrawCount = 0;
  for (long pos = 0; pos <= 3; ++pos) s.custom[pos].flowerCount = 0;
  for (long pos = 1; pos <= 3; ++pos) s.hand.FlowerPending[pos] = 0;
  s.claim.ChiLockPending = 0;
  s.claim.HandLocked = 0;
}

// The dice store holds the six faces first. A value the server should never send shows
// the nearest face rather than a tumbling frame or a missing picture.
long DieFace(int16_t value) {
  return std::clamp<long>(value, 1, 6) - 1;
}

// One roll: 21 to 25 steps of random tumbling frames on both dice, the last step ending
// on the two faces; each step pumps events for a moment.
void RollOnce(TableCore& client, int16_t first, int16_t second) {
  TableControls& ui = client.ui;
  RandomSource& random = *client.random;
  const int steps = 20 + RandomBelow(random, 5);
  for (int step = 0; step <= steps; ++step) {
    for (long die = 0; die <= 1; ++die)
      ui.Sai_Image(die).picture =
          ui.SZ_Image(kFirstTumblingFrame + RandomBelow(random, kTumblingFrames)).picture;
    if (step == steps) {
      ui.Sai_Image(0).picture = ui.SZ_Image(DieFace(first)).picture;
      ui.Sai_Image(1).picture = ui.SZ_Image(DieFace(second)).picture;
    }
    WaitSeconds(client, 0.002f);
  }
}

void ShowDice(TableCore& client, bool visible) {
  client.ui.Sai_Image(0).Visible = visible;
  client.ui.Sai_Image(1).Visible = visible;
}

}  // namespace

void PickSeatWind(TableCore& client, uint8_t ownIndex) {
  TableState& s = client.state;
  TableControls& ui = client.ui;
  PlayIfSoundOn(client, SndDeal);
  const double tableWidth = ui.Pic1.Width / kTwipsPerPixel;
  const double tableHeight = ui.Pic1.Height / kTwipsPerPixel;
  const double x0 = tableWidth / 2 - 2 * s.hand.TileWidth[0];
  const double y = tableHeight / 2 - s.hand.TileHeight[0];
  for (long i = 0; i <= 3; ++i) {
    ui.MJ_Image(i).Move(x0 + i * s.hand.TileWidth[0], y, s.hand.TileWidth[0], s.hand.TileHeight[0]);
    ShowTilePicture(client, static_cast<int16_t>(i), static_cast<int16_t>(StandingBackFace(0)));
    ui.MJ_Image(i).Visible = true;
  }
  SleepSeconds(client.Loop(), 0.5f);
  client.random->Randomize(client.Loop().TimeOfDaySeconds());
  const int turned = RandomBelow(*client.random, 4);
  constexpr long kOwnStandingView = 4;
  ShowTilePicture(client, static_cast<int16_t>(turned),
                  static_cast<int16_t>(TileFace(kOwnStandingView, 0, kNorthWind - ownIndex)));
  SleepSeconds(client.Loop(), 0.5f);
  for (long i = 0; i <= 3; ++i) ui.MJ_Image(i).Visible = false;
}

void ShowCompass(TableCore& client) {
  SeatHand& own = client.state.custom[0];
  if (own.seat == 0) own.seat = 1;
  try {
    const std::string& id = client.images.ResCompass[BitToIndex(own.seat)];
    LoadResPicture(client.pictures, client.ui.ZhiNan, ResId(id));
  } catch (const ClientError&) {
    // The compass keeps its previous picture.
  }
  client.ui.ZhiNan.Visible = true;
}

void BuildWall(TableCore& client) {
  try {
    TableControls& ui = client.ui;
    TableState& s = client.state;
    PlayIfSoundOn(client, SndShuffle);
    // The first column of each side loads its lying back; the others copy it.
    for (long side = 0; side <= 3; ++side)
      for (long row = 2; row >= 0; --row)
        ShowTilePicture(client, static_cast<int16_t>(WallPos(side, 0, row)),
                        static_cast<int16_t>(LyingBackFace(side)));
    for (long column = 1; column < kWallColumns; ++column) {
      for (long side = 0; side <= 3; ++side)
        for (long row = 2; row >= 0; --row) {
          Control& tile = ui.MJ_Image(WallPos(side, column, row));
          tile.picture = ui.MJ_Image(WallPos(side, 0, row)).picture;
          tile.Visible = true;
        }
      WaitSeconds(client, 0.01f);
    }
    s.login.LobbyHwnd = FindLobbyWindow(client);
    PostLobbyMessage(client, LM_HANDSTART);
    ClearHandLists(s);
  } catch (const ClientError& e) {
    RestoreLobbyAndEnd(client, std::string("BuildWall: ") + e.what());
  }
}

// The dealer does not change the animation: both rolls always run.
void RollDice(TableCore& client, int16_t /*dealerPos*/, Checked<int16_t, 0, 11>& dice) {
  TableState& s = client.state;
  TableControls& ui = client.ui;
  ui.Label3.Caption.clear();
  PlayIfSoundOn(client, SndDice);
  for (long i = 0; i <= 1; ++i)
    if (dice[i] == 0) dice[i] = 1;
  ui.Sai_Image(0).Move(ScaledX(s, 400), ScaledY(s, 284));
  ui.Sai_Image(1).Move(ScaledX(s, 560), ScaledY(s, 284));
  ShowDice(client, true);
  // Seeded once: the second roll goes on with the same sequence.
  client.random->Randomize(client.Loop().TimeOfDaySeconds());
  RollOnce(client, dice[0], dice[1]);
  SleepSeconds(client.Loop(), 0.6f);
  ShowDice(client, false);

  SleepSeconds(client.Loop(), 0.6f);
  PlayIfSoundOn(client, SndDice);
  ShowDice(client, true);
  for (long i = 2; i <= 3; ++i)
    if (dice[i] == 0) dice[i] = 1;
  RollOnce(client, dice[2], dice[3]);
  SleepSeconds(client.Loop(), 0.6f);
  ShowDice(client, false);
}

}  // namespace varlemo
