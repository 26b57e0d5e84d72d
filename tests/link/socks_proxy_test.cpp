#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "link/lobby_window.h"
#include "link/packet_codec.h"
#include "link/socks_proxy.h"
#include "link/socks_requests.h"
#include "platform/gbk.h"
#include "platform/host_address.h"
#include "support/frames.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(SocksRequests, AreByteForByteTheHandshakesMessages) {
  auto auth = [](const std::string& user, const std::string& password) {
    AuthInfo a;
    a.user = user;
    a.password = SecretText(password);
    a.userLen = static_cast<uint8_t>(Utf8Chars(user).size());
    a.passLen = static_cast<uint8_t>(Utf8Chars(password).size());
    return SocksAuthRequest(a);
  };
  EXPECT_EQ(SocksGreeting(), (Bytes{0x05, 0x02, 0x00, 0x02}));
  EXPECT_EQ(auth("ab", "xyz"), (Bytes{0x01, 0x02, 'a', 'b', 0x03, 'x', 'y', 'z'}));
  EXPECT_EQ(auth("", ""), (Bytes{0x01, 0x00, 0x00}));
  // A character without a one-byte code goes as 0, one byte all the same; the code page has
  // the euro sign at 0x80.
  EXPECT_EQ(auth("张a", "😀?€"), (Bytes{0x01, 0x02, 0x00, 'a', 0x03, 0x00, '?', 0x80}));
  EXPECT_EQ(SocksConnectRequest({192, 0, 2, 20}, 5000),
            (Bytes{0x05, 0x01, 0x00, 0x01, 0xC0, 0x00, 0x02, 0x14, 0x13, 0x88}));
}

TEST(HostAddress, DottedAddressesStandForThemselvesAndNamesAreResolved) {
  EXPECT_EQ(ParseIpv4("192.0.2.20"), (Ipv4Address{192, 0, 2, 20}));
  for (const char* bad : {"192.0.2", "300.1.2.3", "1.2.3.4.5", "a.b.c.d", ""})
    EXPECT_FALSE(ParseIpv4(bad)) << bad;
  EXPECT_EQ(ResolveHostIpv4("198.51.100.7"), (Ipv4Address{198, 51, 100, 7}));
  EXPECT_EQ(ResolveHostIpv4("localhost"), (Ipv4Address{127, 0, 0, 1}));
}

// A client that connects to the game server 192.0.2.20:5000 through the proxy
// 198.51.100.1:1080 as user "ab" with password "xyz".
struct ProxyClient {
  ProxyClient() {
    SessionConfig& config = t->config;
    config.ProxyType = 5;
    config.ProxyServer = {"198.51.100.1", 1080};
    config.GameServer = {"192.0.2.20", 5000};
    config.ProxyAuth.user = "ab";
    config.ProxyAuth.userLen = 2;
    config.ProxyAuth.password = SecretText("xyz");
    config.ProxyAuth.passLen = 3;
    t->link.LoginPacket[3] = CmdLogin;
    t->link.LoginPacket[16] = 'p';
    peer().connectDelay = 0.2;
  }
  headless::SocketPeer& peer() { return t.platform.Peer(); }
  headless::VirtualLoop& loop() { return t.platform.Loop(); }
  // The requests the client sent after the greeting.
  std::vector<Bytes> Requests() {
    const auto& chunks = peer().SentChunks();
    return {chunks.begin() + (chunks.empty() ? 0 : 1), chunks.end()};
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const auto& box : t.platform.messageBoxes) out.push_back(box.text);
    return out;
  }
  // Each reply arrives on its own.
  void Arrive(const std::vector<Bytes>& replies) {
    for (const Bytes& reply : replies) {
      peer().Deliver(reply);
      loop().RunFor(0.001);
    }
  }

  testing::TestClient t;
};

TEST(Proxy, ConnectingReturnsOnceTheProxyAnswersWithTheGreetingSent) {
  ProxyClient f;
  f.t->link.GameLinkReady = -1;
  const double start = f.loop().Now();
  ConnectViaProxy(*f.t);
  EXPECT_NEAR(f.loop().Now() - start, 0.2, 0.06);
  EXPECT_EQ(f.peer().ConnectRequests().back(), (std::pair<std::string, int>{"198.51.100.1", 1080}));
  EXPECT_EQ(f.peer().SentChunks(), std::vector<Bytes>{SocksGreeting()});
  EXPECT_EQ(f.t->link.GameLinkReady, 0);
  EXPECT_EQ(f.t->link.SocksState, 2);
  EXPECT_EQ(f.t->state.login.LoginPending, -1);
  EXPECT_TRUE(f.t->link.LinkCheckOn);
  EXPECT_FALSE(f.t->TimerBong->Enabled());  // the main loop starts with the tunnel
}

