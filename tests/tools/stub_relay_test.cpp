// The stand-in relay's rules, with endpoints that keep what they are sent.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "relay_hub.h"

namespace stub {
namespace {

using varlemo::RelayMessage;
using varlemo::RelayType;

// Records each delivered message as its Describe text; tests set queued to fake a backlog that
// Queued reports.
struct Endpoint : RelayEndpoint {
  void Deliver(const RelayMessage& m) override { got.push_back(varlemo::Describe(m)); }
  size_t Queued() const override { return queued; }
  void Disconnect() override { disconnected = true; }
  // Returns what has arrived so far and empties the list.
  std::vector<std::string> Take() { return std::exchange(got, {}); }
  std::vector<std::string> got;
  size_t queued = 0;
  bool disconnected = false;
};

struct Hub : ::testing::Test {
  // Attaches the endpoint and logs it in under the name, then drops the login answer so that later
  // Take calls show only what the test causes.
  int Join(Endpoint& e, const std::string& name) {
    const int id = hub.Attach(&e);
    hub.Receive(id, {RelayType::Login, 0, 0, name, 0, {}});
    e.Take();
    return id;
  }
  // The hub's printed lines are kept in printed.
  RelayHub hub{[this](const std::string& line) { printed.push_back(line); }};
  std::vector<std::string> printed;
  Endpoint a, b;
};

TEST_F(Hub, EveryCloseIsAcknowledgedAndTheOtherEndHearsOfItsLink) {
  const int ia = Join(a, "alice");
  Join(b, "bob");
  // Closing a channel that holds no link is still answered with "Channel 2 0".
  hub.Receive(ia, {RelayType::Close, 2, 0, {}, 0, {}});  // a free channel
  EXPECT_EQ(a.Take(), std::vector<std::string>{"Channel 2 0"});
  hub.Receive(ia, {RelayType::Request, 2, 0, "bob", 0, {}});
  EXPECT_EQ(a.Take(), std::vector<std::string>{"Channel 2 15 bob"});
  // The peer hears of the link on its own channel, 1, not on the requester's channel 2.
  EXPECT_EQ(b.Take(), std::vector<std::string>{"Channel 1 15 alice"});
  hub.Receive(ia, {RelayType::Request, 2, 0, "carol", 0, {}});  // busy channel: ignored
  EXPECT_TRUE(a.Take().empty());
  hub.Receive(ia, {RelayType::Close, 2, 0, {}, 0, {}});
  EXPECT_EQ(a.Take(), std::vector<std::string>{"Channel 2 0"});
  EXPECT_EQ(b.Take(), std::vector<std::string>{"Channel 1 0 alice"});
}

TEST_F(Hub, FramesToAnAccountFarBehindAreDroppedAndALogoutEndsItsLinks) {
  const int ia = Join(a, "alice");
  const int ib = Join(b, "bob");
  hub.Receive(ia, {RelayType::Request, 1, 0, "bob", 0, {}});
  a.Take(), b.Take();
  // One frame above the hub's limit, so the frame to bob is dropped while the mode message still
  // reaches him, and alice gets "Channel 1 14 bob".
  b.queued = RelayHub::kDropFramesAbove + 1;
  hub.Receive(ia, {RelayType::Frame, 1, 0, {}, 0, {1, 2}});
  hub.Receive(ia, {RelayType::Mode, 1, 0, {}, 2, {}});
  EXPECT_EQ(b.Take(), std::vector<std::string>{"PeerMode 1 2"});
  EXPECT_EQ(a.Take(), std::vector<std::string>{"Channel 1 14 bob"});
  // The logout disconnects bob's endpoint, and alice hears that the link on channel 1 is closed.
  hub.Receive(ib, {RelayType::Logout, 0, 0, {}, 0, {}});
  EXPECT_TRUE(b.disconnected);
  EXPECT_EQ(a.Take(), std::vector<std::string>{"Channel 1 0 bob"});
  // A connection that speaks before logging in, or speaks for the relay, is dropped.
  Endpoint c, d;
  const int ic = hub.Attach(&c);
  // A request before any login disconnects the endpoint.
  hub.Receive(ic, {RelayType::Request, 1, 0, "alice", 0, {}});
  EXPECT_TRUE(c.disconnected);
  const int id = Join(d, "dave");
  hub.Receive(id, {RelayType::State, 0, 2, {}, 0, {}});
  EXPECT_TRUE(d.disconnected);
}

}  // namespace
}  // namespace stub
