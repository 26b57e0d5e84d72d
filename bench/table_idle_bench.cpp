// Idle cost of the real table program against a bare Qt window, side by side in one run.
//
// The stand-in lobby starts the program against the stand-in server (scenarios/seated_table:
// login, four players seated, a chat line, then nothing more); once it has logged in and its
// window is up, a bare Qt Widgets window of the same size with one 50 ms timer starts beside
// it. After both have settled, the scheduler's counts of every thread of both processes
// (/proc/<pid>/task/*/schedstat) are read over the same stretch of time: CPU time and how
// often a thread was put on a processor (wake-ups). Then the peak resident memory (VmHWM) of
// both. Needs an X server (run it under xvfb-run).
//
//   xvfb-run -a -s "-screen 0 1280x1024x24" bench_table_idle [SECONDS [PROGRAM]]
//
// SECONDS is 20 by default; PROGRAM, the table program built beside the benchmark.

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "window/child_process.h"
#include "window/map_watch.h"
#include "window/process_stats.h"
#include "window/table_run.h"

using namespace varlemo::bench;

namespace {

constexpr double kSettleSeconds = 5;

void Sleep(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

int Fail(const std::string& why) {
  std::fprintf(stderr, "bench_table_idle: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::max(1.0, std::atof(argv[1])) : 20.0;
  MapWatch screen;
  if (!screen.Connected()) return Fail("no X server (run it under xvfb-run)");
  RuntimeFolder runtime;
  TableRun table(runtime, argc > 2 ? argv[2] : TABLE_PROGRAM_PATH);
  std::string why;
  if (!table.LoggedIn(60, &why)) return Fail(why);
  const auto tableWindow = screen.WaitForWindowOf(table.ProgramPid(), 20);
  if (!tableWindow) return Fail("the program showed no window");
  Sleep(kSettleSeconds);

  const std::string size =
      std::to_string(tableWindow->width) + "x" + std::to_string(tableWindow->height);
  ChildProcess bare({BARE_WINDOW_PATH, size, "50"}, {});
  if (!screen.WaitForWindowOf(bare.Pid(), 20)) return Fail("the bare window did not show");
  Sleep(kSettleSeconds);

  const ThreadCounts tableBefore = CountsOf(table.ProgramPid());
  const ThreadCounts bareBefore = CountsOf(bare.Pid());
  Sleep(seconds);
  const SchedulerCount tableIdle = Between(tableBefore, CountsOf(table.ProgramPid()));
  const SchedulerCount bareIdle = Between(bareBefore, CountsOf(bare.Pid()));
  const long tablePeak = PeakMemoryKiB(table.ProgramPid());
  const long barePeak = PeakMemoryKiB(bare.Pid());

  const double tableCpu = tableIdle.cpuSeconds;
  const double bareCpu = bareIdle.cpuSeconds;
  const double tableWakeups = static_cast<double>(tableIdle.runs) / seconds;
  const double bareWakeups = static_cast<double>(bareIdle.runs) / seconds;
  std::printf("window %s, idle over %.0f s, side by side\n", size.c_str(), seconds);
  std::printf("  %-14s %10s %12s %12s\n", "", "CPU s", "wake-ups/s", "VmHWM MiB");
  std::printf("  %-14s %10.4f %12.1f %12.1f\n", "table program", tableCpu, tableWakeups,
              tablePeak / 1024.0);
  std::printf("  %-14s %10.4f %12.1f %12.1f\n", "bare window", bareCpu, bareWakeups,
              barePeak / 1024.0);
  std::printf("  ratio          %10.2f %12.2f %12.2f\n", bareCpu > 0 ? tableCpu / bareCpu : 0.0,
              bareWakeups > 0 ? tableWakeups / bareWakeups : 0.0,
              barePeak > 0 ? static_cast<double>(tablePeak) / barePeak : 0.0);
  bare.Stop(SIGTERM, 5);
  table.Stop();
  return 0;
}
