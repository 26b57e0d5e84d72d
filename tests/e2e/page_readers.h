#pragma once

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "support/proc_files.h"

namespace varlemo::e2e {

// The banner page readers of one program, as /proc shows them: a thread looks every 20 ms
// for its children running the reader and notes when each was first and last seen running.
class PageReaderWatch {
 public:
  struct Seen {
    std::chrono::steady_clock::time_point first, last;
  };

  explicit PageReaderWatch(int tablePid) : table_(tablePid), thread_([this] { Watch(); }) {}
  ~PageReaderWatch() {
    stop_ = true;
    thread_.join();
  }
  PageReaderWatch(const PageReaderWatch&) = delete;
  PageReaderWatch& operator=(const PageReaderWatch&) = delete;

  std::map<int, Seen> Readers() {
    std::lock_guard lock(mutex_);
    return readers_;
  }
  // The readers seen running at the last look.
  std::vector<int> Running() {
    std::lock_guard lock(mutex_);
    return running_;
  }
  // Waits, at most the time, until a reader runs; those running then.
  std::vector<int> WaitForRunning(std::chrono::milliseconds time) {
    const auto start = std::chrono::steady_clock::now();
    while (Running().empty() && std::chrono::steady_clock::now() - start < time)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return Running();
  }

 private:
  void Watch() {
    while (!stop_) {
      std::vector<int> running;
      for (const long long pid : testing::ProcessIds()) {
        // A process that goes while it is looked at is simply not there.
        const std::optional<testing::ProcStat> stat = testing::ReadProcStat(pid);
        // The name holds the first 15 bytes of the program's.
        if (stat && stat->name == "varlemo-page-re" && stat->parent == table_ && stat->state != 'Z')
          running.push_back(static_cast<int>(pid));
      }
      const auto now = std::chrono::steady_clock::now();
      {
        std::lock_guard lock(mutex_);
        for (int pid : running) {
          auto [it, fresh] = readers_.try_emplace(pid, Seen{now, now});
          it->second.last = now;
        }
        running_ = running;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  int table_;
  std::mutex mutex_;
  std::map<int, Seen> readers_;
  std::vector<int> running_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace varlemo::e2e
