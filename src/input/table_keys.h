#pragma once

namespace varlemo {

class Client;

constexpr int kKeyF1 = 112;  // the boss key

// The table's key handler.
void Pic1_KeyDown(Client& client, int keyCode, int shift);

}  // namespace varlemo
