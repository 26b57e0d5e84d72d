#pragma once

#include <memory>
#include <string>

#include "platform/sound.h"

namespace varlemo::qt {

// The sound device on Qt Multimedia: each buffer is one sound effect, so buffers overlap
// and the client decides which cut which.
class QtSoundDevice : public SoundDevice {
 public:
  // Throws ClientError when the machine has no audio output.
  QtSoundDevice();
  std::unique_ptr<SoundBuffer> CreateBuffer(const std::string& wavePath) override;
};

// True when the file starts like a RIFF WAVE file.
bool LooksLikeWave(const std::string& path);

}  // namespace varlemo::qt
