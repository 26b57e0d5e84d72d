// Start-up of the real table program against a bare Qt window: the time from starting the
// process to the first map of a top-level window of at least 100x100 on the X server, in
// interleaved rounds (program started by the lobby, program started directly, bare window, ...).
// The stand-in lobby starts the program as the demo does: with its scenario and the test pattern
// for a camera, timed from the lobby's start of the program; started directly, the program gets the
// same command line and environment. A server on loopback takes the connection and never answers,
// so each run is the same start-up up to the login; the bare window shows a caption in the table's
// font. Needs an X server (run it under xvfb-run).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench_table_startup [ROUNDS [PROGRAM]]
//
// ROUNDS is 80 by default; PROGRAM, the table program built beside the benchmark.

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "window/child_process.h"
#include "window/map_watch.h"
#include "window/table_run.h"

using namespace varlemo::bench;

namespace {

// A window smaller than this is no window a player looks at.
constexpr int kMinWindowSide = 100;

// A loopback port whose connections the kernel completes and nobody reads.
int SilentServer(int* port) {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      listen(fd, 64) != 0 || getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return -1;
  *port = ntohs(address.sin_port);
  return fd;
}

// Milliseconds from the start of the process to its first window; negative when none came.
double TimeToWindow(MapWatch& screen, const std::vector<std::string>& argv,
                    const std::vector<std::string>& env) {
  screen.Drain();
  const double start = Now();
  ChildProcess process(argv, env);
  const auto window = screen.WaitForWindowOf(process.Pid(), 30, kMinWindowSide);
  process.Stop(SIGTERM, 20);
  return window ? (window->seenAt - start) * 1000.0 : -1.0;
}

// The same, the program started by the stand-in lobby; timed from the moment the lobby says
// it started the program.
double TimeToWindowViaLobby(MapWatch& screen, const std::string& program, int port,
                            const std::vector<std::string>& env) {
  screen.Drain();
  ChildProcess lobby({STUB_LOBBY_PATH, "--client", program, "--server-port", std::to_string(port),
                      "--scenario", DEMO_LOBBY_SCENARIO},
                     env);
  const auto started = lobby.WaitForLine("started ", 10);
  if (!started) return -1;
  const std::string after = started->substr(started->find("started ") + 8);
  const auto pid = static_cast<pid_t>(std::atol(after.c_str()));
  const size_t at = after.find(" at ");
  if (at == std::string::npos) return -1;
  const double start = std::atof(after.c_str() + at + 4);
  const auto window = screen.WaitForWindowOf(pid, 30, kMinWindowSide);
  lobby.Stop(SIGINT, 20);  // the lobby ends the program
  return window ? (window->seenAt - start) * 1000.0 : -1.0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 80;
  MapWatch screen;
  if (!screen.Connected()) {
    std::fprintf(stderr, "bench_table_startup: no X server (run it under xvfb-run)\n");
    return 1;
  }
  int port = 0;
  const int server = SilentServer(&port);
  if (server < 0) return 1;
  RuntimeFolder runtime;
  const std::string programPath = argc > 2 ? argv[2] : TABLE_PROGRAM_PATH;
  const std::vector<std::string> program = {programPath, LobbyCommandLine(port)};
  const std::vector<std::string> bare = {BARE_WINDOW_PATH, "1040x796", "50"};
  // As the demo runs it: the window link's folder, and the test pattern for a camera.
  const std::vector<std::string> env = {runtime.Variable(), "VARLEMO_CAMERA=pattern"};

  // One of each first, not counted: the files are in the cache after it.
  TimeToWindowViaLobby(screen, programPath, port, env);
  TimeToWindow(screen, program, env);
  TimeToWindow(screen, bare, {});
  std::vector<double> lobbyMs, directMs, bareMs, lobbyRatios, directRatios;
  for (int i = 0; i < pairs; ++i) {
    const double a = TimeToWindowViaLobby(screen, programPath, port, env);
    const double d = TimeToWindow(screen, program, env);
    const double b = TimeToWindow(screen, bare, {});
    if (a < 0 || d < 0 || b < 0) {
      std::fprintf(stderr, "bench_table_startup: run %d showed no window\n", i);
      return 1;
    }
    lobbyMs.push_back(a);
    directMs.push_back(d);
    bareMs.push_back(b);
    lobbyRatios.push_back(a / b);
    directRatios.push_back(d / b);
  }
  std::printf("exec to first mapped window, %d interleaved rounds (median, min..max)\n", pairs);
  auto row = [](const char* name, const std::vector<double>& v, const char* unit) {
    std::printf("  %-22s %8.2f %s  (%.2f..%.2f)\n", name, Median(v), unit,
                *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
  };
  row("by the lobby", lobbyMs, "ms");
  row("directly", directMs, "ms");
  row("bare window", bareMs, "ms");
  row("ratio, by the lobby", lobbyRatios, "  ");
  row("ratio, directly", directRatios, "  ");
  close(server);
  return 0;
}
