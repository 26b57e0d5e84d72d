#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/sound.h"

namespace varlemo::headless {

// What the headless sound device saw, in order.
struct SoundEvent {
  enum Kind { Create, Play, Stop, Rewind, Volume, Drop } kind;
  int buffer;  // serial number of the buffer
  std::string file;
  long value = 0;  // looping flag for Play, volume for Volume
  bool operator==(const SoundEvent&) const = default;
};

// Records every start, stop and volume instead of playing. Files "exist" when they are in
// `files` (or always, when `everyFileExists`); failures can be switched on per operation.
class RecordingSoundDevice : public SoundDevice {
 public:
  std::unique_ptr<SoundBuffer> CreateBuffer(const std::string& wavePath) override;

  // Buffers that are playing now (created, played, neither stopped nor dropped), by file.
  std::vector<std::string> Playing() const;

  std::vector<SoundEvent> events;
  // Told of each event as it is recorded, so that a test can see what else had happened by
  // then.
  std::function<void(const SoundEvent&)> observer;
  std::set<std::string> files;
  bool everyFileExists = true;
  bool failStop = false;
  bool failVolume = false;

 private:
  friend class RecordingBuffer;
  void Recorded(const SoundEvent& event);
  int nextBuffer_ = 0;
  std::set<int> playing_;
  std::vector<std::string> names_;
};

}  // namespace varlemo::headless
