#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

namespace varlemo::qt {

// Page work that nothing can interrupt (reading rich text, laying it out, decoding images),
// each piece on a thread of its own with a CPU budget. Past its budget, or when the owner no
// longer wants it, the piece is abandoned: its result is never delivered and its thread, at
// the lowest priority, is left to end by itself; the next piece starts on a fresh thread.
// While `maxAbandoned` abandoned threads still run, no new piece starts.
class PageWorkers : public QObject {
 public:
  // Runs on the owner's thread with the work's outcome.
  using Delivery = std::function<void()>;
  // Runs on the piece's thread; what it returns is delivered unless the piece was abandoned.
  using Work = std::function<Delivery()>;

  PageWorkers(int cpuMilliseconds, int maxAbandoned);
  ~PageWorkers() override;  // abandons the piece under way, waiting for nothing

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
  void CheckBudget();

  int cpuMilliseconds_;
  int maxAbandoned_;
  std::shared_ptr<std::atomic<int>> abandonedRunning_;
  std::shared_ptr<Piece> current_;
  std::function<void()> overBudget_;
  QTimer budget_;
};

}  // namespace varlemo::qt
