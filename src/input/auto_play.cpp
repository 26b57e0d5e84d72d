#include "input/auto_play.h"

#include "link/client.h"

namespace varlemo {

// The automatic play is not built yet: a time-out changes nothing.
void AutoPassAndDiscard(Client& /*client*/) {}

}  // namespace varlemo
