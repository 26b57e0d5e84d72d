/*
 * Waits by calling PumpEventsFor through the kPumpFor member pointer, then runs pending events
 * once through SpinOnce.
 */
#include "platform/spin.h"

namespace varlemo {

void WaitSeconds(TableCore& core, double seconds) {
  (core.loop.*kPumpFor)(seconds);
  SpinOnce(core.loop);
}

}  // namespace varlemo
