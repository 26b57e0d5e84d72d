/*
 * Delivers pictures from the default video input or from a generated test pattern along one path.
 * Due lets a picture through only after the minimum gap. Deliver then scales it to 320 x 240,
 * encodes it with FrameOfImage and calls onFrame. Open picks the source once and keeps it until
 * Close. Start runs that source, and Stop pauses it.
 */
#include "platform/qt/qt_camera.h"

#include <QCamera>
#include <QCameraDevice>
#include <QImage>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>
#include <cstdlib>
#include <cstring>

#include "platform/qt/qt_frame_codec.h"
#include "platform/test_pattern.h"

namespace varlemo::qt {
namespace {

// 1000 / 10 gives a gap of 100 ms, and the pattern ticks every 50 ms.
constexpr int kMinGapMs = 1000 / QtCamera::kFramesPerSecond;
// The pattern ticks twice as often as frames may go, so that the pace of frames is the
// pacer's, as with a camera.
constexpr int kPatternTickMs = kMinGapMs / 2;

bool PatternWanted() {
  const char* choice = std::getenv("VARLEMO_CAMERA");
  return choice && std::strcmp(choice, "pattern") == 0;
}

}  // namespace

QtCamera::QtCamera(std::function<void(const std::string&)> log) : log_(std::move(log)) {
  patternTimer_.setInterval(kPatternTickMs);
  patternTimer_.setTimerType(Qt::PreciseTimer);
  // The tick count advances even on ticks that are not due, so the pattern moves with time rather
  // than with delivered frames.
  connect(&patternTimer_, &QTimer::timeout, this, [this] {
    ++patternTick_;
    if (!Due()) return;
    const RgbPixels pixels = DrawTestPattern({kWidth, kHeight}, patternTick_);
    // The QImage wraps the pixels' buffer without copying it, so it is used only inside this
    // lambda; each row is 320 * 3 = 960 bytes.
    QImage image(pixels.rgb.data(), kWidth, kHeight, kWidth * 3, QImage::Format_RGB888);
    Deliver(image);
  });
}

QtCamera::~QtCamera() {
  Close();
}

bool QtCamera::Open() {
  // Open may be called again; once a source is chosen it is kept.
  if (pattern_ || camera_) return true;
  if (PatternWanted()) {
    pattern_ = true;
    return true;
  }
  // Without a video input nothing is created, and Start reports kNoVideoInput.
  if (QMediaDevices::videoInputs().isEmpty()) return false;
  camera_ = std::make_unique<QCamera>(QMediaDevices::defaultVideoInput());
  session_ = std::make_unique<QMediaCaptureSession>();
  sink_ = std::make_unique<QVideoSink>();
  session_->setCamera(camera_.get());
  session_->setVideoSink(sink_.get());
  // The sink may report from the capture thread; the context object brings it here.
  connect(sink_.get(), &QVideoSink::videoFrameChanged, this,
          [this](const QVideoFrame& frame) { OnVideoFrame(frame); });
  // A runtime error stops pictures but leaves the device open.
  connect(camera_.get(), &QCamera::errorOccurred, this,
          [this](QCamera::Error, const QString& text) {
            if (log_) log_("camera: " + text.toStdString() + "; no more pictures");
            Stop();
          });
  return true;
}

int16_t QtCamera::Start() {
  if (running_) return kStarted;
  if (!Open()) return kNoVideoInput;
  if (pattern_) {
    patternTimer_.start();
  } else {
    camera_->start();
    // On failure running_ stays false and the device objects remain.
    if (camera_->error() != QCamera::NoError) {
      if (log_) log_("camera: " + camera_->errorString().toStdString());
      camera_->stop();
      return kCameraFailed;
    }
  }
  running_ = true;
  // Invalidated, so the first picture after a Start is due at once.
  sinceLast_.invalidate();
  return kStarted;
}

void QtCamera::Stop() {
  running_ = false;
  patternTimer_.stop();
  if (camera_) camera_->stop();
}

void QtCamera::Close() {
  Stop();
  // The sink and camera are detached from the session before any of the three is destroyed.
  if (session_) {
    session_->setVideoSink(nullptr);
    session_->setCamera(nullptr);
  }
  sink_.reset();
  camera_.reset();
  session_.reset();
  // Cleared so that the next Open reads VARLEMO_CAMERA again.
  pattern_ = false;
}

bool QtCamera::Due() {
  return running_ && (!sinceLast_.isValid() || sinceLast_.elapsed() >= kMinGapMs);
}

void QtCamera::OnVideoFrame(const QVideoFrame& frame) {
  // Pictures that arrive before the gap is over are dropped, not queued.
  if (!frame.isValid() || !Due()) return;
  Deliver(frame.toImage());
}

void QtCamera::Deliver(const QImage& image) {
  if (image.isNull() || !onFrame) return;
  // The aspect ratio is not kept: a 1280 x 720 picture is squeezed to 320 x 240.
  const QImage scaled =
      image.width() == kWidth && image.height() == kHeight
          ? image
          : image.scaled(kWidth, kHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  onFrame(FrameOfImage(scaled));
  // Timed from the end of a frame's delivery, so that no two are ever closer than the gap.
  sinceLast_.start();
}

}  // namespace varlemo::qt
