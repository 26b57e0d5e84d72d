#pragma once

#include <cstdint>
#include <string>

namespace varlemo {

class Client;

// Effect sounds, index into SoundFiles.
enum SoundId : int16_t {
  SndMusic = 1,
  SndDiscard = 2,
  SndDeal = 3,
  SndShuffle = 4,
  SndDice = 5,
  SndAlert = 6,
};

// Plays a wave file on the one effect channel, cutting the sound before it.
void PlayWave(Client& client, const std::string& file, int16_t looping);
// Volume of the effect channel, 0..3000 (3000 is full volume).
void SetWaveVolume(Client& client, int32_t volume);
// Plays a voice file on the speaker's channel; an empty name only stops that channel.
void PlaySeatVoice(Client& client, const std::string& file, int16_t pos);

}  // namespace varlemo
