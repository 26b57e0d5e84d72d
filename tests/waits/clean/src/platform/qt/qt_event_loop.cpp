/*
 * Defines QtEventLoop::PumpEventsFor: it runs pending events once, then calls Wait with the same
 * seconds.
 */
#include "platform/qt/qt_event_loop.h"

namespace varlemo {

void QtEventLoop::PumpEventsFor(double maxSeconds) {
  PumpEvents();
  Wait(maxSeconds);
}

}  // namespace varlemo
