// Idle CPU time of the table client on the Qt backend, connected and logged in to a server
// on loopback and ticking its 50 ms main loop (and the 5 s keep-alive), against a bare Qt
// event loop with one 50 ms timer. Both run for the same time in this process, one after
// the other; CPU time is user plus system time from getrusage.
//
//   bench_idle_cpu [seconds]     (10 by default)

#include <sys/resource.h>

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "core/picture_store.h"
#include "dispatch/dispatcher.h"
#include "link/client.h"
#include "link/packet_codec.h"
#include "platform/client_error.h"
#include "platform/platform.h"
#include "platform/qt/qt_event_loop.h"
#include "platform/qt/qt_tcp_client.h"
#include "platform/video_component.h"
#include "platform/web_banner.h"

namespace varlemo {
namespace {

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(u.ru_utime) + seconds(u.ru_stime);
}

// Runs the Qt event loop for the given time and returns the CPU time it took.
double CpuOverLoop(int seconds) {
  const double start = CpuSeconds();
  QTimer::singleShot(seconds * 1000, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  return CpuSeconds() - start;
}

class BenchPlatform : public Platform {
 public:
  qt::QtEventLoop& Loop() override { return loop_; }
  std::unique_ptr<TcpClient> CreateTcpClient() override {
    return std::make_unique<qt::QtTcpClient>();
  }
  int ShowMessageBox(const std::string&, const std::string&, int) override { return kIdOk; }
  [[noreturn]] void EndProgram(int status) override { std::exit(status); }
  ScreenSize Screen() const override { return {}; }
  std::string ProgramFolder() const override { return "."; }
  void Log(const std::string& line) override { std::fprintf(stderr, "%s\n", line.c_str()); }
  LobbyLink& Lobby() override { return lobby_; }
  std::unique_ptr<SoundDevice> CreateSoundDevice() override { throw ClientError("no sound"); }
  VideoComponent& Video() override { return video_; }
  WebBanner& Banner() override { return banner_; }

 private:
  // The client looks for a lobby that is not there: no messages go anywhere.
  class NoLobby : public LobbyLink {
   public:
    std::unique_ptr<WindowEndpoint> Listen(const std::string&, WindowProc) override {
      return nullptr;
    }
    bool FindWindow(const std::string&) override { return false; }
    bool PostMessage(const std::string&, const WindowMessage&) override { return false; }
    std::optional<int32_t> SendMessage(const std::string&, const WindowMessage&) override {
      return std::nullopt;
    }
  };
  qt::QtEventLoop loop_;
  NoLobby lobby_;
  NoVideoComponent video_;
  NeverLoadingBanner banner_;
};

// A server that answers the login and then only listens.
void ServeLogins(QTcpServer& server) {
  QObject::connect(&server, &QTcpServer::newConnection, [&server] {
    QTcpSocket* peer = server.nextPendingConnection();
    QObject::connect(peer, &QTcpSocket::readyRead, [peer] {
      const QByteArray got = peer->readAll();
      if (got.size() >= PacketSize && got[3] == CmdLogin) {
        MsgInfo result;
        result.itype = CmdLogin;
        result.seat = 1;
        result.value[1] = 8;
        result.value[3] = 1;  // accepted
        Frame f{};
        EncodeFrame(result, "", Checked<uint8_t, 0, 1>{}, f);
        peer->write(reinterpret_cast<const char*>(f.data()), PacketSize);
      }
    });
  });
}

}  // namespace
}  // namespace varlemo

int main(int argc, char** argv) {
  using namespace varlemo;
  QCoreApplication app(argc, argv);
  const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;

  double bare = 0;
  {
    QTimer tick;
    int ticks = 0;
    QObject::connect(&tick, &QTimer::timeout, [&ticks] { ++ticks; });
    tick.start(50);
    bare = CpuOverLoop(seconds);
  }

  QTcpServer server;
  if (!server.listen(QHostAddress::LocalHost, 0)) return 2;
  ServeLogins(server);
  BenchPlatform platform;
  MemoryPictureStore pictures;
  Client client(platform, pictures);
  client.linkPorts.serverMessage = [&client](MsgInfo& info) {
    DispatchServerCommand(client, info);
  };
  client.link.GameLinkReady = -1;
  client.link.LoginPacket[3] = CmdLogin;
  client.Winsock1->Connect("127.0.0.1", server.serverPort());
  client.link.ConnectPending = true;
  client.TimerBong->SetEnabled(true);
  // Connect and log in first; then measure the table at rest.
  QTimer::singleShot(1000, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
  if (client.state.login.LoginOK == 0) {
    std::fprintf(stderr, "the client did not log in\n");
    return 1;
  }
  const double table = CpuOverLoop(seconds);

  std::printf("idle CPU over %d s: bare Qt loop %.4f s, table client %.4f s, ratio %.2f\n", seconds,
              bare, table, bare > 0 ? table / bare : 0.0);
  return 0;
}
