#pragma once

#include <cstdint>

namespace varlemo {

class Client;

// The kinds of kong an option can be, each with its own sender: a single tile laid aside
// (added to an own peng), three hand tiles and the tile on offer, four hand tiles.
enum class KongKind { Added, Exposed, Concealed };

// Sends the kong of that kind from hand slot `slot`. Traps no errors.
void SendKong(Client& client, KongKind kind, int16_t slot);

// The kong button's choice. Collects, in this order, every kong the offer in ClaimFlags
// allows with the sorted own hand: a fourth tile for each own peng (0x40), the first three
// tiles equal to the tile on offer (0x10), every four equal tiles (0x20); their hand slots go
// into GangOptions. After a turn time-out (ActionPhase 3) the first option is sent silently;
// exactly one option is sent at once; none or several are shown as a column of thumbnails at
// the hu button's Left with half the turn time to choose. Any failure ends the program.
void ChooseGang(Client& client);

// How many options ChooseGang would find now; nothing is shown or sent.
long CountGangOptions(const Client& client);

// The same search for the automatic player, showing and sending nothing; it also offers the
// first red dragon and the wild tile to be laid aside (0x40). True (-1) only when laying the
// wild tile aside is the first option and fewer than two wild tiles are held; a hand of five
// tiles or fewer finds nothing and leaves GangOptions as it was. Traps no errors.
int16_t FindGangOptions(Client& client);

}  // namespace varlemo
