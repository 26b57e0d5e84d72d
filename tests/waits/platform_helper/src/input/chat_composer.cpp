/*
 * SendChat calls Nap, SpinTwice, kDrain and SPIN_A_WHILE on the loop in that order; the last pumps
 * half a second.
 */
#include "platform/spin.h"

namespace varlemo {

void SendChat(TableCore& core) {
  Nap(core.loop, 0.1);
  SpinTwice(core.loop);
  kDrain(core.loop);
  SPIN_A_WHILE(core.loop);
}

}  // namespace varlemo
