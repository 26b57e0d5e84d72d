/*
 * Tests the headless TCP client against SocketPeer, the scripted far end. Connects and deliveries
 * reach the socket only as the platform's VirtualLoop runs, so each test advances the clock with
 * RunFor before checking callbacks and state.
 */
#include <gtest/gtest.h>

#include "platform/client_error.h"
#include "platform/headless/headless_platform.h"

namespace varlemo::headless {
namespace {

TEST(ScriptedSocket, ConnectsSendsAndReceivesOnTheClock) {
  HeadlessPlatform platform;
  auto socket = platform.CreateTcpClient();
  SocketPeer& peer = platform.Peer();
  int connects = 0;
  std::vector<size_t> arrivals;
  socket->onConnect = [&] { ++connects; };
  socket->onDataArrival = [&](size_t n) { arrivals.push_back(n); };

  // Sending before Connect throws.
  EXPECT_THROW(socket->SendData({1}), ClientError);
  socket->Connect("127.0.0.1", 5000);
  EXPECT_EQ(socket->State(), kTcpConnecting);
  // The peer accepts connects automatically by default, and the connect completes during RunFor.
  platform.Loop().RunFor(0.1);
  EXPECT_EQ(socket->State(), kTcpConnected);
  EXPECT_EQ(connects, 1);
  EXPECT_EQ(peer.ConnectRequests().at(0), (std::pair<std::string, int>{"127.0.0.1", 5000}));

  socket->SendData({1, 2});
  socket->SendData({3});
  EXPECT_EQ(peer.TakeSent(), (std::vector<uint8_t>{1, 2, 3}));
  // TakeSent joins the bytes, while SentChunks keeps one entry per SendData call.
  EXPECT_EQ(peer.SentChunks().size(), 2u);

  peer.Deliver({9, 8, 7});
  // This delivery is scheduled 0.5 s later, so after 0.1 s only one arrival of 3 bytes has been
  // reported.
  peer.Deliver({6}, 0.5);
  platform.Loop().RunFor(0.1);
  ASSERT_EQ(arrivals, (std::vector<size_t>{3}));
  EXPECT_EQ(socket->GetData(2), (std::vector<uint8_t>{9, 8}));
  EXPECT_EQ(socket->BytesAvailable(), 1u);
  platform.Loop().RunFor(1);
  // With no count, GetData returns everything buffered: the remaining 7 plus the later 6.
  EXPECT_EQ(socket->GetData(), (std::vector<uint8_t>{7, 6}));
}

TEST(ScriptedSocket, RefusalAndPeerClose) {
  HeadlessPlatform platform;
  auto socket = platform.CreateTcpClient();
  SocketPeer& peer = platform.Peer();
  // With autoAccept off, the test decides each connect with RefuseConnect or AcceptConnect.
  peer.autoAccept = false;
  int errors = 0, closes = 0;
  socket->onError = [&](int, const std::string&) { ++errors; };
  socket->onClose = [&] { ++closes; };
  socket->Connect("host", 1);
  peer.RefuseConnect();
  EXPECT_EQ(socket->State(), kTcpError);
  EXPECT_EQ(errors, 1);

  // Close then Connect again reuses the same socket object after the error.
  socket->Close();
  socket->Connect("host", 1);
  peer.AcceptConnect();
  peer.Deliver({1});
  peer.CloseFromPeer();  // the pending arrival belongs to the closed connection
  platform.Loop().RunFor(0.1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(socket->State(), kTcpClosing);
  // The socket is left closing and reports no buffered bytes.
  EXPECT_EQ(socket->BytesAvailable(), 0u);
}

}  // namespace
}  // namespace varlemo::headless
