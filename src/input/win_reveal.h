#pragma once

#include <cstdint>

namespace varlemo {

class Client;

// After a win: turns another seat's covered kong tile or one of the next wall tiles face up.
// A step that fails is passed over.
void RevealAfterWin(Client& client, int16_t image);

}  // namespace varlemo
