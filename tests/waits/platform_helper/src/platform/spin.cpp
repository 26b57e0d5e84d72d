/*
 * Defines Spinner::Settle, which turns the spinner three times, each turn pumping its loop for
 * 0.05 seconds.
 */
#include "platform/spin.h"

namespace varlemo {

void Spinner::Settle() {
  for (int i = 0; i < 3; ++i) Turn();
}

}  // namespace varlemo
