#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/video_frame.h"

class QCamera;
class QImage;
class QMediaCaptureSession;
class QVideoFrame;
class QVideoSink;

namespace varlemo::qt {

// The own camera through Qt Multimedia, or a moving test pattern when VARLEMO_CAMERA is
// "pattern". Either way its pictures take one path: at most kFramesPerSecond a second,
// scaled to kWidth x kHeight and handed on as BMP frames. The camera device is opened only
// when the machine has a video input.
class QtCamera : public QObject {
 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 240;
  static constexpr int kFramesPerSecond = 10;
  static constexpr int16_t kStarted = 0;
  static constexpr int16_t kNoVideoInput = 1;
  static constexpr int16_t kCameraFailed = 2;

  explicit QtCamera(std::function<void(const std::string&)> log);
  ~QtCamera() override;

  // kStarted when pictures follow (also when they already do); kNoVideoInput when the
  // machine has none and nothing was opened; kCameraFailed when the camera refused.
  int16_t Start();
  // No more pictures until the next Start; the device stays open.
  void Stop();
  // Stops and lets go of the device.
  void Close();
  bool Running() const { return running_; }

  std::function<void(const VideoFrame&)> onFrame;

 private:
  bool Open();
  bool Due();
  void OnVideoFrame(const QVideoFrame& frame);
  void Deliver(const QImage& image);

  std::function<void(const std::string&)> log_;
  bool pattern_ = false;
  bool running_ = false;
  std::unique_ptr<QCamera> camera_;
  std::unique_ptr<QMediaCaptureSession> session_;
  std::unique_ptr<QVideoSink> sink_;
  QTimer patternTimer_;
  long patternTick_ = 0;
  QElapsedTimer sinceLast_;
};

}  // namespace varlemo::qt
