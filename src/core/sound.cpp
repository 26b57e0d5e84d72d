#include "core/sound.h"

#include "core/client.h"

namespace varlemo {

// The sound device is not part of the client yet: sounds go to the hooks.

void PlayWave(Client& client, const std::string& file, int16_t looping) {
  if (client.hooks.playWave) client.hooks.playWave(client, file, looping);
}

void SetWaveVolume(Client& client, int32_t volume) {
  if (client.hooks.setWaveVolume) client.hooks.setWaveVolume(client, volume);
}

void PlaySeatVoice(Client& client, const std::string& file, int16_t pos) {
  if (client.hooks.playSeatVoice) client.hooks.playSeatVoice(client, file, pos);
}

}  // namespace varlemo
