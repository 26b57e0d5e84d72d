/*
 * Rolling dice pumps the loop for 0.3 seconds through a member-function pointer, then once more
 * through std::invoke.
 */
#include <functional>

namespace varlemo {

using Pump = void (EventLoop::*)(double);

void RollDice(TableCore& core) {
  const Pump pump = &EventLoop::PumpEventsFor;
  (core.loop.*pump)(0.3);
  std::invoke(&EventLoop::PumpEvents, core.loop);
}

}  // namespace varlemo
