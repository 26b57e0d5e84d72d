// The real program while another peer keeps it busy: a banner host serving a deeply nested
// page and then a page of image bombs, or a video relay that floods its link with frames.
// Numbered chats come on the game link meanwhile; the server's later login results, which the
// program answers to the lobby only after every frame before them has been dispatched, show
// that the chats before them were all taken in time, and the lobby's state queries are
// answered within a second.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <atomic>
#include <random>
#include <string>
#include <thread>

#include "banner_logins.h"
#include "lobby_run.h"
#include "platform/relay_codec.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "support/banner_pages.h"
#include "support/huge_png.h"
#include "support/loopback_address.h"
#include "support/loopback_http_server.h"

namespace varlemo::e2e {
namespace {

using varlemo::testing::LoopbackHttpServer;
using varlemo::testing::Times;

// The server logs the client in (naming a banner page, or none), then sends 50 numbered chats
// 50 ms apart after each of two login results, and a third login result after the last.
QString WriteBusyScenario(const QTemporaryDir& folder, const std::string& firstBanner,
                          const std::string& laterBanner) {
  std::string text = kLoginOpening + LoginNaming(firstBanner) + "wait 1\n";
  for (int block = 0; block < 2; ++block) {
    for (int n = 1; n <= 50; ++n)
      text += "send cmd=19 seat=8 values=0,0,0,0 text@16=\"张三说道: 第" +
              std::to_string(block * 50 + n) + "句\"\nwait 0.05\n";
    text += LoginNaming(laterBanner) + "wait 1\n";
  }
  text += "closed within=120\n";
  return WriteScenario(folder, QStringLiteral("busy_peers.txt"), text);
}

// The lobby's side: the program is online once connected and again at each login result;
// after each login result a state query, answered within a second; the login results after
// the chats within 6 s of the chats' start. Then the lobby closes the table.
const char kLobbyScript[] =
    "wait-window 30\nexpect 771 20\nexpect 771 20\nquery\nexpect 0x400 1\n"
    "expect 771 6\nquery\nexpect 0x400 1\n"
    "expect 771 6\nquery\nexpect 0x400 1\n";

void ExpectEveryAnswerInTime(LobbyRun& lobby, StubServerProcess& server) {
  lobby.CloseTheTable(kLobbyScript);
  EXPECT_EQ(lobby.Finish(120000), 0) << lobby.output;
  EXPECT_FALSE(lobby.Says("FAIL")) << lobby.output;
  EXPECT_TRUE(lobby.Says("client ended with status 0")) << lobby.output;
  ExpectTheScenarioHeld(server, 20000);
}

TEST(BusyPeersEndToEnd, ANestedBannerPageAndImageBombsLeaveTheLinksOnTime) {
  LoopbackHttpServer web;
  LoopbackHttpServer::Answer page;
  page.body = Times("<table><tr><td>", 40) + Times("</td></tr></table>", 40);
  web.Route("/nested", page);
  LoopbackHttpServer::Answer bomb;
  bomb.contentType = "image/png";
  bomb.body = varlemo::testing::HugeBlankPng();
  ASSERT_FALSE(bomb.body.empty());
  varlemo::testing::RouteSixteenPictures(web, "/bombs", bomb);

  QTemporaryDir folder;
  StubServerProcess server(
      QStringList{WriteBusyScenario(folder, web.Url("/nested"), web.Url("/bombs"))});
  LobbyRun lobby(ServerOptions(server.Port()));
  ExpectEveryAnswerInTime(lobby, server);
  const std::vector<std::string> asked = web.Requests();
  EXPECT_GE(std::count(asked.begin(), asked.end(), "/bombs/0"), 1) << lobby.output;
}

// A relay that links channel 1 to a peer and then sends that peer's frames as fast as the
// socket takes them, until it is stopped.
class FloodingRelay {
 public:
  // On port 8888 of a loopback address of its own.
  explicit FloodingRelay(std::vector<uint8_t> jpeg)
      : listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const int on = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    for (int attempt = 0; attempt < 20 && !listening_; ++attempt) {
      host_ = varlemo::testing::RandomLoopbackAddress();
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_port = htons(8888);
      inet_pton(AF_INET, host_.c_str(), &address.sin_addr);
      listening_ = bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    listening_ = listening_ && listen(listener_, 4) == 0;
    thread_ = std::thread([this, jpeg = std::move(jpeg)] { Run(jpeg); });
  }
  ~FloodingRelay() {
    stop_ = true;
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
  }
  bool Listening() const { return listening_; }
  const std::string& Host() const { return host_; }
  long FramesSent() const { return sent_; }

 private:
  void Run(const std::vector<uint8_t>& jpeg) {
    const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) return;
    timeval limit{0, 200000};
    setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    auto put = [&](const RelayMessage& m) {
      const std::vector<uint8_t> bytes = EncodeRelayMessage(m);
      size_t at = 0;
      while (at < bytes.size() && !stop_) {
        const ssize_t n = send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
        if (n > 0) at += static_cast<size_t>(n);
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return false;
      }
      return at == bytes.size();
    };
    bool ok = put({RelayType::State, 0, kRelayStateLoggedIn, {}, 0, {}}) &&
              put({RelayType::Channel, 1, kRelayChannelLinked, "zhang3", 0, {}});
    const RelayMessage frame{RelayType::PeerFrame, 1, 0, {}, 0, jpeg};
    while (ok && !stop_) {
      ok = put(frame);
      if (ok) ++sent_;
    }
    close(fd);
  }

  int listener_;
  std::string host_;
  bool listening_ = false;
  std::atomic<bool> stop_{false};
  std::atomic<long> sent_{0};
  std::thread thread_;
};

std::vector<uint8_t> NoisyJpeg() {
  QImage picture(320, 240, QImage::Format_RGB32);
  std::mt19937 random(7);
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) picture.setPixel(x, y, random() & 0xFFFFFF);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "JPG", 90);
  return {bytes.begin(), bytes.end()};
}

TEST(BusyPeersEndToEnd, ARelayFloodLeavesTheLinksOnTime) {
  FloodingRelay relay(NoisyJpeg());
  ASSERT_TRUE(relay.Listening());
  const std::string host = relay.Host();
  QTemporaryDir folder;
  StubServerProcess server(
      QStringList{"--host", QString::fromStdString(host), WriteBusyScenario(folder, "", "")});
  LobbyRun lobby(QStringList{"--server-host", QString::fromStdString(host)} +
                 ServerOptions(server.Port()));
  ExpectEveryAnswerInTime(lobby, server);
  EXPECT_GT(relay.FramesSent(), 1000);
}

}  // namespace
}  // namespace varlemo::e2e
