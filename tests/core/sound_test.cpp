/*
 * Tests the sound module against a recording device. StartSound builds file paths under the common
 * folder next to the program folder, starts the music in a loop and records the device events;
 * PlayWave and PlaySeatVoice play further files, and SetWaveVolume changes the volume. SoundOn
 * starts at -1 and is set to 0 when the device is missing or a stop or volume call fails, and
 * playing after that still does not throw. VoiceFile builds a voice path from a speaker profile
 * and a tail, and refuses values outside the allowed set.
 */
#include <gtest/gtest.h>

#include "core/sound.h"
#include "core/voice_file.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

using headless::SoundEvent;
using testing::TestClient;

struct SoundTest : ::testing::Test {
  // Every SoundTest starts with sound already started for a program in /game/bin.
  void SetUp() override {
    t.platform.programFolder = "/game/bin";
    StartSound(*t, t->ui.MainForm);
  }
  const std::string& File(int id) { return t->sound.SoundFiles[id]; }
  TestClient t;
};

TEST_F(SoundTest, StartUpLoopsTheMusicAtFullVolume) {
  EXPECT_EQ(File(SndMusic), "/game/bin/../common/music/majiang.wav");
  EXPECT_EQ(File(SndAlert), "/game/bin/../common/music/tishi.wav");
  EXPECT_EQ(t->sound.VoiceDir, "/game/bin/../common/mj/");
  EXPECT_EQ(t.platform.sound.Playing(), std::vector<std::string>{File(SndMusic)});
  const auto& events = t.platform.sound.events;
  ASSERT_EQ(events.size(), 3u);
  // Event 1 plays the music with value 1, which loops it, and event 2 sets the volume value to 0,
  // which is full volume.
  EXPECT_EQ(events[1], (SoundEvent{SoundEvent::Play, 0, File(SndMusic), 1}));
  EXPECT_EQ(events[2], (SoundEvent{SoundEvent::Volume, 0, File(SndMusic), 0}));
  EXPECT_EQ(t->sound.SoundOn, -1);
}

TEST_F(SoundTest, ADiscardCutsTheLoopingMusic) {
  PlayWave(*t, File(SndDiscard), 0);
  EXPECT_EQ(t.platform.sound.Playing(), std::vector<std::string>{File(SndDiscard)});
  EXPECT_EQ(t.platform.sound.events.back().value, 0);  // played once
}

// When no file is found nothing plays, yet the music was still stopped and SoundOn is kept; the
// volume call then has no buffer to change.
TEST_F(SoundTest, AMissingFileIsSilentButKeepsSoundOn) {
  t.platform.sound.everyFileExists = false;
  PlayWave(*t, "/nowhere.wav", 0);
  EXPECT_TRUE(t.platform.sound.Playing().empty());  // the music was cut all the same
  EXPECT_EQ(t->sound.SoundOn, -1);
  SetWaveVolume(*t, 3000);  // no buffer: nothing to do
  EXPECT_EQ(t->sound.SoundOn, -1);
}

// The accepted range is 0 to 3000, and outside it no event is recorded. 1000 gives -2000, so the
// device value is the argument minus 3000.
TEST_F(SoundTest, VolumesOutsideTheRangeChangeNothing) {
  const size_t before = t.platform.sound.events.size();
  SetWaveVolume(*t, 3001);
  SetWaveVolume(*t, -1);
  EXPECT_EQ(t.platform.sound.events.size(), before);
  SetWaveVolume(*t, 1000);
  EXPECT_EQ(t.platform.sound.events.back().value, -2000);
}

TEST_F(SoundTest, DeviceFailuresSwitchSoundOff) {
  struct Case {
    const char* what;
    std::function<void(TestClient&)> act;
  };
  const std::vector<Case> cases = {
      {"stop before a new sound", [](TestClient& c) { PlayWave(*c, "x.wav", 0); }},
      {"stop", [](TestClient& c) { StopWave(*c); }},
  };
  // Each failure runs on a fresh client, so SoundOn starts at -1.
  for (const Case& c : cases) {
    TestClient fresh;
    StartSound(*fresh, fresh->ui.MainForm);
    fresh.platform.sound.failStop = true;
    c.act(fresh);
    EXPECT_EQ(fresh->sound.SoundOn, 0) << c.what;
  }
  TestClient volume;
  StartSound(*volume, volume->ui.MainForm);
  volume.platform.sound.failVolume = true;
  SetWaveVolume(*volume, 3000);
  EXPECT_EQ(volume->sound.SoundOn, 0);

  TestClient noDevice;
  noDevice.platform.noSoundDevice = true;
  StartSound(*noDevice, noDevice->ui.MainForm);
  EXPECT_EQ(noDevice->sound.SoundOn, 0);
  EXPECT_NO_THROW(PlayWave(*noDevice, "x.wav", 0));
}

// Seat voices play alongside the discard sound and each other; a new voice on seat 1 stops a.wav,
// and seats 4 and -1 are out of range and record nothing.
TEST_F(SoundTest, SeatVoicesOverlapAcrossSeatsAndCutOnTheSameSeat) {
  PlayWave(*t, File(SndDiscard), 0);
  PlaySeatVoice(*t, "a.wav", 1);
  PlaySeatVoice(*t, "b.wav", 2);
  EXPECT_EQ(t.platform.sound.Playing(),
            (std::vector<std::string>{File(SndDiscard), "a.wav", "b.wav"}));
  EXPECT_EQ(t.platform.sound.events.back().value, -800);
  PlaySeatVoice(*t, "c.wav", 1);
  EXPECT_EQ(t.platform.sound.Playing(),
            (std::vector<std::string>{File(SndDiscard), "b.wav", "c.wav"}));
  const size_t before = t.platform.sound.events.size();
  PlaySeatVoice(*t, "d.wav", 4);
  PlaySeatVoice(*t, "d.wav", -1);
  EXPECT_EQ(t.platform.sound.events.size(), before);
}

TEST(VoiceFile, NamesFromTheSpeakersProfile) {
  struct Case {
    VoiceProfile who;
    std::string tail;
    std::optional<std::string> file;
  };
  // A path is the folder, then v, the two profile codes, the two profile numbers and the tail, so
  // the man's profile gives v0010 then 1 and 3 before the tail, as in v00101345.wav.
  const VoiceProfile man{"00", "10", 1, 3};
  const VoiceProfile woman{"27", "30", 0, 2};
  const std::vector<Case> cases = {
      {man, *DiscardTail(0x85), "d/v00101345.wav"},
      {woman, *DiscardTail(0x41), "d/v27300281.wav"},
      {man, *DiscardTail(0x17), "d/v00101317.wav"},
      {man, *DiscardTail(0x29), "d/v00101329.wav"},
      {woman, kTailHu, "d/v27300209.wav"},
      {man, PhraseTail(0), "d/v001013a1.wav"},
      // Only the allowed values make a path.
      {{"../", "10", 1, 3}, kTailChi, std::nullopt},
      {{"00", "1/", 1, 3}, kTailChi, std::nullopt},
      {{"01", "10", 1, 3}, kTailChi, std::nullopt},
      {{"00", "40", 1, 3}, kTailChi, std::nullopt},
      {man, "../x", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(VoiceFile("d/", c.who, c.tail), c.file) << c.tail;
  EXPECT_EQ(DiscardTail(0x03), std::nullopt);  // flowers are not called
  // 0x18 also gives no discard tail.
  EXPECT_EQ(DiscardTail(0x18), std::nullopt);
}

}  // namespace
}  // namespace varlemo
