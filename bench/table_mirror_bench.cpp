// The mirror of the real table: the client as the program builds it (its controls, its
// pictures, its bound windows), started with a lobby command line against the
// stand-in server running scenarios/seated_table, logged in and seated, its window up, on the
// offscreen platform. Before the timings it prints what the shown table decoded: how many
// pictures and how much memory they take.
//
//   bench_table_mirror [benchmark options]

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/file_picture_store.h"
#include "link/client.h"
#include "link/main_loop.h"
#include "platform/client_error.h"
#include "platform/qt/control_mirror.h"
#include "platform/qt/qt_platform.h"
#include "platform/qt/qt_tcp_client.h"
#include "wiring/wire_client.h"

namespace varlemo::qt {
namespace {

// The program's platform without the instance lock and the sound, and with a lobby that is
// always there and takes every message silently, so that the benchmark runs beside a
// running program.
class BenchPlatform : private QtPlatformCore, public QtPlatformWidgets {
 public:
  explicit BenchPlatform(std::string commandLine)
      : QtPlatformWidgets(loop, [] { return std::make_unique<QtTcpClient>(); }),
        commandLine_(std::move(commandLine)) {}
  QtEventLoop& Loop() override { return loop; }
  std::unique_ptr<SoundDevice> CreateSoundDevice() override { throw ClientError("no sound"); }
  LobbyLink& Lobby() override { return lobby_; }
  VideoComponent& Video() override { return video_; }
  WebBanner& Banner() override { return banner_; }
  std::string CommandLine() const override { return commandLine_; }

 private:
  class SilentLobby : public LobbyLink {
   public:
    std::unique_ptr<WindowEndpoint> Listen(const std::string&, WindowProc) override {
      return nullptr;
    }
    bool FindWindow(const std::string&) override { return true; }
    bool PostMessage(const std::string&, const WindowMessage&) override { return true; }
    std::optional<int32_t> SendMessage(const std::string&, const WindowMessage&) override {
      return 0;
    }
  };
  std::string commandLine_;
  SilentLobby lobby_;
  NoVideoComponent video_;
  NeverLoadingBanner banner_;
};

void RunEventsFor(int milliseconds) {
  QEventLoop wait;
  QTimer::singleShot(milliseconds, &wait, &QEventLoop::quit);
  wait.exec();
}

std::string CommandLineFor(const QString& port) {
  const std::string fields[] = {
      "player1", "secret", "127.0.0.1", port.toStdString(), "一号桌",     "0", "", "0",
      "",        "",       "1",         "Varlemo游戏大厅",  "Varlemo麻将"};
  std::string line;
  for (const std::string& field : fields) line += field + "$";
  return line;
}

struct Table {
  Table()
      : platform(CommandLineFor(StartServer())),
        pictures(PictureFolder(platform.ProgramFolder())),
        client(platform, pictures) {
    WireClient(client);
    mirror.Bind(client.ui.MainForm);
    mirror.Bind(client.windows.chat.Talk);
    mirror.Bind(client.windows.chat.huifu);
    client.openWindows.onOpened = [this](Form& window) { mirror.Bind(window); };
    client.openWindows.onClosing = [this](Form& window) { mirror.Unbind(window); };
    client.ui.MainForm.Load();
    // Connects, logs in and takes the scenario's frames; with the table full, the window
    // comes up.
    RunEventsFor(4000);
  }
  ~Table() {
    server.kill();
    server.waitForFinished(5000);
  }

  QString StartServer() {
    server.setProcessChannelMode(QProcess::MergedChannels);
    server.start(STUB_SERVER_PATH, {"--port", "0", SEATED_TABLE_SCENARIO});
    QElapsedTimer clock;
    clock.start();
    QByteArray said;
    while (!said.contains('\n') && clock.elapsed() < 10000) {
      server.waitForReadyRead(100);
      said += server.readAll();
    }
    const QByteArray line = said.left(said.indexOf('\n'));
    if (!line.startsWith("listening on ")) {
      std::fprintf(stderr, "the stand-in server did not start: %s\n", said.constData());
      std::exit(1);
    }
    return QString::fromUtf8(line.mid(13)).trimmed();
  }

  QProcess server;
  BenchPlatform platform;
  FilePictureStore pictures;
  Client client;
  ControlMirror mirror;
};

// Made on first use and ended before the application object, whose widgets it holds.
std::unique_ptr<Table> theTable;

Table& TheTable() {
  if (!theTable) theTable = std::make_unique<Table>();
  return *theTable;
}

}  // namespace

void EndTheTable() {
  theTable.reset();
}

namespace {

void BM_PassWithNothingChanged(benchmark::State& state) {
  Table& table = TheTable();
  for (auto _ : state) table.mirror.Sync();
}
BENCHMARK(BM_PassWithNothingChanged);

// A tick of the program's own 50 ms loop with nothing arriving, and the pass it leaves.
void BM_MainLoopTickAtRest(benchmark::State& state) {
  Table& table = TheTable();
  double listed = 0;
  for (auto _ : state) {
    TimerBong_Timer(table.client);
    listed += static_cast<double>(table.mirror.ListedControls());
    table.mirror.Sync();
  }
  // Controls the tick changed: none at rest.
  state.counters["changed"] = benchmark::Counter(listed, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MainLoopTickAtRest);

void BM_PassWithOneTileMoved(benchmark::State& state) {
  Table& table = TheTable();
  Control& tile = table.client.ui.MJ_Image(7);
  tile.Visible = true;
  const double left = tile.Left;
  double shift = 0;
  for (auto _ : state) {
    shift = shift > 50 ? 0 : shift + 1.5;
    tile.Left = left + shift;
    table.mirror.Sync();
  }
  tile.Left = left;
  tile.Visible = false;
  table.mirror.Sync();
}
BENCHMARK(BM_PassWithOneTileMoved);

double ResidentMiB() {
  std::FILE* status = std::fopen("/proc/self/status", "r");
  if (!status) return 0;
  char line[256];
  long kib = 0;
  while (std::fgets(line, sizeof line, status))
    if (std::sscanf(line, "VmRSS: %ld", &kib) == 1) break;
  std::fclose(status);
  return static_cast<double>(kib) / 1024.0;
}

// A chat line more in a log of 16,000 lines, and the pass that shows it in the chat window.
void BM_ChatLineIntoALongLog(benchmark::State& state) {
  Table& table = TheTable();
  table.client.windows.chat.Talk.Visible = true;
  Control& log = table.client.windows.chat.Talk.Text1;
  while (log.items.size() < 16000) log.items.push_back("张三说道: 大家好，这把我要胡了");
  table.mirror.Sync();
  for (auto _ : state) {
    log.items.push_back("李四说道: 快点出牌");
    table.mirror.Sync();
  }
  // The drain the main loop's 20 frames a second would reach, one line a frame, and the
  // memory of the program with the long log shown.
  state.counters["lines_per_s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["rss_MiB"] = ResidentMiB();
  log.items.clear();
  table.client.windows.chat.Talk.Visible = false;
  table.mirror.Sync();
}
BENCHMARK(BM_ChatLineIntoALongLog);

void PrintDecodedPictures() {
  Table& table = TheTable();
  const PictureCache& decoded = table.mirror.Pictures();
  std::printf("shown table: %zu pictures decoded, %.1f KiB\n", decoded.Size(),
              static_cast<double>(decoded.DecodedBytes()) / 1024.0);
}

}  // namespace
}  // namespace varlemo::qt

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  varlemo::qt::PrintDecodedPictures();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  varlemo::qt::EndTheTable();
  return 0;
}