// The proxy's replies, each arriving on its own, and what the client does with them.
struct ReplyCase {
  const char* name;
  std::vector<Bytes> replies;
  std::vector<Bytes> requests;  // after the greeting, the login frame not counted
  const char* box;              // nullptr: the tunnel comes up
  int16_t stateAfter;
};

TEST(Proxy, TheRepliesDecideTheNextRequestTheTunnelOrTheFailure) {
  const Bytes auth{1, 2, 'a', 'b', 3, 'x', 'y', 'z'};
  const Bytes connect{5, 1, 0, 1, 192, 0, 2, 20, 0x13, 0x88};
  const Bytes tunnel{5, 0, 0, 1, 10, 0, 0, 1, 0, 80};  // bound to 10.0.0.1:80
  std::vector<Bytes> byteByByte = {{5}, {2}, {1}, {0}};
  for (uint8_t b : tunnel) byteByByte.push_back({b});
  const std::vector<ReplyCase> cases = {
      {"no authentication", {{5, 0}, tunnel}, {connect}, nullptr, 6},
      {"user and password", {{5, 2}, {1, 0}, tunnel}, {auth, connect}, nullptr, 6},
      {"each byte on its own", byteByByte, {auth, connect}, nullptr, 6},
      {"no acceptable method", {{5, 0xFF}}, {}, "请求代理失败！", 2},
      {"not SOCKS5 at all", {{'H', 'T', 'T', 'P'}}, {}, "请求代理失败！", 2},
      {"user refused", {{5, 2}, {1, 1}}, {auth}, "代理服务器用户验证失败！", 4},
      {"wrong status version", {{5, 2}, {5, 0}}, {auth}, "代理服务器用户验证失败！", 4},
      {"connect refused", {{5, 0}, {5, 5}}, {connect}, "通过代理连接主站失败！", 6},
      {"connect answered by version 4",
       {{5, 2}, {1, 0}, {4, 0}},
       {auth, connect},
       "通过代理连接主站失败！",
       6},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    ProxyClient f;
    Client& client = *f.t;
    ConnectViaProxy(client);
    f.Arrive(c.replies);

    std::vector<Bytes> requests = f.Requests();
    const bool tunnel = c.box == nullptr;
    if (tunnel) {
      ASSERT_FALSE(requests.empty());
      EXPECT_EQ(requests.back(),
                Bytes(client.link.LoginPacket.begin(), client.link.LoginPacket.end()));
      requests.pop_back();
    }
    EXPECT_EQ(requests, c.requests);
    EXPECT_EQ(client.link.SocksState, c.stateAfter);
    EXPECT_EQ(client.link.GameLinkReady, tunnel ? -1 : 0);
    EXPECT_EQ(client.TimerBong->Enabled(), tunnel);
    EXPECT_EQ(client.Winsock1->State(), tunnel ? kTcpConnected : kTcpClosed);
    EXPECT_EQ(f.Boxes(), tunnel ? std::vector<std::string>{} : std::vector<std::string>{c.box});
    EXPECT_EQ(f.t.ports.LobbyMessages(),
              tunnel ? std::vector<int32_t>{LM_ONLINE} : std::vector<int32_t>{});
    if (tunnel) {
      EXPECT_EQ(client.ui.Sysmsg(0).items, std::vector<std::string>{"连接代理服务器成功！"});
      // The whole connect reply was the proxy's: the game's ring is empty.
      EXPECT_EQ(client.link.RecvRing.Waiting(), 0);
    }
  }
}

