#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/relay_codec.h"
#include "platform/video_component.h"

namespace varlemo {

// The client's side of the relay protocol without the connection: what the calls send and
// what the relay's messages do to the login and the channels. Its owner carries the bytes
// both ways and hands the events on.
//
// A channel that the client closes may still get messages the relay sent before it saw the
// Close; the relay acknowledges every Close, and until the acknowledgement comes the
// channel's messages are old news and dropped.
class RelaySession {
 public:
  enum class Phase { Offline, Connecting, LoggingIn, LoggedIn };
  struct Event {
    enum class Kind { Login, Channel, Frame };
    Kind kind = Kind::Login;
    int16_t channel = 0;
    int16_t state = 0;
    std::vector<uint8_t> bytes;  // Frame: what the peer sent, as it came

    bool operator==(const Event&) const = default;
  };

  Phase GetPhase() const { return phase_; }
  // 1..3 (the channels a message can name); other counts throw ClientError. Channels above
  // a smaller count are closed.
  void SetChannelCount(int16_t count);
  int16_t ChannelCount() const { return count_; }
  // Both throw ClientError for a channel outside 1..ChannelCount.
  const std::string& UserID(int16_t channel) const;
  int16_t ChannelState(int16_t channel) const;

  // Starts a login under the name; a name the relay cannot take (empty, over 64 bytes, not
  // UTF-8) ends it at once with login state 0. True when a connection should be opened.
  bool BeginLogin(const std::string& name);
  // The connection is open: the login goes out.
  void Connected();
  // Bytes from the relay. False when they break the protocol: the owner drops the
  // connection and calls Dropped.
  bool Receive(const uint8_t* data, size_t size, std::string* error);
  // The connection is gone (or never opened): login state 0, every channel free.
  void Dropped();
  // Says goodbye when logged in; then as Dropped.
  void Logout();
  // The relay refused the login or dropped the session: the owner closes the connection.
  bool Finished() const { return finished_; }

  // Asks the relay to link a free channel with the account: the channel is requesting at
  // once. Ignored (false) when not logged in, the channel is not free or the name is not
  // one an account can have.
  bool Request(int16_t channel, const std::string& name);
  // Frees the channel at once; the relay hears of it when the channel was not free.
  void Close(int16_t channel);
  // Whether the channel is linked, so that what is sent on it reaches a peer.
  bool CanSend(int16_t channel) const;
  // Each queues its message when the channel is linked; false (nothing sent) otherwise.
  bool SendInfo(int16_t channel, const std::string& info);
  bool SendMode(int16_t channel, int16_t mode);
  bool SendFrame(int16_t channel, std::vector<uint8_t> payload);
  // True for the first bad frame on a channel since it was last linked.
  bool FirstBadFrame(int16_t channel);

  std::vector<uint8_t> TakeOutgoing();
  // The events in order. A frame that a newer one on its channel supersedes (no login or
  // channel event between them) is not among them: only the newest is worth decoding.
  std::vector<Event> TakeEvents();
  // Appends an event by that rule: a frame drops the older frame of its channel still queued.
  static void QueueEvent(std::vector<Event>& queue, Event event);
  size_t Outgoing() const { return outgoing_.size(); }

 private:
  struct Channel {
    int16_t state = kVideoChannelFree;
    std::string user;
    int closesInFlight = 0;
    bool badFrameLogged = false;
  };

  Channel& At(int16_t channel);
  const Channel& At(int16_t channel) const;
  void Queue(const RelayMessage& message);
  void SetChannel(int16_t channel, int16_t state, const std::string& user);
  bool Apply(const RelayMessage& message, std::string* error);
  void ApplyChannel(const RelayMessage& message);
  void End();

  Phase phase_ = Phase::Offline;
  bool finished_ = false;
  int16_t count_ = kRelayChannels;
  std::string name_;
  std::array<Channel, kRelayChannels> channels_;
  RelayReader reader_;
  std::vector<uint8_t> outgoing_;
  std::vector<Event> events_;
};

}  // namespace varlemo
