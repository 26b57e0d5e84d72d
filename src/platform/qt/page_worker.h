#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

namespace varlemo::qt {

// Page work that nothing can interrupt from outside (reading rich text, laying it out,
// decoding images), each piece on a thread of its own with a CPU budget. Past its budget, or
// when the owner no longer wants it, the piece is abandoned: its result is never delivered
// and its thread, at the lowest priority, is left to end by itself; the work looks between
// its steps whether it was abandoned and stops there. The next piece starts on a fresh
// thread. While `maxAbandoned` abandoned threads still run, no new piece starts.
class PageWorkers : public QObject {
 public:
  // Runs on the owner's thread with the work's outcome.
  using Delivery = std::function<void()>;
  // Runs on the piece's thread; what it returns is delivered unless the piece was abandoned.
  // Between its steps it looks at `abandoned` and, once it is set, returns nothing more.
  using Work = std::function<Delivery(const std::atomic<bool>& abandoned)>;

  // How long the owner's end waits by default for the threads it started.
  static constexpr int kEndMilliseconds = 5000;

  PageWorkers(int cpuMilliseconds, int maxAbandoned, int endMilliseconds = kEndMilliseconds);
  // Abandons the piece under way and waits, at most `endMilliseconds`, for every thread
  // these workers started to end.
  ~PageWorkers() override;

  // Starts the work on a new thread, abandoning the piece under way; false (nothing started)
  // when too many abandoned threads still run. `overBudget` runs on the owner's thread when
  // the piece is abandoned for its budget.
  bool Start(Work work, std::function<void()> overBudget);
  // Abandons the piece under way, if any.
  void Abandon();
  // Abandoned threads still running.
  int AbandonedRunning() const { return *abandonedRunning_; }

 private:
  struct Piece;
  struct Threads;
  // The body of a piece's thread.
  static void RunPiece(std::shared_ptr<Piece> piece, Work work, std::atomic<int>& abandonedRunning);
  void CheckBudget();

  int cpuMilliseconds_;
  int maxAbandoned_;
  int endMilliseconds_;
  std::shared_ptr<std::atomic<int>> abandonedRunning_;
  std::shared_ptr<Threads> threads_;
  std::shared_ptr<Piece> current_;
  std::function<void()> overBudget_;
  QTimer budget_;
};

// Waits at most the time for every page thread of the process to end; true when none runs.
// A program calls it before its application object and its statics go, which a page thread
// still running would use; when it answers false, the program ends without destroying them.
bool PageThreadsEnded(int milliseconds);

}  // namespace varlemo::qt
