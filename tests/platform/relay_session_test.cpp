/*
 * Tests RelaySession by playing the relay's side in memory. Each message the test sends is encoded
 * and fed to Receive. What the session queues is read back with TakeOutgoing and decoded into
 * messages for comparison. The session is driven in the order BeginLogin, Connected, then a State
 * message from the relay. TakeOutgoing and TakeEvents drain their queues, so each check sees only
 * what happened since the previous take.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/client_error.h"
#include "platform/relay_session.h"

namespace varlemo {
namespace {

using Event = RelaySession::Event;
using Kind = RelaySession::Event::Kind;

// A session logged in as alice, with the relay's side played by the test.
struct LoggedIn : ::testing::Test {
  // The Login message goes out only after Connected, and the relay's logged-in State yields one
  // Login event. Every test therefore starts with both queues empty.
  void SetUp() override {
    ASSERT_TRUE(session.BeginLogin("alice"));
    session.Connected();
    EXPECT_EQ(Sent(), (std::vector<RelayMessage>{{RelayType::Login, 0, 0, "alice", 0, {}}}));
    Relay({RelayType::State, 0, kRelayStateLoggedIn, {}, 0, {}});
    EXPECT_EQ(session.TakeEvents(), (std::vector<Event>{{Kind::Login, 0, 2, {}}}));
  }
  // An ASSERT inside a helper only returns from the helper, but a rejected message still fails the
  // test, with the session's error text attached.
  void Relay(const RelayMessage& m) {
    const std::vector<uint8_t> bytes = EncodeRelayMessage(m);
    std::string error;
    ASSERT_TRUE(session.Receive(bytes.data(), bytes.size(), &error)) << error;
  }
  // The same Channel message either links the peer or, with kRelayChannelSlow, moves an existing
  // link to the slow state.
  void Link(uint8_t channel, const std::string& peer, uint8_t state = kRelayChannelLinked) {
    Relay({RelayType::Channel, channel, state, peer, 0, {}});
  }
  // A Channel message with state 0 and no peer, which the tests use as the relay's acknowledgement
  // of a Close.
  void Ack(uint8_t channel) { Relay({RelayType::Channel, channel, 0, "", 0, {}}); }
  // Parses the drained bytes with a fresh RelayReader and keeps going while whole messages come
  // out.
  std::vector<RelayMessage> Sent() {
    const std::vector<uint8_t> bytes = session.TakeOutgoing();
    RelayReader reader;
    reader.Append(bytes.data(), bytes.size());
    std::vector<RelayMessage> out;
    RelayMessage m;
    while (reader.Next(m, nullptr) == RelayReader::Result::Message) out.push_back(m);
    return out;
  }

  RelaySession session;
};

TEST_F(LoggedIn, ARequestedChannelReadsFiveAtOnceThenFollowsTheRelay) {
  // A request marks the channel as requesting and records the peer before the relay answers.
  ASSERT_TRUE(session.Request(2, "bob"));
  EXPECT_EQ(session.ChannelState(2), kVideoChannelRequesting);
  EXPECT_EQ(session.UserID(2), "bob");
  // A second request on a taken channel and a request with an empty peer are both refused, and
  // neither is sent.
  EXPECT_FALSE(session.Request(2, "carol"));  // not free
  EXPECT_FALSE(session.Request(1, ""));
  EXPECT_EQ(Sent(), (std::vector<RelayMessage>{{RelayType::Request, 2, 0, "bob", 0, {}}}));
  // Sending is refused while the channel is only requesting, and allowed once it is linked slow.
  EXPECT_FALSE(session.CanSend(2));

  Link(2, "bob");
  EXPECT_EQ(session.ChannelState(2), kVideoChannelFullRate);
  Link(2, "bob", kRelayChannelSlow);
  EXPECT_EQ(session.ChannelState(2), kVideoChannelSlow);
  EXPECT_TRUE(session.SendFrame(2, {}));
  // The channel event value goes 5 on the request, 15 on the link, 14 on the slow state.
  EXPECT_EQ(session.TakeEvents(), (std::vector<Event>{{Kind::Channel, 2, 5, {}},
                                                      {Kind::Channel, 2, 15, {}},
                                                      {Kind::Channel, 2, 14, {}}}));
  // The peer's frames come on linked channels only.
  Relay({RelayType::PeerFrame, 2, 0, {}, 0, {9, 9}});
  // Channel 1 was never linked, so its frame gives no event; the frame on channel 2 carries the
  // channel's current 14.
  Relay({RelayType::PeerFrame, 1, 0, {}, 0, {8}});
  EXPECT_EQ(session.TakeEvents(), (std::vector<Event>{{Kind::Frame, 2, 14, {9, 9}}}));
  // Channels run from 1 to 3 here; channel 0 and channel 4 throw ClientError.
  EXPECT_THROW(session.ChannelState(0), ClientError);
  EXPECT_THROW(session.UserID(4), ClientError);
}

// What the relay said about a channel before it saw the client's Close is old news: the
// channel stays free until the acknowledgement, and a new request after the Close is
// answered afterwards.
TEST_F(LoggedIn, MessagesOnAClosedChannelBeforeTheAcknowledgementAreDropped) {
  ASSERT_TRUE(session.Request(1, "bob"));
  // Close frees the channel locally at once, and the new request is queued behind the Close
  // message.
  session.Close(1);
  EXPECT_EQ(session.ChannelState(1), kVideoChannelFree);
  EXPECT_EQ(session.UserID(1), "");
  ASSERT_TRUE(session.Request(1, "carol"));
  EXPECT_EQ(Sent(), (std::vector<RelayMessage>{{RelayType::Request, 1, 0, "bob", 0, {}},
                                               {RelayType::Close, 1, 0, {}, 0, {}},
                                               {RelayType::Request, 1, 0, "carol", 0, {}}}));
  Link(1, "bob");                                   // the answer to the first request
  Relay({RelayType::PeerFrame, 1, 0, {}, 0, {1}});  // and a frame of that link
  // The Link and frame that arrive before the Ack belong to the closed request, so they change
  // nothing.
  EXPECT_EQ(session.ChannelState(1), kVideoChannelRequesting);
  EXPECT_EQ(session.UserID(1), "carol");
  Ack(1);
  // Only after the Ack is a Link taken as the answer to carol's request.
  Link(1, "carol");
  EXPECT_EQ(session.ChannelState(1), kVideoChannelFullRate);
  EXPECT_EQ(session.UserID(1), "carol");
  for (const Event& e : session.TakeEvents()) EXPECT_NE(e.kind, Kind::Frame);
}

TEST_F(LoggedIn, ALinkOnAChannelAboveTheCountIsGivenBack) {
  session.SetChannelCount(2);
  // With the count at 2, a link on channel 3 is handed back with a Close and raises no event.
  Link(3, "bob");
  EXPECT_EQ(Sent(), (std::vector<RelayMessage>{{RelayType::Close, 3, 0, {}, 0, {}}}));
  EXPECT_TRUE(session.TakeEvents().empty());
  // Counts of 4 and 0 are both rejected.
  EXPECT_THROW(session.SetChannelCount(4), ClientError);
  EXPECT_THROW(session.SetChannelCount(0), ClientError);
}

TEST_F(LoggedIn, ARefusalOrADropFreesEveryChannelAndReportsZero) {
  Link(1, "bob");
  Link(3, "carol");
  session.TakeEvents();
  // Each linked channel is reported as state 0, in channel order, before a Login event of 0.
  session.Dropped();
  EXPECT_EQ(session.TakeEvents(),
            (std::vector<Event>{
                {Kind::Channel, 1, 0, {}}, {Kind::Channel, 3, 0, {}}, {Kind::Login, 0, 0, {}}}));
  EXPECT_EQ(session.ChannelState(1), kVideoChannelFree);
  // Unlike a refused login, a drop leaves the session unfinished but offline until a new
  // BeginLogin.
  EXPECT_FALSE(session.Request(1, "bob"));  // no automatic login again
  EXPECT_FALSE(session.Finished());
}

TEST_F(LoggedIn, ABrokenMessageOrAClientsMessageFromTheRelayIsAProtocolError) {
  for (RelayMessage m : {RelayMessage{RelayType::Request, 1, 0, "bob", 0, {}},
                         RelayMessage{RelayType::Frame, 1, 0, {}, 0, {}}}) {
    // A fresh session for each case keeps one protocol error from affecting the next. Request and
    // Frame are types the relay never sends.
    RelaySession s;
    s.BeginLogin("alice");
    s.Connected();
    const std::vector<uint8_t> in = EncodeRelayMessage({RelayType::State, 0, 2, {}, 0, {}});
    ASSERT_TRUE(s.Receive(in.data(), in.size(), nullptr));
    const std::vector<uint8_t> bad = EncodeRelayMessage(m);
    std::string error;
    EXPECT_FALSE(s.Receive(bad.data(), bad.size(), &error));
    EXPECT_FALSE(error.empty());
  }
  const uint8_t zeroLength[] = {0, 0, 0, 0};
  // A zero-length header is rejected; passing nullptr for the error text is accepted.
  EXPECT_FALSE(session.Receive(zeroLength, sizeof zeroLength, nullptr));
}

// A burst of frames on a channel leaves only the newest to decode; another channel keeps its
// own newest, and a frame from before a change of the channel's link is kept with it.
TEST_F(LoggedIn, OnlyTheNewestFrameOfAChannelIsLeftToDecode) {
  Link(1, "bob");
  Link(2, "carol");
  session.TakeEvents();
  // Channel 1 gets 50 frames and channel 2 gets 5 (every tenth n). Each channel collapses to its
  // last frame, so there is one event per channel.
  for (uint8_t n = 1; n <= 50; ++n) {
    Relay({RelayType::PeerFrame, 1, 0, {}, 0, {n}});
    if (n % 10 == 0) Relay({RelayType::PeerFrame, 2, 0, {}, 0, {static_cast<uint8_t>(100 + n)}});
  }
  EXPECT_EQ(session.TakeEvents(),
            (std::vector<Event>{{Kind::Frame, 1, 15, {50}}, {Kind::Frame, 2, 15, {150}}}));

  // Frame {1} was received under the fast link and stays queued ahead of the Channel event. Of the
  // two frames after the change, only {3} remains.
  Relay({RelayType::PeerFrame, 1, 0, {}, 0, {1}});
  Link(1, "bob", kRelayChannelSlow);
  Relay({RelayType::PeerFrame, 1, 0, {}, 0, {2}});
  Relay({RelayType::PeerFrame, 1, 0, {}, 0, {3}});
  EXPECT_EQ(session.TakeEvents(),
            (std::vector<Event>{
                {Kind::Frame, 1, 15, {1}}, {Kind::Channel, 1, 14, {}}, {Kind::Frame, 1, 14, {3}}}));
}

TEST(RelaySession, ANameTheRelayCannotTakeIsRefusedWithoutAConnection) {
  // An empty name, a 65-character name and a name holding byte 0xFF are each refused before any
  // connection. The refusal is reported as a Login event of 0.
  for (const std::string& name : {std::string(), std::string(65, 'a'), std::string("\xFF")}) {
    RelaySession s;
    EXPECT_FALSE(s.BeginLogin(name));
    EXPECT_EQ(s.TakeEvents(), (std::vector<Event>{{Kind::Login, 0, 0, {}}}));
    EXPECT_EQ(s.GetPhase(), RelaySession::Phase::Offline);
  }
  RelaySession s;
  ASSERT_TRUE(s.BeginLogin("alice"));
  s.Connected();
  s.TakeOutgoing();
  // A State of 0 is a refusal, not a protocol error: Receive succeeds, the session is finished,
  // and Login 0 is reported.
  const std::vector<uint8_t> refused = EncodeRelayMessage({RelayType::State, 0, 0, {}, 0, {}});
  EXPECT_TRUE(s.Receive(refused.data(), refused.size(), nullptr));
  EXPECT_TRUE(s.Finished());
  EXPECT_EQ(s.TakeEvents(), (std::vector<Event>{{Kind::Login, 0, 0, {}}}));
}

}  // namespace
}  // namespace varlemo
