/*
 * Keeps the client's side of the relay protocol as plain state, with no connection of its own.
 * Calls from the owner encode messages into outgoing_, and Receive feeds relay bytes through a
 * RelayReader into Apply, which moves the phase and the channel states and records events. The
 * phase runs Offline, Connecting (BeginLogin), LoggingIn (Connected queues the Login) and LoggedIn
 * (first non-zero State), and End returns it to Offline from any of them. Each channel counts the
 * Close messages it has sent but not yet seen acknowledged, and ignores relay traffic for itself
 * meanwhile. The owner drains bytes with TakeOutgoing and events with TakeEvents.
 */
#include "platform/relay_session.h"

#include <iterator>
#include <utility>

#include "platform/client_error.h"

namespace varlemo {
namespace {

// Empty and overlong names fail at once. Any other name counts only if the codec accepts it in a
// Login message, so the session and the encoder share one rule for names.
bool IsAccountName(const std::string& name) {
  if (name.empty() || name.size() > kMaxRelayName) return false;
  // The codec checks the encoding; a name it refuses is no account's name.
  try {
    EncodeRelayMessage(RelayMessage{RelayType::Login, 0, 0, name, 0, {}});
  } catch (const ClientError&) {
    return false;
  }
  return true;
}

}  // namespace

// CheckVideoChannel throws for 0 or anything above count_, and count_ never exceeds
// kRelayChannels, so channel-1 always indexes inside channels_.
RelaySession::Channel& RelaySession::At(int16_t channel) {
  CheckVideoChannel(channel, count_);
  return channels_[static_cast<size_t>(channel - 1)];
}

const RelaySession::Channel& RelaySession::At(int16_t channel) const {
  CheckVideoChannel(channel, count_);
  return channels_[static_cast<size_t>(channel - 1)];
}

void RelaySession::SetChannelCount(int16_t count) {
  CheckVideoChannelCount(count);
  // The dropped channels are closed while count_ still includes them, because At would reject them
  // afterwards. For example, going from 3 to 1 closes channels 2 and 3, and each sends a Close
  // when logged in.
  for (int16_t c = count + 1; c <= count_; ++c) Close(c);
  count_ = count;
}

const std::string& RelaySession::UserID(int16_t channel) const {
  return At(channel).user;
}

int16_t RelaySession::ChannelState(int16_t channel) const {
  return At(channel).state;
}

bool RelaySession::BeginLogin(const std::string& name) {
  // An attempt in progress or an open login is ended first, so its channels go free and its
  // Offline event comes before anything of the new attempt.
  if (phase_ != Phase::Offline) End();
  finished_ = false;
  if (!IsAccountName(name)) {
    // The phase never left Offline, yet the owner still gets a Login event with state 0, so a bad
    // name ends the login as a refusal would.
    events_.push_back({Event::Kind::Login, 0, kVideoRelayOffline, {}});
    return false;
  }
  name_ = name;
  phase_ = Phase::Connecting;
  // A fresh reader and an empty outgoing buffer keep leftover bytes of an earlier connection out
  // of the new one.
  reader_ = RelayReader{};
  outgoing_.clear();
  return true;
}

void RelaySession::Connected() {
  // Only a pending connection moves on, so a late Connected after Dropped or Logout does nothing.
  if (phase_ != Phase::Connecting) return;
  phase_ = Phase::LoggingIn;
  Queue({RelayType::Login, 0, 0, name_, 0, {}});
}

void RelaySession::Queue(const RelayMessage& message) {
  const std::vector<uint8_t> bytes = EncodeRelayMessage(message);
  outgoing_.insert(outgoing_.end(), bytes.begin(), bytes.end());
}

bool RelaySession::Receive(const uint8_t* data, size_t size, std::string* error) {
  // Bytes that arrive while no login is under way are ignored and reported as fine.
  if (phase_ != Phase::LoggingIn && phase_ != Phase::LoggedIn) return true;
  reader_.Append(data, size);
  RelayMessage message;
  for (;;) {
    switch (reader_.Next(message, error)) {
      case RelayReader::Result::NeedMore:
        return true;
      case RelayReader::Result::Bad:
        return false;
      case RelayReader::Result::Message:
        if (!Apply(message, error)) return false;
        // The refusal ended the session inside Apply. Bytes still held by the reader stay unread
        // until BeginLogin replaces it.
        if (phase_ == Phase::Offline) return true;  // refused: the rest is not read
        break;
    }
  }
}

bool RelaySession::Apply(const RelayMessage& m, std::string* error) {
  auto fail = [&](const char* why) {
    if (error) *error = why;
    return false;
  };
  // State is accepted while logging in or logged in. A repeated non-zero state while logged in
  // changes nothing, and state 0 ends the session and sets finished_ so the owner closes the
  // connection.
  if (m.type == RelayType::State) {
    if (m.state == kRelayStateRefused) {
      End();
      finished_ = true;
      return true;
    }
    if (phase_ == Phase::LoggingIn) {
      phase_ = Phase::LoggedIn;
      events_.push_back({Event::Kind::Login, 0, kVideoRelayLoggedIn, {}});
    }
    return true;
  }
  // Every message other than State needs a completed login.
  if (phase_ != Phase::LoggedIn) return fail("channel traffic before the login");
  switch (m.type) {
    case RelayType::Channel:
      ApplyChannel(m);
      return true;
    case RelayType::PeerFrame: {
      // Frames for channels above the count are ignored here, because At would throw for them.
      if (m.channel > count_) return true;
      const Channel& c = At(m.channel);
      // A frame reaches the owner only on a linked channel (state 10 or above) with no Close
      // awaiting acknowledgement. QueueEvent then removes an older frame of that channel that is
      // still queued.
      if (c.closesInFlight == 0 && c.state >= kVideoChannelLinked)
        QueueEvent(events_, {Event::Kind::Frame, m.channel, c.state, m.payload});
      return true;
    }
    case RelayType::PeerInfo:
    case RelayType::PeerMode:
      return true;  // what the peer's camera does: nothing here depends on it
    default:
      return fail("a client's message from the relay");
  }
}

void RelaySession::ApplyChannel(const RelayMessage& m) {
  const int16_t channel = m.channel;
  if (channel > count_) {
    // A link on a channel this client does not use: give it back.
    if (m.state != kRelayChannelFree) Queue({RelayType::Close, m.channel, 0, {}, 0, {}});
    return;
  }
  Channel& c = At(channel);
  // While Closes are outstanding, every Channel message for the channel is stale. Only an
  // acknowledgement (state 0, no name) counts one off, so two Closes in flight need two
  // acknowledgements before updates apply again.
  if (c.closesInFlight > 0) {
    if (m.state == kRelayChannelFree && m.name.empty()) --c.closesInFlight;
    return;
  }
  // A free channel also loses its peer name. Any other state is kept as sent, since relay states
  // 14 and 15 have the same values as kVideoChannelSlow and kVideoChannelFullRate.
  if (m.state == kRelayChannelFree) {
    SetChannel(channel, kVideoChannelFree, "");
  } else {
    SetChannel(channel, m.state, m.name);
  }
}

void RelaySession::SetChannel(int16_t channel, int16_t state, const std::string& user) {
  Channel& c = At(channel);
  // An unchanged state and user give no event, so repeated Channel messages do not reach the owner
  // twice.
  if (c.state == state && c.user == user) return;
  // Falling below linked re-arms FirstBadFrame for the next link.
  if (state < kVideoChannelLinked) c.badFrameLogged = false;
  c.state = state;
  c.user = user;
  events_.push_back({Event::Kind::Channel, channel, state, {}});
}

void RelaySession::End() {
  const bool wasOnline = phase_ != Phase::Offline;
  phase_ = Phase::Offline;
  // Each counted channel goes free with its own Channel event. Pending acknowledgements are
  // cleared in all slots, because none can come once the session is over.
  for (int16_t ch = 1; ch <= count_; ++ch) SetChannel(ch, kVideoChannelFree, "");
  for (Channel& c : channels_) c.closesInFlight = 0;
  // The Offline event is added only when the session had left Offline, so repeated End calls add
  // nothing.
  if (wasOnline) events_.push_back({Event::Kind::Login, 0, kVideoRelayOffline, {}});
}

void RelaySession::Dropped() {
  End();
  // Unsent bytes belong to the lost connection and are discarded. Logout, which calls End
  // directly, keeps its queued Logout for the owner to send.
  outgoing_.clear();
}

void RelaySession::Logout() {
  // During LoggingIn the Logout is queued behind the Login that is still waiting to go out.
  if (phase_ == Phase::LoggedIn || phase_ == Phase::LoggingIn)
    Queue({RelayType::Logout, 0, 0, {}, 0, {}});
  End();
}

bool RelaySession::Request(int16_t channel, const std::string& name) {
  // At throws for a channel outside the count before any other check runs.
  Channel& c = At(channel);
  if (phase_ != Phase::LoggedIn || c.state != kVideoChannelFree || !IsAccountName(name))
    return false;
  // The channel reads requesting (5), with the asked name, before the relay answers.
  SetChannel(channel, kVideoChannelRequesting, name);
  Queue({RelayType::Request, static_cast<uint8_t>(channel), 0, name, 0, {}});
  return true;
}

void RelaySession::Close(int16_t channel) {
  Channel& c = At(channel);
  if (c.state == kVideoChannelFree) return;
  // The channel reads free at once. The relay hears of it only when logged in, and each Close sent
  // adds one acknowledgement to wait for.
  SetChannel(channel, kVideoChannelFree, "");
  if (phase_ == Phase::LoggedIn) {
    ++c.closesInFlight;
    Queue({RelayType::Close, static_cast<uint8_t>(channel), 0, {}, 0, {}});
  }
}

bool RelaySession::CanSend(int16_t channel) const {
  const Channel& c = At(channel);
  return phase_ == Phase::LoggedIn && c.state >= kVideoChannelLinked && c.closesInFlight == 0;
}

bool RelaySession::SendInfo(int16_t channel, const std::string& info) {
  // The info size is checked here, so an oversized info returns false instead of reaching the
  // encoder.
  if (!CanSend(channel) || info.size() > kMaxRelayInfo) return false;
  Queue({RelayType::Info, static_cast<uint8_t>(channel), 0, {}, 0, {info.begin(), info.end()}});
  return true;
}

bool RelaySession::SendMode(int16_t channel, int16_t mode) {
  if (!CanSend(channel)) return false;
  Queue({RelayType::Mode, static_cast<uint8_t>(channel), 0, {}, mode, {}});
  return true;
}

bool RelaySession::SendFrame(int16_t channel, std::vector<uint8_t> payload) {
  if (!CanSend(channel) || payload.size() > kMaxRelayFrame) return false;
  Queue({RelayType::Frame, static_cast<uint8_t>(channel), 0, {}, 0, std::move(payload)});
  return true;
}

// Gives true once per link; SetChannel clears the flag when the channel drops below linked.
bool RelaySession::FirstBadFrame(int16_t channel) {
  Channel& c = At(channel);
  if (c.badFrameLogged) return false;
  c.badFrameLogged = true;
  return true;
}

std::vector<uint8_t> RelaySession::TakeOutgoing() {
  // Hands over the buffer and leaves it empty, so each byte is taken once.
  return std::exchange(outgoing_, {});
}

void RelaySession::QueueEvent(std::vector<Event>& queue, Event event) {
  if (event.kind == Event::Kind::Frame) {
    // Walks back from the newest event. A Login event, or a Channel event of the same channel,
    // stops the search, so frames are never merged across a state change. Otherwise the nearest
    // older Frame of the channel is removed: with queue [Frame 1, Frame 2, Frame 1'], a new Frame
    // 1'' removes only Frame 1'.
    for (auto it = queue.rbegin(); it != queue.rend(); ++it) {
      if (it->kind == Event::Kind::Login) break;
      if (it->channel != event.channel) continue;
      if (it->kind == Event::Kind::Channel) break;
      // std::next(it).base() is the forward iterator to the element that it points at.
      queue.erase(std::next(it).base());
      break;
    }
  }
  queue.push_back(std::move(event));
}

std::vector<RelaySession::Event> RelaySession::TakeEvents() {
  return std::exchange(events_, {});
}

}  // namespace varlemo
