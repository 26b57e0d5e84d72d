#pragma once

namespace varlemo {

class Client;

// The default play on a turn time-out: a pass to an open claim offer and, when a discard is
// due, the drawn tile.
void AutoPassAndDiscard(Client& client);

}  // namespace varlemo
