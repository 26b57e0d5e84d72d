#pragma once

#include <cstdint>

namespace varlemo {

class Client;

// The local player's answers to a claim offer. Each sender but SendHu copies the chosen hand
// slots whole into the next own meld slots (meldPos - 2 .. meldPos) with the meld's type and
// queues command 7 with the meld's tiles; the hand slots and the counters stay as they are
// until the server announces the claim back. All but SendHu mark the offer answered.
// None traps errors: a slot outside 0..20 reaches the caller.

// Chi with the hand slots first < second and the tile on offer.
void SendChi(Client& client, int16_t first, int16_t second);
// Peng of the tile on offer with the first pair of it in the hand. A hand without such a
// pair answers with a pass and writes no slot.
void SendPeng(Client& client, int16_t tile);
// Exposed kong with the three equal hand tiles from slot first and the tile on offer.
void SendMingGang(Client& client, int16_t first);
// Concealed kong of the four equal hand tiles from slot first; the fourth gets no meld slot.
void SendAnGang(Client& client, int16_t first);
// A single tile laid aside from hand slot slot: added to a peng, or a red dragon or the wild
// tile put out. It takes meld slot meldPos - 2 alone.
void SendJiaGang(Client& client, int16_t slot);
// Hu; writes no slot and leaves the offer unanswered for a later pass or discard.
void SendHu(Client& client);
// A pass; marks the offer answered.
void SendPass(Client& client);

}  // namespace varlemo
