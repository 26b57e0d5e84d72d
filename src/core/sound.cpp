/*
 * Runs the table's sounds: the file paths, the sound device, one effect buffer shared by the music
 * and the effects, and one buffer per seat for voice phrases. PrepareSound must come before
 * StartSoundDevice: it sets SoundOn to -1, and StartSoundDevice opens the device only while
 * SoundOn is still -1. A failure in the device turns SoundOn to 0, except while a new sound is
 * being made, where it only leaves the table silent.
 */
#include "core/sound.h"

#include "core/table_core.h"

namespace varlemo {
namespace {

// Indexed by SoundId minus 1: SndMusic (1) takes the first name and SndAlert (6) the last.
constexpr const char* kEffectFiles[] = {"majiang.wav", "dapai.wav", "qupai.wav",
                                        "xipai.wav",   "zhise.wav", "tishi.wav"};
constexpr long kSeatVoiceVolume = -800;

}  // namespace

void InitSoundPaths(TableCore& client) {
  SoundState& s = client.sound;
  const std::string folder = client.platform.ProgramFolder();
  for (int id = SndMusic; id <= SndAlert; ++id)
    s.SoundFiles[id] = folder + "/../common/music/" + kEffectFiles[id - 1];
  s.VoiceDir = folder + "/../common/mj/";
}

void InitDirectSound(TableCore& client, Form&) {
  try {
    // On failure SoundOn becomes 0 and device stays empty, so every later PlayWave and
    // PlaySeatVoice returns early.
    client.sound.device = client.platform.CreateSoundDevice();
  } catch (const ClientError& e) {
    client.platform.Log(std::string("sound off: ") + e.what());
    client.sound.SoundOn = 0;
  }
}

void PlayWave(TableCore& client, const std::string& file, int16_t looping) {
  SoundState& s = client.sound;
  try {
    // A failure while stopping the old sound turns sound off; the old buffer is dropped either
    // way.
    if (s.EffectBuffer) s.EffectBuffer->Stop();
    s.EffectBuffer.reset();
  } catch (const ClientError&) {
    s.EffectBuffer.reset();
    s.SoundOn = 0;
    return;
  }
  // From here on a failure only leaves the table silent.
  try {
    if (!s.device) return;
    s.EffectBuffer = s.device->CreateBuffer(file);
    if (!s.EffectBuffer) return;
    s.EffectBuffer->Play(looping != 0);
  } catch (const ClientError&) {
  }
}

void StopWave(TableCore& client) {
  SoundState& s = client.sound;
  try {
    if (!s.EffectBuffer) return;
    s.EffectBuffer->Stop();
    s.EffectBuffer->Rewind();
  } catch (const ClientError&) {
    s.SoundOn = 0;
  }
}

void SetWaveVolume(TableCore& client, long v) {
  SoundState& s = client.sound;
  // v runs from 0 to 3000 and maps to -3000..0: 3000 gives 0, 2200 gives -800; a value outside
  // that range, or no buffer, changes nothing.
  if (!s.EffectBuffer || v < 0 || v > 3000) return;
  try {
    s.EffectBuffer->SetVolume(v - 3000);
  } catch (const ClientError&) {
    s.SoundOn = 0;
  }
}

void PlaySeatVoice(TableCore& client, const std::string& file, long pos) {
  SoundState& s = client.sound;
  // A seat outside 0..3 is ignored.
  if (pos < 0 || pos > 3) return;
  try {
    auto& buffer = s.VoiceBuffers[pos];
    if (buffer) buffer->Stop();
    buffer.reset();
    // An empty name only stops the seat's phrase.
    if (!s.device || file.empty()) return;
    buffer = s.device->CreateBuffer(file);
    if (!buffer) return;
    buffer->Play(false);
    // The volume is set after Play starts, at the fixed -800 that SetWaveVolume would give for v =
    // 2200.
    buffer->SetVolume(kSeatVoiceVolume);
  } catch (const ClientError&) {
  }
}

void StopMusic(TableCore&) {
  // The music loops on the effect buffer; there is nothing else to stop.
}

void StartSound(TableCore& client, Form& tableWindow) {
  PrepareSound(client);
  StartSoundDevice(client, tableWindow);
}

void PrepareSound(TableCore& client) {
  SoundState& s = client.sound;
  s.MusicOn = s.SystemSoundOn = s.SoundOn = -1;
  InitSoundPaths(client);
}

void StartSoundDevice(TableCore& client, Form& tableWindow) {
  SoundState& s = client.sound;
  // Runs at most once: after a failed InitDirectSound SoundOn is 0, and without PrepareSound it
  // keeps SoundState's default of 0, so the device never opens.
  if (s.SoundOn != -1) return;
  InitDirectSound(client, tableWindow);
  StopWave(client);
  // The looping argument -1 is nonzero, so the music loops.
  PlayWave(client, s.SoundFiles[SndMusic], -1);
  SetWaveVolume(client, 3000);
}

}  // namespace varlemo
