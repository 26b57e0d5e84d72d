/*
 * Fakes a sound device by logging what each buffer is asked to do. Every buffer call goes through
 * Recorded, which appends to events and then tells the observer. playing_ tracks which buffer ids
 * play, so Playing can name their files. Buffers keep a reference to the device, which must
 * outlive them.
 */
#include "platform/headless/recording_sound.h"

#include "platform/client_error.h"

namespace varlemo::headless {

class RecordingBuffer : public SoundBuffer {
 public:
  RecordingBuffer(RecordingSoundDevice& device, int id) : device_(device), id_(id) {}
  ~RecordingBuffer() override {
    // Dropping a playing buffer takes it out of Playing as well.
    device_.playing_.erase(id_);
    Record(SoundEvent::Drop);
  }
  void Play(bool looping) override {
    device_.playing_.insert(id_);
    Record(SoundEvent::Play, looping ? 1 : 0);
  }
  void Stop() override {
    // Throws before anything changes, so the buffer stays in Playing and no Stop is recorded.
    if (device_.failStop) throw ClientError("sound device lost");
    device_.playing_.erase(id_);
    Record(SoundEvent::Stop);
  }
  void Rewind() override { Record(SoundEvent::Rewind); }
  void SetVolume(long v) override {
    if (device_.failVolume) throw ClientError("sound device lost");
    Record(SoundEvent::Volume, v);
  }

 private:
  void Record(SoundEvent::Kind kind, long value = 0) {
    device_.Recorded({kind, id_, device_.names_[static_cast<size_t>(id_)], value});
  }
  RecordingSoundDevice& device_;
  int id_;
};

std::unique_ptr<SoundBuffer> RecordingSoundDevice::CreateBuffer(const std::string& wavePath) {
  if (!everyFileExists && !files.count(wavePath)) return nullptr;
  // Ids count up from 0 and index names_, which never shrinks.
  const int id = nextBuffer_++;
  names_.push_back(wavePath);
  Recorded({SoundEvent::Create, id, wavePath, 0});
  return std::make_unique<RecordingBuffer>(*this, id);
}

void RecordingSoundDevice::Recorded(const SoundEvent& event) {
  events.push_back(event);
  if (observer) observer(event);
}

std::vector<std::string> RecordingSoundDevice::Playing() const {
  std::vector<std::string> out;
  for (int id : playing_) out.push_back(names_[static_cast<size_t>(id)]);
  return out;
}

}  // namespace varlemo::headless
