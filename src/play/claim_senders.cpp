#include "play/claim_senders.h"

#include "link/client.h"
#include "link/packet_codec.h"
#include "protocol/client_frames.h"

namespace varlemo {
namespace {

// Copies a hand slot whole into a meld slot and marks the copy with the meld's type.
void CopyIntoMeld(SeatHand& own, long meldSlot, long handSlot, TypCode typ) {
  own.mj[meldSlot] = own.mj[handSlot];
  own.mj[meldSlot].typ = typ;
}

// Queues the claim with its tiles as claim words and marks the offer answered.
void SendMeld(Client& client, ActionCode action, int16_t tile1, int16_t tile2, int16_t tile3) {
  TableState& s = client.state;
  SendGameMessage(client, ClaimMessage(s.custom[0].seat, action, ClaimTileWord(tile1),
                                       ClaimTileWord(tile2), ClaimTileWord(tile3)));
  s.claim.ClaimAnswered = -1;
}

// A peng or kong names its tile three times: the tile of the first meld slot.
void SendTriple(Client& client, ActionCode action) {
  const SeatHand& own = client.state.custom[0];
  const int16_t tile = own.mj[own.meldPos - 2].value;
  SendMeld(client, action, tile, tile, tile);
}

// Three equal hand tiles from slot first into the meld slots.
void CopyThreeIntoMeld(SeatHand& own, long first, TypCode typ) {
  const long mp = own.meldPos;
  for (long k = 0; k < 3; ++k) CopyIntoMeld(own, mp - 2 + k, first + k, typ);
}

}  // namespace

void SendChi(Client& client, int16_t first, int16_t second) {
  TableState& s = client.state;
  SeatHand& own = s.custom[0];
  const long mp = own.meldPos;
  CopyIntoMeld(own, mp - 2, first, TypChi);
  CopyIntoMeld(own, mp - 1, second, TypChi);
  MjCard& offered = own.mj[mp];
  offered.value = s.hand.LastDiscardTile;
  offered.typ = TypChi;
  offered.ind = s.hand.LastDiscardImage;
  SendMeld(client, ActChi, own.mj[mp - 2].value, own.mj[mp - 1].value, offered.value);
}

void SendPeng(Client& client, int16_t tile) {
  TableState& s = client.state;
  SeatHand& own = s.custom[0];
  long pair = -1;
  for (long k = own.handStart; k <= own.handStart + own.handCount - 2 && pair < 0; ++k)
    if (own.mj[k].value == own.mj[k + 1].value && own.mj[k].value == tile) pair = k;
  if (pair < 0) {
    // Only a hand with the pair is offered a peng; without one the offer is passed.
    SendPass(client);
    return;
  }
  const long mp = own.meldPos;
  CopyIntoMeld(own, mp - 2, pair, TypPeng);
  CopyIntoMeld(own, mp - 1, pair + 1, TypPeng);
  MjCard& offered = own.mj[mp];
  offered.value = tile;
  offered.typ = TypPeng;
  offered.ind = s.hand.LastDiscardImage;
  SendTriple(client, ActPeng);
}

void SendMingGang(Client& client, int16_t first) {
  CopyThreeIntoMeld(client.state.custom[0], first, TypMingGang);
  SendTriple(client, ActMingGang);
}

void SendAnGang(Client& client, int16_t first) {
  CopyThreeIntoMeld(client.state.custom[0], first, TypAnGang);
  SendTriple(client, ActAnGang);
}

void SendJiaGang(Client& client, int16_t slot) {
  TableState& s = client.state;
  SeatHand& own = s.custom[0];
  const long laid = own.meldPos - 2;
  CopyIntoMeld(own, laid, slot, TypJiaGang);
  SendGameMessage(client,
                  ClaimMessage(own.seat, ActJiaGang, 0, 0, ClaimTileWord(own.mj[laid].value)));
  s.claim.ClaimAnswered = -1;
}

void SendHu(Client& client) {
  SendGameMessage(client, ClaimMessage(client.state.custom[0].seat, ActHu));
}

void SendPass(Client& client) {
  SendGameMessage(client, ClaimMessage(client.state.custom[0].seat, ActPass));
  client.state.claim.ClaimAnswered = -1;
}

}  // namespace varlemo
