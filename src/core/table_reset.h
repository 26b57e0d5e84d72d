#pragma once

namespace varlemo {

class Client;

// Clears the table for a hand: the wall laid out again, bubbles and buttons hidden.
void ResetTable(Client& client);

}  // namespace varlemo
