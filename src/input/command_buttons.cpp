#include "input/command_buttons.h"

#include "link/client.h"

namespace varlemo {

// The command buttons are not built yet: a click changes nothing.
void AnNiu_Click(Client& /*client*/, int /*index*/) {}

}  // namespace varlemo
