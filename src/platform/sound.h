#pragma once

#include <memory>
#include <string>

namespace varlemo {

// One playing sound made from a wave file. Volumes are hundredths of a decibel (0 full,
// negative quieter). Any operation may throw ClientError when the device fails.
class SoundBuffer {
 public:
  virtual ~SoundBuffer() = default;
  virtual void Play(bool looping) = 0;
  virtual void Stop() = 0;
  virtual void Rewind() = 0;
  virtual void SetVolume(long hundredthsOfDecibel) = 0;
};

// The sound device: it makes buffers from wave files.
class SoundDevice {
 public:
  virtual ~SoundDevice() = default;
  // A buffer for the file, or null when the file cannot be turned into one.
  virtual std::unique_ptr<SoundBuffer> CreateBuffer(const std::string& wavePath) = 0;
};

// Linear gain of a volume in hundredths of a decibel: 0 gives 1, -2000 gives 0.1.
double GainOfHundredthsDb(long hundredths);

}  // namespace varlemo
