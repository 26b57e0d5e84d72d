#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/client_error.h"
#include "platform/sound.h"

namespace varlemo {

class TableCore;
class Form;

// Effect sounds by id.
enum SoundId : int {
  SndMusic = 1,
  SndDiscard = 2,
  SndDeal = 3,
  SndShuffle = 4,
  SndDice = 5,
  SndAlert = 6
};

// The sound switches, the file names and the sound objects. One effect buffer serves every
// effect and spoken call, so a new sound cuts the previous one; four buffers serve the
// seats' voice phrases.
struct SoundState {
  int16_t MusicOn = 0;
  int16_t SystemSoundOn = 0;
  int16_t SoundOn = 0;
  Checked<std::string, 0, 100> SoundFiles;
  std::string VoiceDir;
  std::unique_ptr<SoundDevice> device;
  std::unique_ptr<SoundBuffer> EffectBuffer;
  Checked<std::unique_ptr<SoundBuffer>, 0, 3> VoiceBuffers;
};

void InitSoundPaths(TableCore& client);
void InitDirectSound(TableCore& client, Form& form);
void PlayWave(TableCore& client, const std::string& file, int16_t looping);
void StopWave(TableCore& client);
void SetWaveVolume(TableCore& client, long v);
void PlaySeatVoice(TableCore& client, const std::string& file, long pos);
void StopMusic(TableCore& client);
// The start-up order: switches on, paths, device, then the background loop.
void StartSound(TableCore& client, Form& tableWindow);
// The two halves of it: the switches and paths, and the device with the background loop,
// which takes milliseconds and can wait until the table window shows.
void PrepareSound(TableCore& client);
void StartSoundDevice(TableCore& client, Form& tableWindow);

}  // namespace varlemo
