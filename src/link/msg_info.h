#pragma once

#include <cstdint>

#include "platform/client_error.h"

namespace varlemo {

constexpr int PacketSize = 272;

// Command numbers of the server protocol.
enum Cmd : int16_t {
  CmdDeal = 1,
  CmdDiscard = 2,
  CmdPlayerName = 3,
  CmdHandStart = 4,
  CmdDraw = 5,
  CmdClaimOptions = 6,
  CmdClaim = 7,
  CmdSideBet = 8,
  CmdSettlement = 9,
  CmdFlowerReplace = 10,
  CmdWildTile = 14,
  CmdShowHand = 15,
  CmdGameStatus = 16,
  CmdHandResult = 17,
  CmdLogin = 18,
  CmdChat = 19,
  CmdPlayerInfo = 20,
  CmdPlayerLeft = 21,
  CmdServerNotice = 22,
  CmdReady = 23,
  CmdKeepAlive = 24,
  CmdReconnect = 28,
  CmdReconnectResult = 29,
  CmdSeatTiles = 40,
  CmdTableState = 41,
  // A flower replacement of the own seat that only echoes what the client already shows.
  CmdOwnFlowerEcho = 100,
};

// Claim bits of the claim-options mask and of a claim.
enum ActionCode : int16_t {
  ActPass = 1,
  ActChi = 4,
  ActPeng = 8,
  ActMingGang = 16,
  ActAnGang = 32,
  ActJiaGang = 64,
  ActHu = 128,
};

// Flags on tile words that senders set.
constexpr int16_t TileMask = 0xFFF;
constexpr int16_t TileDiscard = 0x4000;
constexpr int16_t TileClaim = 0x2000;
constexpr int16_t TileKindFlower = 8;

// One message as the client handles it.
struct MsgInfo {
  int16_t itype = 0;
  uint8_t spare = 0;
  uint8_t seat = 0;
  uint8_t aux = 0;
  Checked<int16_t, 0, 11> value;
  int16_t extra = 0;
  bool operator==(const MsgInfo&) const = default;
};

}  // namespace varlemo
