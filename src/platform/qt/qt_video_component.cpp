/*
 * Drives a video relay link and the local camera for the game. Each public call acts on the
 * RelaySession and then calls Flush, which writes the bytes the session queued, aborts a finished
 * link, and posts the session's events to a zero-delay timer so handlers run later from the loop.
 * Incoming data is read in bounded passes and fed to the session. Received frames are paced per
 * channel, then decoded and fired. The closing_ flag, set around every abort or disconnect the
 * component starts itself, makes the socket handlers ignore the signals those calls emit.
 */
#include "platform/qt/qt_video_component.h"

#include <QTimer>
#include <optional>

#include "platform/qt/guarded_call.h"
#include "platform/qt/qt_frame_codec.h"

namespace varlemo::qt {
namespace {

// One read takes at most 64 KiB, so a pass capped at kReadPerPass makes at most four full reads:
// 256 / 64.
constexpr qint64 kReadChunk = 64 * 1024;

}  // namespace

QtVideoComponent::QtVideoComponent(std::function<void(const std::string&)> log,
                                   std::function<void(std::exception_ptr)> onCallbackError)
    : log_(std::move(log)), onCallbackError_(std::move(onCallbackError)), camera_(log_) {
  // Per-channel lastDecode times are milliseconds on this clock, measured from construction.
  clock_.start();
  // Qt buffers no more than kReadAhead; beyond that, the relay's data waits in TCP.
  socket_.setReadBufferSize(kReadAhead);
  // Using context_ as the receiver ties every connection to the component's lifetime. Once
  // connected, Flush sends whatever the session queued while the link was being made.
  QObject::connect(&socket_, &QAbstractSocket::connected, &context_, [this] {
    if (closing_) return;
    session_.Connected();
    Flush();
  });
  QObject::connect(&socket_, &QIODevice::readyRead, &context_, [this] { OnReadyRead(); });
  // A loss can arrive both as a disconnect and as an error; OnLost ignores both while closing_ is
  // set and once the session is Offline.
  QObject::connect(&socket_, &QAbstractSocket::disconnected, &context_, [this] { OnLost(); });
  QObject::connect(&socket_, &QAbstractSocket::errorOccurred, &context_,
                   [this](QAbstractSocket::SocketError) { OnLost(); });
  camera_.onFrame = [this](const VideoFrame& frame) {
    // A camera frame is drawn into the host control only after Initialize has named one; the
    // capture event fires either way.
    if (cameraHost_) PutFrameOnView(*cameraHost_, frame);
    Fire([&] {
      if (events.FrameCaptured) events.FrameCaptured(frame);
    });
  };
}

QtVideoComponent::~QtVideoComponent() {
  // The camera callback is cleared first so no frame reaches the component once destruction has
  // begun.
  camera_.onFrame = nullptr;
  Abort();
}

void QtVideoComponent::Abort() {
  // socket_.abort() emits its state signals synchronously, and closing_ makes the handlers skip
  // them. The flag is cleared afterwards so a later real loss is still handled.
  closing_ = true;
  socket_.abort();
  closing_ = false;
}

void QtVideoComponent::SetChannelCount(int16_t channels) {
  session_.SetChannelCount(channels);
  Flush();
}

void QtVideoComponent::Login(const std::string& userName) {
  // Any earlier link is dropped before a new login. If the session starts a login but no usable
  // host and port are set, the session is told the link dropped, and Flush posts the resulting
  // events.
  Abort();
  if (session_.BeginLogin(userName)) {
    if (host_.empty() || port_ < 1 || port_ > 65535) {
      if (log_) log_("video relay: no relay host and port to log in to");
      session_.Dropped();
    } else {
      socket_.connectToHost(QString::fromStdString(host_), static_cast<quint16>(port_));
    }
  }
  Flush();
}

void QtVideoComponent::Logout() {
  session_.Logout();
  const std::vector<uint8_t> bye = session_.TakeOutgoing();
  // The goodbye can only be written on an open connection; with nothing to say, or no connection,
  // the socket is simply aborted.
  if (socket_.state() == QAbstractSocket::ConnectedState && !bye.empty()) {
    socket_.write(reinterpret_cast<const char*>(bye.data()), static_cast<qint64>(bye.size()));
    socket_.flush();  // now: the program may end right after its logout
    // disconnectFromHost may close at once when nothing is queued; closing_ keeps that close from
    // reaching OnLost.
    closing_ = true;
    socket_.disconnectFromHost();  // after what is queued has gone
    closing_ = false;
  } else {
    Abort();
  }
  Flush();
}

void QtVideoComponent::RequestVideo(int16_t channel, const std::string& userName) {
  session_.Request(channel, userName);
  Flush();
}

void QtVideoComponent::CloseChannel(int16_t channel) {
  session_.Close(channel);
  Flush();
}

void QtVideoComponent::SendCaptureInfo(int16_t channel, const std::string& captureInfo) {
  session_.SendInfo(channel, captureInfo);
  Flush();
}

void QtVideoComponent::SendCaptureMode(int16_t channel, int16_t captureMode) {
  session_.SendMode(channel, captureMode);
  Flush();
}

void QtVideoComponent::SendFrame(int16_t channel, const VideoFrame& frame) {
  // Frames go only to channels the session allows sending on.
  if (!session_.CanSend(channel)) return;
  // A relay that does not keep up loses frames, not memory.
  if (socket_.bytesToWrite() > kMaxSendBacklog) return;
  // An empty frame goes as an empty payload; any other frame is encoded through the JPEG cache.
  if (frame.empty()) {
    session_.SendFrame(channel, {});
  } else if (const std::vector<uint8_t>* jpeg = JpegOf(frame)) {
    session_.SendFrame(channel, *jpeg);
  } else {
    if (log_) log_("video relay: a frame to send is not a picture; not sent");
    return;
  }
  Flush();
}

const std::vector<uint8_t>* QtVideoComponent::JpegOf(const VideoFrame& frame) {
  // Sending one frame to channels 1 and 2 encodes it once: the second call finds an equal
  // lastFrame_ and returns lastJpeg_. A failed encode leaves the cache as it was and returns
  // nullptr. The pointer stays valid until the next call.
  if (frame != lastFrame_ || lastJpeg_.empty()) {
    std::optional<std::vector<uint8_t>> jpeg = FrameToJpeg(frame);
    if (!jpeg) return nullptr;
    lastFrame_ = frame;
    lastJpeg_ = std::move(*jpeg);
  }
  return &lastJpeg_;
}

void QtVideoComponent::Flush() {
  const std::vector<uint8_t> out = session_.TakeOutgoing();
  // The session's queued bytes are taken every time but written only while connected.
  if (!out.empty() && socket_.state() == QAbstractSocket::ConnectedState)
    socket_.write(reinterpret_cast<const char*>(out.data()), static_cast<qint64>(out.size()));
  if (session_.Finished()) Abort();
  // Each new event is added to pending_ through RelaySession::QueueEvent.
  for (RelaySession::Event& e : session_.TakeEvents())
    RelaySession::QueueEvent(pending_, std::move(e));
  // dispatchPosted_ keeps it to one posted dispatch, however many Flush calls come before the loop
  // runs.
  if (!pending_.empty() && !dispatchPosted_) {
    dispatchPosted_ = true;
    QTimer::singleShot(0, &context_, [this] { DispatchEvents(); });
  }
}

void QtVideoComponent::DispatchEvents() {
  dispatchPosted_ = false;
  // pending_ is emptied before any handler runs. A handler that calls back in, and so reaches
  // Flush, fills a fresh list and posts its own dispatch.
  const std::vector<RelaySession::Event> events = std::exchange(pending_, {});
  for (const RelaySession::Event& e : events) {
    switch (e.kind) {
      case RelaySession::Event::Kind::Login:
        // Capturing by reference is fine here because Fire runs the callback before returning.
        Fire([&] {
          if (this->events.StateChange) this->events.StateChange(e.state);
        });
        break;
      case RelaySession::Event::Kind::Channel:
        // A frame kept from the channel's earlier link is not this link's.
        if (e.channel >= 1 && e.channel <= kRelayChannels)
          paced_[static_cast<size_t>(e.channel - 1)].waiting.reset();
        Fire([&] {
          if (this->events.ChannelStateChange) this->events.ChannelStateChange(e.channel, e.state);
        });
        break;
      case RelaySession::Event::Kind::Frame:
        // PaceFrame takes its own copy of the bytes, so the event list can be discarded after
        // dispatch.
        PaceFrame(e.channel, e.bytes);
        break;
    }
  }
}

void QtVideoComponent::DeliverFrame(int16_t channel, const std::vector<uint8_t>& jpeg) {
  // The link may have ended since the frame came.
  if (channel > session_.ChannelCount() || !session_.CanSend(channel)) return;
  VideoFrame frame;
  // An empty payload is delivered as an empty VideoFrame. A payload that fails to decode is
  // dropped, and only the first failure on a link is logged.
  if (!jpeg.empty()) {
    std::string why;
    std::optional<VideoFrame> decoded = JpegToFrame(jpeg, &why);
    if (!decoded) {
      if (session_.FirstBadFrame(channel) && log_)
        log_("video relay: dropped a bad frame on channel " + std::to_string(channel) + " (" + why +
             "); later ones on this link are dropped silently");
      return;
    }
    frame = std::move(*decoded);
  }
  Fire([&] {
    if (events.FrameReceived) events.FrameReceived(channel, frame);
  });
}

void QtVideoComponent::Fire(const std::function<void()>& callback) {
  // Handlers run through RunGuarded, so an exception they throw goes to onCallbackError_ and not
  // up through Qt's dispatch.
  RunGuarded(callback, onCallbackError_, "a video event");
}

void QtVideoComponent::PaceFrame(int16_t channel, std::vector<uint8_t> jpeg) {
  // Example with kDecodeGapMs 66: the last decode was at 1000 and a frame comes at 1030. The gap
  // is 30, so the frame waits and a timer is set for 66 − 30 = 36 ms. A frame at 1050 replaces the
  // waiting one without a second timer. At 1066 the newest frame is decoded. The first frame on a
  // channel (lastDecode −1) is decoded at once.
  if (channel < 1 || channel > kRelayChannels) return;
  Paced& p = paced_[static_cast<size_t>(channel - 1)];
  const qint64 now = clock_.elapsed();
  if (p.lastDecode < 0 || now - p.lastDecode >= kDecodeGapMs) {
    p.waiting.reset();
    p.lastDecode = now;
    DeliverFrame(channel, jpeg);
    return;
  }
  p.waiting = std::move(jpeg);
  if (p.timerSet) return;
  p.timerSet = true;
  QTimer::singleShot(static_cast<int>(kDecodeGapMs - (now - p.lastDecode)), &context_,
                     [this, channel] { DecodeWaiting(channel); });
}

void QtVideoComponent::DecodeWaiting(int16_t channel) {
  // The channel was range-checked in PaceFrame before the timer was set. waiting may have been
  // reset since by a channel event, and then nothing is delivered.
  Paced& p = paced_[static_cast<size_t>(channel - 1)];
  p.timerSet = false;
  if (!p.waiting) return;
  std::vector<uint8_t> jpeg = std::move(*p.waiting);
  p.waiting.reset();
  p.lastDecode = clock_.elapsed();
  DeliverFrame(channel, jpeg);
}

void QtVideoComponent::OnReadyRead() {
  // While a pass is already posted, that pass will take the new data too.
  if (closing_ || readPosted_) return;
  ReadPass();
}

// One pass takes a bounded part of what has come; the loop runs before the next, so a relay
// that floods the socket never holds the game's link or the lobby's.
void QtVideoComponent::ReadPass() {
  // The flag is cleared first so this pass may post the next one.
  readPosted_ = false;
  if (closing_) return;
  std::vector<uint8_t> chunk(static_cast<size_t>(kReadChunk));
  qint64 taken = 0;
  while (socket_.bytesAvailable() > 0 && taken < kReadPerPass) {
    const qint64 got = socket_.read(reinterpret_cast<char*>(chunk.data()), kReadChunk);
    if (got <= 0) break;
    taken += got;
    std::string error;
    // A stream the session rejects ends the link, and the session is told it dropped.
    if (!session_.Receive(chunk.data(), static_cast<size_t>(got), &error)) {
      if (log_) log_("video relay: " + error + "; the link is closed");
      Abort();
      session_.Dropped();
      break;
    }
    if (session_.Finished()) break;
  }
  // Flush sends any reply the received data caused and posts its events before the next pass.
  Flush();
  // Data left after the cap is read one millisecond later, from the loop. For example, 600 KiB
  // waiting takes three passes: 256, 256, then 88.
  if (socket_.state() == QAbstractSocket::ConnectedState && socket_.bytesAvailable() > 0 &&
      !readPosted_) {
    readPosted_ = true;
    QTimer::singleShot(1, &context_, [this] { ReadPass(); });
  }
}

void QtVideoComponent::OnLost() {
  if (closing_) return;
  // A loss with no session in progress is ignored. An ordinary close by the peer, or an unknown
  // error, is not logged, but the link still ends below.
  if (session_.GetPhase() == RelaySession::Phase::Offline) return;
  if (log_ && socket_.error() != QAbstractSocket::RemoteHostClosedError &&
      socket_.error() != QAbstractSocket::UnknownSocketError)
    log_("video relay: " + socket_.errorString().toStdString());
  Abort();
  session_.Dropped();
  Flush();
}

}  // namespace varlemo::qt
