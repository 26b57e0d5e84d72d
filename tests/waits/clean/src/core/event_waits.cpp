/*
 * Waits the given seconds by pumping the loop in 0.05-second slices, then shows a message box.
 */
#include "core/event_waits.h"

namespace varlemo {

void WaitSeconds(EventLoop& loop, Platform& platform, double seconds) {
  const double start = loop.MonotonicSeconds();
  while (SecondsSince(loop, start) < seconds) loop.PumpEventsFor(0.05);
  platform.ShowMessageBox("done", "", 0);
}

}  // namespace varlemo
