// The cost of the real table program while hands are played, against a bare Qt window, side
// by side in one run.
//
// The stand-in lobby starts the program against the stand-in server's hand mode, which
// seats it with three robots and plays hand after hand; the program lets its own turns time
// out. Two paces: the demo's (eight-second turns, the robots' pauses) and as fast as the
// stand-in allows (one-second turns, robots without pauses). Once the program is logged in
// and a bare Qt Widgets window of the same size with one 50 ms timer runs beside it, the
// scheduler's counts of every thread of both processes (/proc/<pid>/task/*/schedstat) are
// read over the same stretch of time, and the frames the server sent meanwhile are counted
// from its record: CPU time, wake-ups, and the program's CPU per frame received. Needs an X
// server (run it under xvfb-run).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench_table_play [SECONDS [PROGRAM]]
//
// SECONDS is 30 by default; PROGRAM, the table program built beside the benchmark.

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "window/child_process.h"
#include "window/map_watch.h"
#include "window/process_stats.h"
#include "window/table_run.h"

using namespace varlemo::bench;

namespace {

constexpr double kSettleSeconds = 3;

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "bench_table_play: %s\n", why.c_str());
  return 1;
}

long LinesIn(const std::string& path) {
  std::ifstream in(path);
  return static_cast<long>(std::count(std::istreambuf_iterator<char>(in), {}, '\n'));
}

std::string ThreadName(pid_t pid, long tid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/task/" + std::to_string(tid) + "/comm");
  std::string name;
  std::getline(in, name);
  return name;
}

struct Pace {
  const char* name;
  std::vector<std::string> serverArgs;
};

int Measure(MapWatch& screen, const RuntimeFolder& runtime, const std::string& program,
            const Pace& pace, double seconds) {
  const std::string record = runtime.Path() + "/frames.txt";
  std::vector<std::string> args = pace.serverArgs;
  args.insert(args.end(), {"--hands", "0", "--seed", "7", "--record", record});
  TableRun table(runtime, program, args);
  std::string why;
  if (!table.LoggedIn(60, &why)) return Fail(why);
  const auto tableWindow = screen.WaitForWindowOf(table.ProgramPid(), 30);
  if (!tableWindow) return Fail("the program showed no window");
  const std::string size =
      std::to_string(tableWindow->width) + "x" + std::to_string(tableWindow->height);
  ChildProcess bare({BARE_WINDOW_PATH, size, "50"}, {});
  if (!screen.WaitForWindowOf(bare.Pid(), 20)) return Fail("the bare window did not show");
  Sleep(kSettleSeconds);

  const long framesBefore = LinesIn(record);
  const ThreadCounts tableBefore = CountsOf(table.ProgramPid());
  const ThreadCounts bareBefore = CountsOf(bare.Pid());
  Sleep(seconds);
  const ThreadCounts tableAfter = CountsOf(table.ProgramPid());
  const SchedulerCount played = Between(tableBefore, tableAfter);
  const SchedulerCount idle = Between(bareBefore, CountsOf(bare.Pid()));
  const long frames = LinesIn(record) - framesBefore;

  const double tableWakeups = static_cast<double>(played.runs) / seconds;
  const double bareWakeups = static_cast<double>(idle.runs) / seconds;
  std::printf("%s, window %s, over %.0f s: %ld frames received\n", pace.name, size.c_str(), seconds,
              frames);
  std::printf("  %-14s %10s %12s %16s\n", "", "CPU s", "wake-ups/s", "CPU ms/frame");
  std::printf("  %-14s %10.3f %12.1f %16.3f\n", "table program", played.cpuSeconds, tableWakeups,
              frames > 0 ? played.cpuSeconds * 1000.0 / static_cast<double>(frames) : 0.0);
  std::printf("  %-14s %10.3f %12.1f\n", "bare window", idle.cpuSeconds, bareWakeups);
  std::printf("  ratio          %10.2f %12.2f\n",
              idle.cpuSeconds > 0 ? played.cpuSeconds / idle.cpuSeconds : 0.0,
              bareWakeups > 0 ? tableWakeups / bareWakeups : 0.0);
  // Where the program's time and wake-ups went, thread by thread.
  for (const auto& [tid, after] : tableAfter) {
    const auto before = tableBefore.find(tid);
    const SchedulerCount was = before == tableBefore.end() ? SchedulerCount{} : before->second;
    const long long runs = after.runs - was.runs;
    if (runs == 0) continue;
    std::printf("    thread %-16s %10.3f %12.1f\n", ThreadName(table.ProgramPid(), tid).c_str(),
                after.cpuSeconds - was.cpuSeconds, static_cast<double>(runs) / seconds);
  }
  bare.Stop(SIGTERM, 5);
  table.Stop();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 30.0;
  const std::string program = argc > 2 ? argv[2] : TABLE_PROGRAM_PATH;
  MapWatch screen;
  if (!screen.Connected()) return Fail("no X server (run it under xvfb-run)");
  const Pace paces[] = {
      {"the demo's pace", {"--turn-seconds", "8"}},
      {"as fast as the stand-in allows", {"--turn-seconds", "1", "--robot-seconds", "0"}},
  };
  for (const Pace& pace : paces) {
    RuntimeFolder runtime;
    if (const int failed = Measure(screen, runtime, program, pace, seconds)) return failed;
  }
  return 0;
}
