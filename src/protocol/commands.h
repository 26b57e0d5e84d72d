#pragma once

#include <cstdint>
#include <string_view>

namespace varlemo {

// The command numbers of the protocol (the `itype` of a message), in one list that gives both
// the enum and the names the logs and the stand-in server print. A new command is one line.
#define VARLEMO_COMMANDS(X) \
  X(CmdDeal, 1)             \
  X(CmdDiscard, 2)          \
  X(CmdPlayerName, 3)       \
  X(CmdHandStart, 4)        \
  X(CmdDraw, 5)             \
  X(CmdClaimOptions, 6)     \
  X(CmdClaim, 7)            \
  X(CmdSideBet, 8)          \
  X(CmdSettlement, 9)       \
  X(CmdFlowerReplace, 10)   \
  X(CmdWildTile, 14)        \
  X(CmdShowHand, 15)        \
  X(CmdGameStatus, 16)      \
  X(CmdHandResult, 17)      \
  X(CmdLogin, 18)           \
  X(CmdChat, 19)            \
  X(CmdPlayerInfo, 20)      \
  X(CmdPlayerLeft, 21)      \
  X(CmdServerNotice, 22)    \
  X(CmdReady, 23)           \
  X(CmdKeepAlive, 24)       \
  X(CmdReconnect, 28)       \
  X(CmdReconnectResult, 29) \
  X(CmdSeatTiles, 40)       \
  X(CmdTableState, 41)

enum Cmd : int16_t {
#define VARLEMO_COMMAND_ENUM(name, number) name = number,
  VARLEMO_COMMANDS(VARLEMO_COMMAND_ENUM)
#undef VARLEMO_COMMAND_ENUM
};

// The claim bits of a claim-options mask and the action of a claim, in one list like the
// commands.
#define VARLEMO_ACTIONS(X) \
  X(ActPass, 1)            \
  X(ActChi, 4)             \
  X(ActPeng, 8)            \
  X(ActMingGang, 16)       \
  X(ActAnGang, 32)         \
  X(ActJiaGang, 64)        \
  X(ActHu, 128)

enum ActionCode : int16_t {
#define VARLEMO_ACTION_ENUM(name, number) name = number,
  VARLEMO_ACTIONS(VARLEMO_ACTION_ENUM)
#undef VARLEMO_ACTION_ENUM
};

// The name of a command number ("CmdLogin"), or "" for a number the protocol does not have.
std::string_view CommandName(int number);
// The name of one action ("ActPeng"), or "" for any other value.
std::string_view ActionName(int number);

// Flags on the tile words that senders set.
constexpr int16_t TileMask = 0xFFF;
constexpr int16_t TileDiscard = 0x4000;
constexpr int16_t TileClaim = 0x2000;
constexpr int16_t TileKindFlower = 8;

}  // namespace varlemo
