#pragma once

#include <cstdint>

namespace varlemo {

class Client;

// Effect sounds by id.
enum SoundId : int16_t {
  SndMusic = 1,
  SndDiscard = 2,
  SndDeal = 3,
  SndShuffle = 4,
  SndDice = 5,
  SndAlert = 6,
};

// Plays an effect sound once (looping for the music), cutting the sound before it.
void PlayWave(Client& client, int16_t id, bool looping = false);
// Sets the volume of the effect buffer.
void SetWaveVolume(Client& client, long volume);

}  // namespace varlemo
