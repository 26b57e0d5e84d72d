// Start-up of the real table program against a bare Qt window: the time from starting the
// process to its first top-level window being mapped on the X server, in interleaved pairs
// (program, bare window, program, ...). The program gets a full lobby command line and a
// server on loopback that takes the connection and never answers, so each run is the same
// start-up up to the login; the bare window shows a caption in the table's font. Needs an X
// server (run it under xvfb-run).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench_table_startup [PAIRS [PROGRAM]]
//
// PAIRS is 20 by default; PROGRAM, the table program built beside the benchmark.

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
  const auto window = screen.WaitForWindowOf(process.Pid(), 30);
  process.Stop(SIGTERM, 20);
  return window ? (window->seenAt - start) * 1000.0 : -1.0;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  const int pairs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
  MapWatch screen;
  if (!screen.Connected()) {
    std::fprintf(stderr, "bench_table_startup: no X server (run it under xvfb-run)\n");
    return 1;
  }
  int port = 0;
  const int server = SilentServer(&port);
  if (server < 0) return 1;
  RuntimeFolder runtime;
  const std::vector<std::string> program = {argc > 2 ? argv[2] : TABLE_PROGRAM_PATH,
                                            LobbyCommandLine(port)};
  const std::vector<std::string> bare = {BARE_WINDOW_PATH, "1040x796", "50"};

  // One of each first, not counted: the files are in the cache after it.
  TimeToWindow(screen, program, {runtime.Variable()});
  TimeToWindow(screen, bare, {});
  std::vector<double> programMs, bareMs, ratios;
  for (int i = 0; i < pairs; ++i) {
    const double a = TimeToWindow(screen, program, {runtime.Variable()});
    const double b = TimeToWindow(screen, bare, {});
    if (a < 0 || b < 0) {
      std::fprintf(stderr, "bench_table_startup: run %d showed no window\n", i);
      return 1;
    }
    programMs.push_back(a);
    bareMs.push_back(b);
    ratios.push_back(a / b);
  }
  std::printf("exec to first mapped window, %d interleaved pairs (median, min..max)\n", pairs);
  auto row = [](const char* name, const std::vector<double>& v, const char* unit) {
    std::printf("  %-14s %8.2f %s  (%.2f..%.2f)\n", name, Median(v), unit,
                *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
  };
  row("table program", programMs, "ms");
  row("bare window", bareMs, "ms");
  row("ratio", ratios, "  ");
  close(server);
  return 0;
}
