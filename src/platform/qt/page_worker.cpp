#include "platform/qt/page_worker.h"

#include <pthread.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <QPointer>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace varlemo::qt {

struct PageWorkers::Piece {
  std::mutex mutex;
  bool running = false;  // its thread has begun and not yet ended
  std::atomic<bool> abandoned = false;
  clockid_t cpuClock{};
  pid_t thread = 0;
  QPointer<PageWorkers> owner;
};

namespace {

// Threads that have started and not yet ended, and the word that one has ended.
struct ThreadCount {
  void Begin() {
    std::lock_guard lock(mutex);
    ++running;
  }
  void End() {
    {
      std::lock_guard lock(mutex);
      --running;
    }
    ended.notify_all();
  }
  bool NoneWithin(int milliseconds) {
    std::unique_lock lock(mutex);
    return ended.wait_for(lock, std::chrono::milliseconds(milliseconds),
                          [this] { return running == 0; });
  }
  std::mutex mutex;
  std::condition_variable ended;
  int running = 0;
};

// How often the running piece's CPU time is looked at.
constexpr int kBudgetLookMilliseconds = 25;

// Every page thread of the process. Never destroyed: a thread left behind may end after the
// statics have gone.
ThreadCount& ProcessPageThreads() {
  static auto* threads = new ThreadCount;
  return *threads;
}

}  // namespace

struct PageWorkers::Threads : ThreadCount {};

PageWorkers::PageWorkers(int cpuMilliseconds, int maxAbandoned, int endMilliseconds)
    : cpuMilliseconds_(cpuMilliseconds),
      maxAbandoned_(maxAbandoned),
      endMilliseconds_(endMilliseconds),
      abandonedRunning_(std::make_shared<std::atomic<int>>(0)),
      threads_(std::make_shared<Threads>()) {
  budget_.setInterval(kBudgetLookMilliseconds);
  QObject::connect(&budget_, &QTimer::timeout, this, [this] { CheckBudget(); });
}

PageWorkers::~PageWorkers() {
  Abandon();
  threads_->NoneWithin(endMilliseconds_);
}

void PageWorkers::RunPiece(std::shared_ptr<Piece> piece, Work work,
                           std::atomic<int>& abandonedRunning) {
  {
    std::lock_guard lock(piece->mutex);
    pthread_getcpuclockid(pthread_self(), &piece->cpuClock);
    piece->thread = static_cast<pid_t>(syscall(SYS_gettid));
  }
  Delivery delivery = work(piece->abandoned);
  work = nullptr;
  std::lock_guard lock(piece->mutex);
  piece->running = false;
  if (piece->abandoned) {
    --abandonedRunning;
    return;
  }
  // The owner cannot go away meanwhile: it abandons its piece, under this lock, first.
  QMetaObject::invokeMethod(
      piece->owner.data(),
      [piece, delivery = std::move(delivery)] {
        if (piece->abandoned || !piece->owner || piece->owner->current_ != piece) return;
        piece->owner->current_.reset();
        piece->owner->budget_.stop();
        if (delivery) delivery();
      },
      Qt::QueuedConnection);
}

bool PageWorkers::Start(Work work, std::function<void()> overBudget) {
  Abandon();
  if (*abandonedRunning_ >= maxAbandoned_) return false;
  auto piece = std::make_shared<Piece>();
  piece->owner = this;
  piece->running = true;
  current_ = piece;
  overBudget_ = std::move(overBudget);
  threads_->Begin();
  ProcessPageThreads().Begin();
  std::thread([piece, work = std::move(work), abandoned = abandonedRunning_,
               threads = threads_]() mutable {
    RunPiece(std::move(piece), std::move(work), *abandoned);
    // Whatever the piece held is gone by now: nothing of it outlives the word that it ended.
    threads->End();
    ProcessPageThreads().End();
  }).detach();
  budget_.start();
  return true;
}

void PageWorkers::Abandon() {
  budget_.stop();
  if (!current_) return;
  const std::shared_ptr<Piece> piece = std::move(current_);
  current_.reset();
  std::lock_guard lock(piece->mutex);
  piece->abandoned = true;
  if (!piece->running) return;
  ++*abandonedRunning_;
  // Whatever it still takes, it takes from nobody waiting.
  if (piece->thread != 0) setpriority(PRIO_PROCESS, static_cast<id_t>(piece->thread), 19);
}

void PageWorkers::CheckBudget() {
  if (!current_) return budget_.stop();
  timespec used{};
  {
    std::lock_guard lock(current_->mutex);
    if (!current_->running || current_->thread == 0) return;
    if (clock_gettime(current_->cpuClock, &used) != 0) return;
  }
  const long long milliseconds = used.tv_sec * 1000LL + used.tv_nsec / 1000000;
  if (milliseconds <= cpuMilliseconds_) return;
  Abandon();
  if (overBudget_) overBudget_();
}

bool PageThreadsEnded(int milliseconds) {
  return ProcessPageThreads().NoneWithin(milliseconds);
}

}  // namespace varlemo::qt
