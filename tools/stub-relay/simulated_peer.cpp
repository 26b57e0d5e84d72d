/*
 * Plays a relay account inside the process: it calls the hub's Receive directly with the messages
 * a client would send and gets the hub's replies through Deliver. The constructor attaches and
 * logs in at once. states_ keeps, per channel, the last state the hub reported; Ask uses it to
 * pick a free channel and SendFrames to pick the channels that get frames. A timer drives
 * SendFrames, and Disconnect stops it.
 */
#include "simulated_peer.h"

#include <QImage>

#include "platform/qt/qt_frame_codec.h"
#include "platform/test_pattern.h"

namespace stub {

using varlemo::RelayMessage;
using varlemo::RelayType;

SimulatedPeer::SimulatedPeer(RelayHub& hub, std::string name, int index,
                             std::function<void(const std::string&)> print)
    : hub_(hub), name_(std::move(name)), index_(index), print_(std::move(print)) {
  timer_.setInterval(100);
  QObject::connect(&timer_, &QTimer::timeout, [this] { SendFrames(); });
  id_ = hub_.Attach(this);
  // Login goes straight through Receive, so the hub's State reply reaches Deliver before the
  // constructor returns.
  hub_.Receive(id_, {RelayType::Login, 0, 0, name_, 0, {}});
  timer_.start();
}

void SimulatedPeer::Print(uint8_t channel, const std::string& what) {
  print_("peer " + name_ + " channel " + std::to_string(channel) + ": " + what);
}

void SimulatedPeer::Ask(const std::string& target) {
  for (uint8_t ch = 1; ch <= varlemo::kRelayChannels; ++ch) {
    // A channel whose last reported state is 0 counts as free.
    if (states_[ch] != 0) continue;
    Print(ch, "asks for " + target);
    hub_.Receive(id_, {RelayType::Request, ch, 0, target, 0, {}});
    return;
  }
  print_("peer " + name_ + " has no free channel to ask for " + target);
}

void SimulatedPeer::Deliver(const RelayMessage& m) {
  switch (m.type) {
    case RelayType::State:
      if (m.state != varlemo::kRelayStateLoggedIn) print_("peer " + name_ + " was refused");
      break;
    case RelayType::Channel: {
      // Only a change between free and linked is printed; a change between linked and slow just
      // updates states_.
      const bool wasLinked = states_[m.channel] != 0;
      states_[m.channel] = m.state;
      if (m.state != 0 && !wasLinked) {
        Print(m.channel, "linked with " + m.name);
        // Said once the relay is done with the request, as a client answers its event.
        const uint8_t channel = m.channel;
        QTimer::singleShot(0, &timer_, [this, channel] {
          // The link may have closed before this posted call runs; then nothing is sent.
          if (states_[channel] == 0) return;
          const std::string info = "320x240/10";
          hub_.Receive(id_, {RelayType::Info, channel, 0, {}, 0, {info.begin(), info.end()}});
          hub_.Receive(id_, {RelayType::Mode, channel, 0, {}, 2, {}});
        });
      } else if (m.state == 0 && wasLinked) {
        Print(m.channel, "unlinked");
      }
      break;
    }
    case RelayType::PeerInfo: {
      // Only printable ASCII of what a client sent reaches the output.
      std::string text;
      for (uint8_t b : m.payload) text += b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '?';
      // The count covers every payload byte; e.g. "A", a newline and "B" print as 3 bytes "A?B".
      Print(m.channel, "INFO " + std::to_string(m.payload.size()) + " bytes \"" + text + "\"");
      break;
    }
    case RelayType::PeerMode:
      Print(m.channel, "MODE " + std::to_string(m.mode));
      break;
    case RelayType::PeerFrame:
      Print(m.channel, "FRAME " + std::to_string(m.payload.size()) + " bytes");
      break;
    default:
      break;
  }
}

// The hub calls this when it drops or refuses the peer; later Receive calls for the erased id find
// nothing in the hub and are ignored.
void SimulatedPeer::Disconnect() {
  timer_.stop();
  print_("peer " + name_ + " left the relay");
}

void SimulatedPeer::SendFrames() {
  ++tick_;
  std::vector<uint8_t> jpeg;
  for (uint8_t ch = 1; ch <= varlemo::kRelayChannels; ++ch) {
    // Only the plain linked state gets frames, so a slow account at the other end pauses them
    // until it is fast again.
    if (states_[ch] != varlemo::kRelayChannelLinked) continue;
    // The JPEG is made once per tick, for the first channel that needs one, and the same bytes go
    // to every linked channel.
    if (jpeg.empty()) {
      // Each peer's pattern runs at its own offset, so that their pictures differ.
      const varlemo::RgbPixels pixels = varlemo::DrawTestPattern({320, 240}, tick_ + 16 * index_);
      // This QImage wraps pixels.rgb without copying, so pixels must outlive the encode.
      const QImage image(pixels.rgb.data(), 320, 240, 320 * 3, QImage::Format_RGB888);
      jpeg = varlemo::qt::EncodeJpeg(image);
    }
    hub_.Receive(id_, {RelayType::Frame, ch, 0, {}, 0, jpeg});
  }
}

}  // namespace stub
