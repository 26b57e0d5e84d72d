/*
 * Keeps the relay's accounts and channel links in one map keyed by connection id, and turns each
 * message an endpoint hands to Receive into sends to this and other connections. An endpoint first
 * gets an id from Attach; until a Login message names it, any other message drops it. Each link is
 * stored at both ends, each Link naming the peer id and the peer's channel, so Request, Unlink,
 * Forward and QueueChanged reach the other side in one lookup. Drop and Detach both unlink every
 * channel before erasing the connection; only Drop tells the endpoint to disconnect.
 */
#include "relay_hub.h"

namespace stub {

using varlemo::RelayMessage;
using varlemo::RelayType;

// Ids start at 1 and only grow, so an erased connection's id is not handed out again and a stale
// id simply misses in Find.
int RelayHub::Attach(RelayEndpoint* endpoint) {
  const int id = nextId_++;
  connections_[id].endpoint = endpoint;
  return id;
}

// Returns null for an id already erased, which lets Send, Receive, QueueChanged, Drop and Detach
// be called for a connection that is gone.
RelayHub::Connection* RelayHub::Find(int id) {
  auto found = connections_.find(id);
  return found == connections_.end() ? nullptr : &found->second;
}

// Connections not yet logged in are skipped, so an empty name never matches; -1 means no account
// has the name.
int RelayHub::FindByName(const std::string& name) const {
  for (const auto& [id, c] : connections_)
    if (!c.name.empty() && c.name == name) return id;
  return -1;
}

// Uses at(), so the id must still be in the map; the result reads "NAME:2".
std::string RelayHub::Label(int id, uint8_t channel) const {
  return connections_.at(id).name + ":" + std::to_string(channel);
}

void RelayHub::Send(int id, const RelayMessage& message) {
  if (Connection* c = Find(id)) c->endpoint->Deliver(message);
}

// The name is the account at the channel's other end, empty when there is none, as in the
// acknowledgement of a Close.
void RelayHub::SendChannel(int id, uint8_t channel, uint8_t state, const std::string& name) {
  Send(id, {RelayType::Channel, channel, state, name, 0, {}});
}

// The state the peers of `to` see: slow while to's queue is backed up, else plain linked.
uint8_t RelayHub::LinkedState(int to) const {
  return connections_.at(to).slow ? varlemo::kRelayChannelSlow : varlemo::kRelayChannelLinked;
}

void RelayHub::Receive(int id, const RelayMessage& m) {
  Connection* c = Find(id);
  if (!c) return;
  // Before login only Login is accepted; anything else drops the connection, which Drop prints as
  // "a connection".
  if (c->name.empty()) {
    if (m.type == RelayType::Login) return Login(id, m.name);
    return Drop(id, "talks before logging in");
  }
  switch (m.type) {
    case RelayType::Logout:
      print_("logout " + c->name);
      return Drop(id, "");
    case RelayType::Request:
      return Request(id, m.channel, m.name);
    case RelayType::Close:
      // Unlink does nothing for a free channel, so the acknowledgement below is sent even when the
      // channel was not linked.
      Unlink(id, m.channel, "closed");
      SendChannel(id, m.channel, varlemo::kRelayChannelFree, "");  // the acknowledgement
      return;
    case RelayType::Info:
    case RelayType::Mode:
    case RelayType::Frame:
      return Forward(id, m);
    case RelayType::Login:
      return Drop(id, "logs in twice");
    default:
      return Drop(id, "sends the relay's own messages");
  }
}

void RelayHub::Login(int id, const std::string& name) {
  Connection& c = connections_.at(id);
  // An empty name is refused as well as one already in use.
  const bool taken = name.empty() || FindByName(name) >= 0;
  if (taken) {
    print_("refused " + (name.empty() ? std::string("an empty name") : name) +
           (name.empty() ? "" : " (name in use)"));
    Send(id, {RelayType::State, 0, varlemo::kRelayStateRefused, {}, 0, {}});
    // The refusal is sent before the entry is erased; the endpoint pointer is copied first because
    // erasing destroys c.
    RelayEndpoint* endpoint = c.endpoint;
    connections_.erase(id);
    endpoint->Disconnect();
    return;
  }
  c.name = name;
  Send(id, {RelayType::State, 0, varlemo::kRelayStateLoggedIn, {}, 0, {}});
  print_("login " + name);
}

void RelayHub::Request(int id, uint8_t channel, const std::string& name) {
  Connection& c = connections_.at(id);
  // A request on a linked channel is only printed; the requester gets no Channel reply.
  if (c.channels[channel].peer >= 0) {
    print_("ignored request " + Label(id, channel) + " -> " + name + " (channel in use)");
    return;
  }
  auto refuse = [&](const char* why) {
    print_("no link " + Label(id, channel) + " -> " + name + " (" + why + ")");
    SendChannel(id, channel, varlemo::kRelayChannelFree, name);
  };
  const int target = FindByName(name);
  if (target < 0 || target == id) return refuse("absent");
  // A pair of accounts holds at most one link: any of the requester's channels already linked with
  // the target refuses.
  for (uint8_t ch = 1; ch <= varlemo::kRelayChannels; ++ch)
    if (c.channels[ch].peer == target) return refuse("already linked");
  Connection& t = connections_.at(target);
  uint8_t free = 0;
  // Scanning downward leaves the lowest free channel last; e.g. with channel 1 linked and 2 and 3
  // free, free becomes 3, then 2.
  for (uint8_t ch = varlemo::kRelayChannels; ch >= 1; --ch)
    if (t.channels[ch].peer < 0) free = ch;
  if (free == 0) return refuse("full");
  // Both ends are written before any message goes out, so each Channel message names a link
  // already in the map.
  c.channels[channel] = {target, free};
  t.channels[free] = {id, channel};
  print_("link " + Label(id, channel) + " " + Label(target, free));
  SendChannel(id, channel, LinkedState(target), t.name);
  SendChannel(target, free, LinkedState(id), c.name);
}

void RelayHub::Unlink(int id, uint8_t channel, const char* why) {
  Connection& c = connections_.at(id);
  // Copied, since the entry is cleared below.
  const Link link = c.channels[channel];
  if (link.peer < 0) return;
  print_("unlink " + Label(id, channel) + " " + Label(link.peer, link.peerChannel) + " (" + why +
         ")");
  c.channels[channel] = {};
  connections_.at(link.peer).channels[link.peerChannel] = {};
  // Only the other end is told; Receive's Close acknowledges to the closing side itself, while
  // Drop and Detach send it nothing.
  SendChannel(link.peer, link.peerChannel, varlemo::kRelayChannelFree, c.name);
}

void RelayHub::Forward(int id, const RelayMessage& m) {
  const Link link = connections_.at(id).channels[m.channel];
  if (link.peer < 0) return;  // a channel that was just closed
  Connection& peer = connections_.at(link.peer);
  // Only frames are dropped for a backed-up peer; Info and Mode still go through.
  if (m.type == RelayType::Frame && peer.endpoint->Queued() > kDropFramesAbove) return;
  RelayMessage out = m;
  out.type = m.type == RelayType::Info   ? RelayType::PeerInfo
             : m.type == RelayType::Mode ? RelayType::PeerMode
                                         : RelayType::PeerFrame;
  // Rewritten to the receiver's own channel number, since the two ends of a link may use different
  // numbers.
  out.channel = link.peerChannel;
  Send(link.peer, out);
  // The peer's queue has just grown, so its slow state is rechecked at once.
  QueueChanged(link.peer);
}

void RelayHub::QueueChanged(int id) {
  Connection* c = Find(id);
  // A connection not logged in has no links to tell.
  if (!c || c->name.empty()) return;
  const size_t queued = c->endpoint->Queued();
  // Once slow, it stays slow until fewer than kFastBelow bytes wait; e.g. 100 KiB waiting keeps a
  // slow connection slow and a fast one fast.
  const bool slow = c->slow ? queued >= kFastBelow : queued > kSlowAbove;
  if (slow == c->slow) return;
  c->slow = slow;
  print_((slow ? "slow " : "fast ") + c->name);
  // Every linked peer gets a new Channel message with the changed state.
  for (uint8_t ch = 1; ch <= varlemo::kRelayChannels; ++ch) {
    const Link link = c->channels[ch];
    if (link.peer >= 0) SendChannel(link.peer, link.peerChannel, LinkedState(id), c->name);
  }
}

void RelayHub::Malformed(int id, const std::string& why) {
  Drop(id, why);
}

void RelayHub::Drop(int id, const std::string& why) {
  Connection* c = Find(id);
  if (!c) return;
  // An empty reason, as for Logout, drops without a "drop" line.
  if (!why.empty())
    print_("drop " + (c->name.empty() ? std::string("a connection") : c->name) + ": " + why);
  for (uint8_t ch = 1; ch <= varlemo::kRelayChannels; ++ch) Unlink(id, ch, "dropped");
  // Copied before the entry is erased; the endpoint is told last, when the hub holds nothing of
  // it.
  RelayEndpoint* endpoint = c->endpoint;
  connections_.erase(id);
  endpoint->Disconnect();
}

void RelayHub::Detach(int id) {
  Connection* c = Find(id);
  if (!c) return;
  // Only logged-in accounts print a "gone" line.
  if (!c->name.empty()) print_("gone " + c->name);
  for (uint8_t ch = 1; ch <= varlemo::kRelayChannels; ++ch) Unlink(id, ch, "gone");
  connections_.erase(id);
}

}  // namespace stub
