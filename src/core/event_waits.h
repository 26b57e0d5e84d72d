#pragma once

#include <deque>
#include <functional>
#include <string>

namespace varlemo {

class TableCore;

// What an action held during a wait is, for the rule that the lobby's last word wins: a leave
// or a leave request drops the joins held before it, and the joins held together run as one.
// A leave (forced off, or the player's) also ends a proxy connect's wait; a request, which may
// be refused, does not.
enum class HeldKind { Join, LeaveRequest, Leave };

struct HeldAction {
  HeldKind kind;
  std::function<void()> run;
};

// The waits that run events (a leave's wait, the proxy connect, a message box, a sent
// message's answer, a server frame's handler with its pauses and animations) and the actions
// that came meanwhile. Only the functions below touch it.
struct EventWaits {
  int depth = 0;  // waits running now, one inside another
  std::deque<HeldAction> held;
  bool runPosted = false;  // the loop has been asked to run what is held
};

// Marks a wait with events running while it lives. The lobby's messages and the dialogs'
// actions that come meanwhile are held; once the outermost wait is over they run from the
// loop, each once, in the order they came, none of them inside another wait.
class WaitingWithEvents {
 public:
  explicit WaitingWithEvents(TableCore& core);
  ~WaitingWithEvents();
  WaitingWithEvents(const WaitingWithEvents&) = delete;
  WaitingWithEvents& operator=(const WaitingWithEvents&) = delete;

 private:
  TableCore& core_;
};

// Runs the action now when no wait runs and nothing is held, else holds it. A held leave or
// leave request drops the joins held before it; a join while one is held goes with that one.
void RunOutsideWaits(TableCore& core, HeldKind kind, std::function<void()> action);
// Whether a leave waits to run once the waits are over.
bool LeaveHeld(const TableCore& core);

// The waits themselves; every wait of the client that runs events is one of these.
// Returns once more than the given seconds have passed, running events all the while.
void WaitSeconds(TableCore& core, float seconds);
// Runs events until `done` holds (true) or the seconds have passed (false); `done` is asked
// before each slice of 50 ms.
bool WaitUntil(TableCore& core, double limitSeconds, const std::function<bool()>& done);
// A modal message box: events keep running while it is shown.
int ShowBoxWaiting(TableCore& core, const std::string& text, const std::string& title, int style);

}  // namespace varlemo