// The answer to the connect request may come in pieces: the tunnel is up once it is whole,
// whatever its bound address, and none of it reaches the game's receive ring; game bytes in
// the same segment as its end do.
TEST(Proxy, AConnectReplyInPiecesIsTakenWholeAndOnlyGameBytesReachTheRing) {
  const Frame login = testing::ServerFrame(CmdLogin, 1, {0, 8, 0, 1});
  struct Case {
    const char* name;
    Bytes reply;
    size_t firstPart;
  };
  const Case cases[] = {
      {"IPv4 address", {5, 0, 0, 1, 10, 0, 0, 1, 0, 80}, 2},
      {"IPv6 address",
       {5, 0, 0, 4, 0x20, 1, 0xd, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 80},
       4},
      {"host name", {5, 0, 0, 3, 4, 'h', 'o', 's', 't', 0, 80}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProxyClient f;
    Client& client = *f.t;
    ConnectViaProxy(client);
    f.Arrive({{5, 2}, {1, 0}});
    f.Arrive({Bytes(c.reply.begin(), c.reply.begin() + static_cast<long>(c.firstPart))});
    EXPECT_EQ(client.link.GameLinkReady, 0);  // not yet: the rest is still to come
    Bytes rest(c.reply.begin() + static_cast<long>(c.firstPart), c.reply.end());
    rest.insert(rest.end(), login.begin(), login.end());
    f.Arrive({rest});
    EXPECT_EQ(client.link.GameLinkReady, -1);
    EXPECT_EQ(client.link.RecvRing.Waiting(), PacketSize);
    f.loop().RunFor(0.2);
    ASSERT_EQ(f.t.ports.dispatched.size(), 1u);
    EXPECT_EQ(f.t.ports.dispatched[0].itype, CmdLogin);
    EXPECT_EQ(f.t.ports.dispatched[0].value[1], 8);
  }
}

TEST(Proxy, AGameServerGivenByNameIsResolvedBeforeTheConnectRequest) {
  ProxyClient f;
  f.t->config.GameServer = {"mahjong.example", 7000};
  f.t.platform.hosts["mahjong.example"] = {203, 0, 113, 9};
  ConnectViaProxy(*f.t);
  f.Arrive({{5, 0}});
  EXPECT_EQ(f.Requests(), (std::vector<Bytes>{{5, 1, 0, 1, 203, 0, 113, 9, 0x1B, 0x58}}));
  EXPECT_TRUE(f.Boxes().empty());
}

TEST(Proxy, AGameServerNameThatDoesNotResolveFailsTheConnect) {
  ProxyClient f;
  f.t->config.GameServer = {"nowhere.invalid", 7000};
  ConnectViaProxy(*f.t);
  f.Arrive({{5, 2}, {1, 0}});
  EXPECT_EQ(f.Requests().size(), 1u);  // the user and password, then no connect request
  EXPECT_EQ(f.Boxes(), std::vector<std::string>{"通过代理连接主站失败！"});
  EXPECT_EQ(f.t->Winsock1->State(), kTcpClosed);
  EXPECT_EQ(f.t->link.GameLinkReady, 0);
}

TEST(Proxy, AProxyThatNeverAnswersOrRefusesFailsWithinSeconds) {
  for (bool refuses : {false, true}) {
    SCOPED_TRACE(refuses);
    ProxyClient f;
    f.peer().autoAccept = false;
    if (refuses) f.loop().PostAt(0.3, [&] { f.peer().RefuseConnect(); });
    const double start = f.loop().Now();
    ConnectViaProxy(*f.t);
    const double waited = f.loop().Now() - start;
    if (refuses)
      EXPECT_NEAR(waited, 0.3, 0.06);
    else
      EXPECT_NEAR(waited, 5.0, 0.06);
    EXPECT_EQ(f.Boxes(), std::vector<std::string>{"请求代理失败！"});
    EXPECT_EQ(f.t->Winsock1->State(), kTcpClosed);
    EXPECT_TRUE(f.peer().SentChunks().empty());
    EXPECT_FALSE(f.t->link.LinkCheckOn);
  }
}

// A proxy that stops at some step of the negotiation: the client gives up on the failure path
// 10 s after it began to connect, or at once when the proxy closes the connection, and it
// tells the player only once.
TEST(Proxy, ANegotiationThatStallsOrIsCutOffEndsOnTheFailurePathWithinTheBound) {
  struct Step {
    const char* name;
    std::vector<Bytes> before;  // the replies that bring the negotiation to this step
    Bytes shortReply;           // less than the step's reply
  };
  const Step steps[] = {
      {"greeting sent", {}, {5}},
      {"user and password sent", {{5, 2}}, {1}},
      {"connect request sent", {{5, 2}, {1, 0}}, {5, 0, 0, 1, 10, 0}},
  };
  enum class Then { Silence, ShortReply, Close };
  for (const Step& step : steps) {
    for (Then then : {Then::Silence, Then::ShortReply, Then::Close}) {
      SCOPED_TRACE(std::string(step.name) + ", then " +
                   (then == Then::Silence      ? "silence"
                    : then == Then::ShortReply ? "short"
                                               : "close"));
      ProxyClient f;
      Client& client = *f.t;
      ConnectViaProxy(client);
      f.Arrive(step.before);
      if (then == Then::ShortReply) f.Arrive({step.shortReply});
      if (then == Then::Close) f.loop().PostAt(1.0, [&] { f.peer().CloseFromPeer(); });
      ASSERT_TRUE(f.loop().RunUntil([&] { return !f.Boxes().empty(); }, 15));
      EXPECT_NEAR(f.loop().Now(), then == Then::Close ? 1.0 : 10.0, 0.06);
      f.loop().RunFor(20);
      EXPECT_EQ(f.Boxes(), std::vector<std::string>{"请求代理失败！"});
      EXPECT_EQ(client.Winsock1->State(), kTcpClosed);
      EXPECT_EQ(client.link.GameLinkReady, 0);
      EXPECT_FALSE(client.TimerBong->Enabled());
      EXPECT_TRUE(f.t.ports.LobbyMessages().empty());
    }
  }
}

// The bound is for the negotiation that runs: a tunnel that comes up, a leave, or a newer
// connect ends the earlier one's time.
TEST(Proxy, TheBoundEndsWithTheNegotiation) {
  const Bytes tunnel{5, 0, 0, 1, 10, 0, 0, 1, 0, 80};
  {
    ProxyClient f;
    ConnectViaProxy(*f.t);
    f.Arrive({{5, 0}, tunnel});
    f.loop().RunFor(20);
    EXPECT_TRUE(f.Boxes().empty());
    EXPECT_EQ(f.t->Winsock1->State(), kTcpConnected);
  }
  {
    ProxyClient f;
    ConnectViaProxy(*f.t);
    f.loop().PostAt(2, [&] { f.t->Winsock1->Close(); });  // as leaving the table closes it
    f.loop().RunFor(20);
    EXPECT_TRUE(f.Boxes().empty());
  }
  {
    ProxyClient f;
    ConnectViaProxy(*f.t);
    f.loop().RunFor(6);
    f.t->Winsock1->Close();
    const double again = f.loop().Now();
    ConnectViaProxy(*f.t);  // its own 10 s run from here
    ASSERT_TRUE(f.loop().RunUntil([&] { return !f.Boxes().empty(); }, 15));
    EXPECT_NEAR(f.loop().Now() - again, 10.0, 0.06);
  }
}

// The proxy takes its time with the connection. A join that comes meanwhile waits for the
// connect and runs after it, once; a forced leave ends the wait at once, quietly: the socket
// is closed, no box, no greeting.
TEST(Proxy, AJoinDuringTheConnectWaitsForItAndALeaveEndsItQuietly) {
  ProxyClient f;
  f.t->state.login.LobbyCaption = testing::PortRecorder::kLobbyCaption;
  f.t->ui.MainForm.Caption = "kestoq";
  InstallLobbyWindowProc(*f.t);
  f.peer().autoAccept = false;
  // At 1 s the lobby asks the client to join again, three times; at 1.2 s the proxy answers.
  f.loop().PostAt(1.0, [&] {
    for (int i = 0; i < 3; ++i) f.t.platform.Lobby().PostMessage("kestoq", {LM_JOIN, 0, 0});
  });
  f.loop().PostAt(1.2, [&] { f.peer().AcceptConnect(); });
  ConnectViaProxy(*f.t);
  EXPECT_NEAR(f.loop().Now(), 1.2, 0.06);
  EXPECT_EQ(f.peer().SentChunks(), std::vector<Bytes>{SocksGreeting()});  // one greeting only
  EXPECT_EQ(f.peer().ConnectRequests().size(), 1u);
  f.loop().PostAt(1.5, [&] { f.peer().AcceptConnect(); });
  f.loop().RunFor(1.0);
  EXPECT_EQ(f.peer().ConnectRequests().size(), 2u) << "the joins ran after it, as one";
  EXPECT_EQ(f.peer().SentChunks(), (std::vector<Bytes>{SocksGreeting(), SocksGreeting()}));
  EXPECT_TRUE(f.Boxes().empty());

  ProxyClient g;
  g.t->state.login.LobbyCaption = testing::PortRecorder::kLobbyCaption;
  g.t->ui.MainForm.Caption = "kestoq";
  InstallLobbyWindowProc(*g.t);
  g.peer().autoAccept = false;
  g.loop().PostAt(1.0, [&] { g.t.platform.Lobby().PostMessage("kestoq", {LM_IDLE, 0, 0}); });
  ConnectViaProxy(*g.t);
  EXPECT_NEAR(g.loop().Now(), 1.0, 0.06);
  g.loop().RunFor(6.0);
  EXPECT_TRUE(g.peer().SentChunks().empty());
  EXPECT_TRUE(g.Boxes().empty());
  EXPECT_EQ(g.t->Winsock1->State(), kTcpClosed);
  EXPECT_EQ(g.t->state.buttons.AnNiuPressed[2], -1) << "the leave ran";
}

// The lobby sends a join while the proxy is down: its sender has the answer before the join
// waits for the proxy, so the lobby's state query during that wait is answered and the lobby
// is never held up by the box that follows.
TEST(Proxy, AJoinSentWhileTheProxyIsDownIsAnsweredBeforeItWaits) {
  ProxyClient f;
  f.t->state.login.LobbyCaption = testing::PortRecorder::kLobbyCaption;
  f.t->ui.MainForm.Caption = "kestoq";
  InstallLobbyWindowProc(*f.t);
  f.peer().autoAccept = false;  // the proxy never takes the connection
  auto& lobby = f.t.platform.Lobby();
  std::optional<int32_t> answerDuringTheWait, stateQuery;
  f.loop().PostAt(1.0, [&] {
    answerDuringTheWait = lobby.AnswerInHand();
    stateQuery = lobby.SendMessage("kestoq", {LM_PLAYING, 0, 0});
  });
  EXPECT_EQ(lobby.SendMessage("kestoq", {LM_JOIN, 0, 0}), 0);
  EXPECT_EQ(answerDuringTheWait, 0);
  EXPECT_EQ(stateQuery, 0);
  EXPECT_EQ(f.t.ports.LobbyMessages(), std::vector<int32_t>{LM_IDLE});
  EXPECT_EQ(f.Boxes(), std::vector<std::string>{"请求代理失败！"});
}

// A proxy that turns every greeting away: the first failure's box is open while the lobby
// sends joins. The socket is closed before the box shows; no join runs inside the box (no
// connect, no box in the box); once it closes, the held joins run as one.
TEST(Proxy, AFailureBoxHoldsTheJoinsThatComeWhileItIsOpen) {
  for (int joins : {0, 1, 10, 50}) {
    SCOPED_TRACE(joins);
    ProxyClient f;
    f.t->state.login.LobbyCaption = testing::PortRecorder::kLobbyCaption;
    f.t->ui.MainForm.Caption = "kestoq";
    InstallLobbyWindowProc(*f.t);
    f.peer().onChunk = [&](const Bytes& chunk) {
      if (chunk == SocksGreeting()) f.peer().Deliver({5, 0xFF});
    };
    int socketInBox = -1;
    size_t boxesInBox = 0, connectsInBox = 0;
    f.t.platform.whileMessageBoxOpen = [&] {
      if (socketInBox != -1) return;  // the boxes after the first are closed at once
      socketInBox = f.t->Winsock1->State();
      for (int i = 0; i < joins; ++i) f.t.platform.Lobby().PostMessage("kestoq", {LM_JOIN, 0, 0});
      f.loop().RunFor(2.0);  // the box's own loop
      boxesInBox = f.t.platform.messageBoxes.size();
      connectsInBox = f.peer().ConnectRequests().size();
    };
    ConnectViaProxy(*f.t);
    f.loop().RunFor(1.0);
    EXPECT_EQ(socketInBox, kTcpClosed);
    EXPECT_EQ(boxesInBox, 1u);
    EXPECT_EQ(connectsInBox, 1u);
    f.loop().RunFor(2.0);
    EXPECT_EQ(f.peer().ConnectRequests().size(), joins > 0 ? 2u : 1u);
    EXPECT_EQ(f.Boxes(), std::vector<std::string>(joins > 0 ? 2 : 1, "请求代理失败！"));
    EXPECT_FALSE(f.t->link.ProxyBoxOpen);
    EXPECT_TRUE(f.t->waits.held.empty());
  }
}

// A failure while a box is open (a reconnect attempt that its loop runs) shows no second box;
// the socket is closed all the same.
TEST(Proxy, AFailureWhileABoxIsOpenIsLoggedNotShown) {
  ProxyClient f;
  f.peer().onChunk = [&](const Bytes& chunk) {
    if (chunk == SocksGreeting()) f.peer().Deliver({5, 0xFF});
  };
  bool again = true;
  int socketAfterInnerFailure = -1;
  f.t.platform.whileMessageBoxOpen = [&] {
    if (!again) return;
    again = false;
    ConnectViaProxy(*f.t);
    f.loop().RunFor(1.0);
    socketAfterInnerFailure = f.t->Winsock1->State();
  };
  ConnectViaProxy(*f.t);
  f.loop().RunFor(2.0);
  EXPECT_EQ(f.Boxes(), std::vector<std::string>{"请求代理失败！"});
  EXPECT_EQ(f.peer().ConnectRequests().size(), 2u);
  EXPECT_EQ(socketAfterInnerFailure, kTcpClosed);
  size_t logged = 0;
  for (const std::string& line : f.t.platform.logLines) logged += line == "proxy: 请求代理失败！";
  EXPECT_EQ(logged, 2u);
}

}  // namespace
}  // namespace varlemo
