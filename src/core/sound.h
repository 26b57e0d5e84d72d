#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/client_error.h"
#include "platform/sound.h"

namespace varlemo {

class Client;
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

void InitSoundPaths(Client& client);
void InitDirectSound(Client& client, Form& form);
void PlayWave(Client& client, const std::string& file, int16_t looping);
void StopWave(Client& client);
void SetWaveVolume(Client& client, long v);
void PlaySeatVoice(Client& client, const std::string& file, long pos);
void StopMusic(Client& client);
// The start-up order: switches on, paths, device, then the background loop.
void StartSound(Client& client, Form& tableWindow);

}  // namespace varlemo
