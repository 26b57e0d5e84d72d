#include "input/table_keys.h"

#include "link/client.h"

namespace varlemo {

// The table's keys are not built yet: a key changes nothing.
void Pic1_KeyDown(Client& /*client*/, int /*keyCode*/, int /*shift*/) {}

}  // namespace varlemo
