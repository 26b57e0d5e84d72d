#pragma once

#include "protocol/server_messages.h"

namespace varlemo {

class Client;

// The handler of every server command, On<name> for command Cmd<name>, one declaration each
// from the server's command list (protocol/server_messages.h); the dispatcher calls it with
// the command's message. The handlers of related commands share a file:
//   deal_commands.cpp         Deal, Draw, FlowerReplace
//   claim_commands.cpp        Discard, ClaimOptions, Claim
//   settlement_commands.cpp   Settlement
//   hand_start_commands.cpp   HandStart, SideBet, WildTile
//   result_commands.cpp       ShowHand, HandResult
//   game_status_commands.cpp  GameStatus
//   login_commands.cpp        Login, Chat
//   player_info_commands.cpp  PlayerInfo
//   player_left_commands.cpp  PlayerLeft
//   notice_commands.cpp       ServerNotice, ReconnectResult
//   seating_commands.cpp      PlayerName, Ready, TableState
//   seat_tiles_commands.cpp   SeatTiles
//   ignored_commands.cpp      KeepAlive, Reconnect: the client takes no action on these
#define VARLEMO_DECLARE_HANDLER(name) void On##name(Client& client, const incoming::name& message);
VARLEMO_SERVER_MESSAGES(VARLEMO_DECLARE_HANDLER)
#undef VARLEMO_DECLARE_HANDLER

}  // namespace varlemo
