#include "core/event_waits.h"

#include <algorithm>
#include <utility>

#include "core/table_core.h"

namespace varlemo {
namespace {

constexpr double kPumpSliceSeconds = 0.05;

// Runs what is held, oldest first, as long as no wait runs; an action that waits holds what
// comes meanwhile behind what is already held.
void RunHeld(TableCore& core) {
  EventWaits& waits = core.waits;
  waits.runPosted = false;
  while (waits.depth == 0 && !waits.held.empty()) {
    HeldAction next = std::move(waits.held.front());
    waits.held.pop_front();
    next.run();
  }
}

// From the loop, after the event that ended the wait: a leave stops the main loop's timer,
// which a tick still on the stack would otherwise switch on again as it ends.
void PostHeldRun(TableCore& core) {
  EventWaits& waits = core.waits;
  if (waits.runPosted || waits.held.empty()) return;
  waits.runPosted = true;
  TableCore* c = &core;
  core.Loop().Post([c] { RunHeld(*c); });
}

}  // namespace

WaitingWithEvents::WaitingWithEvents(TableCore& core) : core_(core) {
  ++core_.waits.depth;
}

WaitingWithEvents::~WaitingWithEvents() {
  if (--core_.waits.depth == 0) PostHeldRun(core_);
}

void RunOutsideWaits(TableCore& core, HeldKind kind, std::function<void()> action) {
  EventWaits& waits = core.waits;
  if (waits.depth == 0 && waits.held.empty()) {
    action();
    return;
  }
  std::deque<HeldAction>& held = waits.held;
  auto isJoin = [](const HeldAction& a) { return a.kind == HeldKind::Join; };
  if (kind == HeldKind::Leave || kind == HeldKind::LeaveRequest)
    held.erase(std::remove_if(held.begin(), held.end(), isJoin), held.end());
  if (kind == HeldKind::Join && std::any_of(held.begin(), held.end(), isJoin)) return;
  held.push_back({kind, std::move(action)});
  if (waits.depth == 0) PostHeldRun(core);
}

bool LeaveHeld(const TableCore& core) {
  const std::deque<HeldAction>& held = core.waits.held;
  return std::any_of(held.begin(), held.end(),
                     [](const HeldAction& a) { return a.kind == HeldKind::Leave; });
}

void WaitSeconds(TableCore& core, float seconds) {
  WaitingWithEvents waiting(core);
  EventLoop& loop = core.Loop();
  const double start = loop.MonotonicSeconds();
  while (static_cast<float>(loop.MonotonicSeconds() - start) <= seconds) {
    const double left = seconds - (loop.MonotonicSeconds() - start);
    loop.PumpEventsFor(std::max(left, 0.0) + 0.001);
  }
}

bool WaitUntil(TableCore& core, double limitSeconds, const std::function<bool()>& done) {
  WaitingWithEvents waiting(core);
  EventLoop& loop = core.Loop();
  const double start = loop.MonotonicSeconds();
  for (;;) {
    if (done()) return true;
    if (loop.MonotonicSeconds() - start >= limitSeconds) return false;
    loop.PumpEventsFor(kPumpSliceSeconds);
  }
}

int ShowBoxWaiting(TableCore& core, const std::string& text, const std::string& title, int style) {
  WaitingWithEvents waiting(core);
  return core.platform.ShowMessageBox(text, title, style);
}

}  // namespace varlemo
