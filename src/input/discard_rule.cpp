#include "input/discard_rule.h"

#include "core/table_state.h"
#include "platform/int_math.h"

namespace varlemo {

bool DiscardIsDue(const TableState& s) {
  // The remainder keeps the dividend's sign, so a hand of 0 or 1 tiles never owes one.
  return ModKeepSign(s.custom[0].handCount - 2L, 3) == 0;
}

}  // namespace varlemo
