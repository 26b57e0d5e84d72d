/*
 * Plays sounds through Qt Multimedia. The device refuses to construct without a default audio
 * output. CreateBuffer checks the file's RIFF/WAVE header before handing out a buffer that wraps
 * one QSoundEffect loaded from the file.
 */
#include "platform/qt/qt_sound.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <fstream>

#include "platform/client_error.h"

namespace varlemo::qt {
namespace {

class QtSoundBuffer : public SoundBuffer {
 public:
  explicit QtSoundBuffer(const std::string& path) {
    effect_.setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
  }
  void Play(bool looping) override {
    // A looping play repeats until Stop; otherwise the effect plays once.
    effect_.setLoopCount(looping ? QSoundEffect::Infinite : 1);
    effect_.play();
  }
  void Stop() override { effect_.stop(); }
  // A stopped effect starts from its beginning when played again.
  void Rewind() override {}
  void SetVolume(long hundredths) override {
    // The hundredths value goes through GainOfHundredthsDb and is passed as the effect's volume.
    effect_.setVolume(static_cast<float>(GainOfHundredthsDb(hundredths)));
  }

 private:
  QSoundEffect effect_;
};

}  // namespace

bool LooksLikeWave(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char header[12] = {};
  // A missing file, or one shorter than 12 bytes, fails the read and counts as not a wave.
  if (!in.read(header, sizeof header)) return false;
  // Bytes 0–3 must read "RIFF" and bytes 8–11 "WAVE"; the length field between them is not
  // checked.
  return std::string(header, 4) == "RIFF" && std::string(header + 8, 4) == "WAVE";
}

QtSoundDevice::QtSoundDevice() {
  if (QMediaDevices::defaultAudioOutput().isNull()) throw ClientError("no audio output");
}

std::unique_ptr<SoundBuffer> QtSoundDevice::CreateBuffer(const std::string& wavePath) {
  // A file without the header gets no buffer, and the caller receives nullptr.
  if (!LooksLikeWave(wavePath)) return nullptr;
  return std::make_unique<QtSoundBuffer>(wavePath);
}

}  // namespace varlemo::qt
