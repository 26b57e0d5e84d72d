/*
 * Tests ShowDiscard. A tile of 0 only clears the tile on offer. An own discard records the tile
 * with LastDiscardPos 0, waits 0.05 s and plays the tile's voice. Another seat's discard turns
 * that seat's last standing tile into the lying discard in the middle, sets its face and stacking,
 * and lowers its concealed count. The voice then cuts the discard sound. A slot below 0 restores
 * the lobby and ends the program.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/table_scale.h"
#include "play/discard_display.h"
#include "play_table.h"

namespace varlemo {
namespace {

using testing::EndsProgram;
using testing::PlayedSounds;
using testing::PlayTable;
using testing::SoundOnWithoutMusic;

// A table whose other seats each hold thirteen standing backs in slots 4..16 (images
// 20 v + slot).
struct DiscardTable : PlayTable {
  // Each other seat gets images 20 × v + slot at the standing size stored for that seat. For
  // example, the opposite seat's slot 16 is image 56.
  explicit DiscardTable(float scale = 1.0f) : PlayTable(scale) {
    for (long v = 1; v <= 3; ++v) {
      Seat(v).handCount = 13;
      for (long slot = 4; slot < 17; ++slot) {
        const auto image = static_cast<int16_t>(20 * v + slot);
        Seat(v).mj[slot] = {TypHand, 0, image};
        Tile(image).Move(100, 100, StoredX(state(), kStandingTiles[v].width),
                         StoredY(state(), kStandingTiles[v].height));
      }
    }
  }
};

TEST(ShowDiscard, NoTileOnlyClearsTheTileOnOffer) {
  DiscardTable t;
  SoundOnWithoutMusic(t);
  t.Hand().LastDiscardTile = 0x45;
  t.Hand().LastDiscardPos = 2;
  const double start = t.Now();
  // A tile of 0 clears LastDiscardTile but keeps LastDiscardPos, adds no pause and plays nothing.
  ShowDiscard(*t, t.Bit(1), 0);
  EXPECT_EQ(t.Hand().LastDiscardTile, 0);
  EXPECT_EQ(t.Hand().LastDiscardPos, 2);
  EXPECT_EQ(t.Now(), start);
  EXPECT_TRUE(PlayedSounds(t).empty());
  EXPECT_EQ(t.Seat(1).handCount, 13);
}

TEST(ShowDiscard, OwnDiscardIsSpokenAndOfferedOnly) {
  for (bool soundOn : {true, false}) {
    DiscardTable t;
    if (soundOn) SoundOnWithoutMusic(t);
    t.Hand().LastDiscardImage = 90;
    t.Hand().LastDiscardPos = 3;
    const HandState hand = t.Hand();
    const SeatHand own = t.Seat(0);
    const double start = t.Now();
    // The own discard changes neither the seat's hand nor the lying sizes, and LastDiscardImage
    // stays at 90.
    ShowDiscard(*t, t.Bit(0), 0x45);
    EXPECT_DOUBLE_EQ(t.Now() - start, 0.05);
    EXPECT_EQ(t.Hand().LastDiscardTile, 0x45);
    EXPECT_EQ(t.Hand().LastDiscardPos, 0);
    EXPECT_EQ(t.Hand().LastDiscardImage, 90);
    EXPECT_EQ(t.Hand().TileWidth.Raw(), hand.TileWidth.Raw());
    EXPECT_EQ(t.Hand().TileHeight.Raw(), hand.TileHeight.Raw());
    EXPECT_EQ(t.Seat(0), own);
    EXPECT_EQ(PlayedSounds(t),
              soundOn ? std::vector<std::string>{"v00101385.wav"} : std::vector<std::string>{});
  }
}

TEST(ShowDiscard, AnotherSeatsLastTileLiesInTheMiddleAsTheDiscard) {
  struct Case {
    const char* name;
    float scale;
    long v;
    int16_t tile;
    long face;
    int width, height;
    bool inFront;
    std::string voice;  // empty: none is played
  };
  const Case cases[] = {
      {"left, 5 of characters", 1, 1, 0x45, 58, 48, 35, true, "v00101385.wav"},
      {"opposite, 7 of dots", 1, 2, 0x87, 2 * 36 + 27 + 6, 30, 36, true, "v00101347.wav"},
      {"right lies behind", 1, 3, 0x21, 3 * 36 + 9, 48, 35, false, "v00101321.wav"},
      {"opposite at the small scale", 0.78125f, 2, 0x15, 2 * 36 + 4, 23, 28, true, "v00101315.wav"},
      {"opposite flower 3", 1, 2, 0x03, 200, 30, 36, true, ""},
  };
  for (const Case& c : cases) {
    DiscardTable t(c.scale);
    SoundOnWithoutMusic(t);
    // Only the discard sound and these four voices exist as files.
    t.platform.sound.everyFileExists = false;
    t.platform.sound.files = {t->sound.SoundFiles[SndDiscard], t->sound.VoiceDir + "v00101385.wav",
                              t->sound.VoiceDir + "v00101347.wav",
                              t->sound.VoiceDir + "v00101321.wav",
                              t->sound.VoiceDir + "v00101315.wav"};
    // Starts the discard sound first, as the dispatcher would before ShowDiscard runs.
    PlayWave(*t, t->sound.SoundFiles[SndDiscard], 0);  // the dispatcher's discard sound
    // The last of thirteen standing slots is 4 + 12 = 16, so for the left seat the image is 20 +
    // 16 = 36.
    const int16_t image = static_cast<int16_t>(20 * c.v + 16);
    Control& tile = t.Tile(image);
    const double oldWidth = tile.Width, oldHeight = tile.Height;
    ShowDiscard(*t, t.Bit(c.v), c.tile);

    EXPECT_EQ(t.Hand().LastDiscardImage, image) << c.name;
    EXPECT_EQ(t.Hand().LastDiscardTile, c.tile);
    EXPECT_EQ(t.Hand().LastDiscardPos, c.v);
    EXPECT_EQ(t.Face(image), c.face) << c.name;
    EXPECT_TRUE(tile.Visible);
    // Centred on the table by its size as a standing tile, then given the lying size.
    const double tableWidth = c.scale < 1 ? 800 : 1024, tableHeight = c.scale < 1 ? 600 : 768;
    // The tile is centred using its standing size, read before the call; only afterwards does it
    // take the lying size.
    EXPECT_DOUBLE_EQ(tile.Left, (tableWidth - oldWidth) / 2) << c.name;
    EXPECT_DOUBLE_EQ(tile.Top, (tableHeight - oldHeight) / 2) << c.name;
    EXPECT_EQ(tile.Width, c.width) << c.name;
    EXPECT_EQ(tile.Height, c.height) << c.name;
    // The seat's lying width is also kept in TileWidth.
    EXPECT_EQ(t.Hand().TileWidth[c.v], c.width);
    const auto& order = t->ui.Pic1.Children();
    // The right seat's discard goes to the back of Pic1; every other seat's goes to the front.
    EXPECT_EQ(c.inFront ? order.back() : order.front(), &tile) << c.name;
    EXPECT_EQ(t.Seat(c.v).handCount, 12) << c.name;
    // The count drops from 13 to 12 but slot 16 still names the image.
    EXPECT_EQ(t.Seat(c.v).mj[16].ind, image) << "the slot is left as it was";
    // The voice cuts the discard sound; a flower has no spoken call and leaves silence.
    std::vector<std::string> played{"dapai.wav"};
    if (!c.voice.empty()) played.push_back(c.voice);
    EXPECT_EQ(PlayedSounds(t), played) << c.name;
    EXPECT_EQ(t.platform.sound.Playing().size(), c.voice.empty() ? 0u : 1u) << c.name;
  }
}

TEST(ShowDiscard, FailureBringsTheLobbyBackAndEnds) {
  DiscardTable t;
  // handStart 0 with handCount 0 puts the last concealed slot at 0 + 0 − 1 = −1.
  t.Seat(2).handStart = 0;
  t.Seat(2).handCount = 0;  // no concealed tile: slot -1
  EXPECT_TRUE(EndsProgram([&] { ShowDiscard(*t, t.Bit(2), 0x45); }));
  EXPECT_TRUE(t.LobbyRestored());
  EXPECT_EQ(t.platform.exitStatus, 1);
}

}  // namespace
}  // namespace varlemo
