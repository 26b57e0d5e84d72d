// The cost of the real table program while hands are played, against a bare Qt window, side
// by side in one run, measured the way a player meets it.
//
// The stand-in lobby starts the program against the stand-in server's hand mode, which
// seats it with three robots and plays hand after hand; the program lets its own turns time
// out. Two paces: the demo's (eight-second turns, the robots answering within a second and
// claiming as players do) and as fast as the stand-in allows (one-second turns, robots
// without pauses). A bare Qt Widgets window of the same size with one 50 ms timer runs beside
// the program from its first window on; one second after the first deal, the scheduler's
// counts of every thread of both processes (/proc/<pid>/task/*/schedstat) are read over the
// same stretch of time, and the frames the server sent meanwhile are counted from its record:
// CPU time, wake-ups a second by thread, and the program's CPU per frame received. Needs an X
// server (run it under xvfb-run).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench_table_play [SECONDS [PROGRAM [PACE]]]
//
// SECONDS is 30 by default; PROGRAM, the table program built beside the benchmark; PACE,
// "demo" or "fast" for one of the two (both by default).

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

#include "window/child_process.h"
#include "window/map_watch.h"
#include "window/process_stats.h"
#include "window/table_run.h"

using namespace varlemo::bench;

namespace {

// The measurement starts this long after the first deal.
constexpr double kAfterDealSeconds = 1;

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

void PrintThreads(const char* process, pid_t pid, const ThreadCounts& before,
                  const ThreadCounts& after, double seconds) {
  std::printf("  %s, by thread:\n", process);
  for (const auto& [tid, now] : after) {
    const auto was = before.find(tid);
    const SchedulerCount start = was == before.end() ? SchedulerCount{} : was->second;
    const long long runs = now.runs - start.runs;
    if (runs == 0) continue;
    std::printf("    %-20s %10.3f %12.1f\n", ThreadName(pid, tid).c_str(),
                now.cpuSeconds - start.cpuSeconds, static_cast<double>(runs) / seconds);
  }
}

struct Pace {
  const char* key;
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
  const auto dealt = table.WaitForServerLine("send cmd=1 CmdDeal", 60);
  if (!dealt) return Fail("the stand-in server dealt no hand");
  table.Pass(*dealt + kAfterDealSeconds - Now());

  const long framesBefore = LinesIn(record);
  const ThreadCounts tableBefore = CountsOf(table.ProgramPid());
  const ThreadCounts bareBefore = CountsOf(bare.Pid());
  table.Pass(seconds);
  const ThreadCounts tableAfter = CountsOf(table.ProgramPid());
  const ThreadCounts bareAfter = CountsOf(bare.Pid());
  const SchedulerCount played = Between(tableBefore, tableAfter);
  const SchedulerCount idle = Between(bareBefore, bareAfter);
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
  // Where the time and wake-ups went, thread by thread.
  PrintThreads("table program", table.ProgramPid(), tableBefore, tableAfter, seconds);
  PrintThreads("bare window", bare.Pid(), bareBefore, bareAfter, seconds);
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
  const std::string only = argc > 3 ? argv[3] : "";
  const Pace paces[] = {
      {"demo", "the demo's pace", {"--turn-seconds", "8", "--lively-robots", "1"}},
      {"fast",
       "as fast as the stand-in allows",
       {"--turn-seconds", "1", "--robot-seconds", "0", "--lively-robots", "1"}},
  };
  for (const Pace& pace : paces) {
    if (!only.empty() && only != pace.key) continue;
    RuntimeFolder runtime;
    if (const int failed = Measure(screen, runtime, program, pace, seconds)) return failed;
  }
  return 0;
}
