#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace varlemo::qt {

// Tells a window's reports of its own changes from the news. The window system answers the
// program's changes of a window (place, size, state) later, one report each, possibly
// after the program has changed it again; an old answer must not pass for the user moving,
// sizing or minimising the window. Answers that never come expire.
template <typename T>
class WindowEchoes {
 public:
  static constexpr long long kPatienceMs = 1000;

  // The program asked the window for a value at time nowMs.
  void Expect(const T& value, long long nowMs) { expected_.emplace_back(value, nowMs); }

  // The window reports a value: true when it is news, not the answer to a change of the
  // program's and not a repeat of the last report.
  bool IsNews(const T& value, long long nowMs) {
    if (last_ == value) return false;
    last_ = value;
    while (!expected_.empty() && nowMs - expected_.front().second > kPatienceMs)
      expected_.pop_front();
    auto answered = std::find_if(expected_.begin(), expected_.end(),
                                 [&](const auto& entry) { return entry.first == value; });
    if (answered != expected_.end()) {
      // Answers may skip values the program set in between; those are answered too.
      expected_.erase(expected_.begin(), answered + 1);
      return false;
    }
    expected_.clear();
    return true;
  }

 private:
  std::deque<std::pair<T, long long>> expected_;
  std::optional<T> last_;
};

}  // namespace varlemo::qt
