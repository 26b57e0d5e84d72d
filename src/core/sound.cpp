#include "core/sound.h"

#include <string>

#include "core/client.h"

namespace varlemo {

// No sound engine is wired in yet: what would play goes to the operator's log.
void PlayWave(Client& client, int16_t id, bool looping) {
  client.platform.Log("sound: PlayWave " + std::to_string(id) + (looping ? " looping" : ""));
}

void SetWaveVolume(Client& client, long volume) {
  client.platform.Log("sound: SetWaveVolume " + std::to_string(volume));
}

}  // namespace varlemo
