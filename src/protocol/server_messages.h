#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "protocol/commands.h"
#include "protocol/frame_layout.h"
#include "protocol/player_profile.h"

namespace varlemo {

// The commands the server sends, each with its message: command Cmd<name> comes in as
// incoming::<name>, decoded once from its frame, and the dispatcher hands it to On<name>
// (dispatch/server_handlers.h). A new server command is a line here, a struct below, its
// decoder (protocol/server_messages.cpp) and its handler.
#define VARLEMO_SERVER_MESSAGES(X) \
  X(Deal)                          \
  X(Discard)                       \
  X(PlayerName)                    \
  X(HandStart)                     \
  X(Draw)                          \
  X(ClaimOptions)                  \
  X(Claim)                         \
  X(SideBet)                       \
  X(Settlement)                    \
  X(FlowerReplace)                 \
  X(WildTile)                      \
  X(ShowHand)                      \
  X(GameStatus)                    \
  X(HandResult)                    \
  X(Login)                         \
  X(Chat)                          \
  X(PlayerInfo)                    \
  X(PlayerLeft)                    \
  X(ServerNotice)                  \
  X(Ready)                         \
  X(KeepAlive)                     \
  X(Reconnect)                     \
  X(ReconnectResult)               \
  X(SeatTiles)                     \
  X(TableState)

// The messages. A seat is a seat bit (1, 2, 4, 8) or a mask of seats, the low four bits of
// the frame's seat byte; a tile is a tile code, 0..255 as the frame gives it.
namespace incoming {

// The own twelve tiles of the deal, in two batches of six.
struct Deal {
  std::array<int16_t, 12> tiles{};
};

struct Discard {
  uint8_t seat = 0;
  int16_t mark = 0;  // 3: the discarder's speech mark shows
  int16_t tile = 0;
};

// A player's account name at a server seat.
struct PlayerName {
  uint8_t seat = 0;
  std::string name;
};

struct HandStart {
  uint8_t dealer = 0;
  std::array<int16_t, 4> dice{};
  int16_t roundWind = 0;  // 1..4, East first
};

// The drawn tile: a code for the own seat, whatever the server puts for the others.
struct Draw {
  uint8_t seat = 0;
  int16_t tile = 0;
};

struct ClaimOptions {
  uint8_t seat = 0;
  int16_t offer = 0;  // the claim bits offered (ActionCode)
};

struct Claim {
  uint8_t seat = 0;
  int16_t action = 0;  // an ActionCode
  std::array<int16_t, 3> tiles{};
};

struct SideBet {
  uint8_t seat = 0;
  int16_t bid = 0;  // 2: run
};

// One seat's settlement of a hand.
struct Settlement {
  uint8_t seat = 0;
  bool won = false;
  int32_t score = 0;         // the amount, its sign as the wire gives it
  bool writesLines = false;  // the dealer-bet byte: the seat's lines go on the boards
  bool secondBet = false;
};

// A flower shown and its replacement. With `tile` 0 for the own seat it echoes what the own
// hand shows already.
struct FlowerReplace {
  uint8_t seat = 0;
  int16_t flower = 0;
  int16_t tile = 0;
};

struct WildTile {
  int16_t wild = 0;
  int16_t flipped = 0;
};

// Four tiles of one seat's concealed hand, and the wall tiles still to come.
struct ShowHand {
  uint8_t seat = 0;
  std::array<int16_t, 4> tiles{};
  std::array<uint8_t, frame_layout::kWallTileCount> wallTiles{};
};

struct GameStatus {
  uint8_t staying = 0;  // the seats that stay at the table
  int16_t status = 0;   // 0 nothing, 1 players left, 2 the dealer announced, else coins short
};

// The scoring of one seat's hand in a final tally: per pattern a count, or non-zero when the
// hand has it, in the order the score sheet lists them.
struct HandFans {
  uint8_t sevenPairs = 0;  // low four bits: seven pairs, 2 or more with a luxury pair
  // High four bits: 8 thirteen orphans, 2 all pungs; low: 9 pure straight, 8 one suit,
  // 1 straight.
  uint8_t pattern = 0;
  uint8_t paid = 0;  // the seat pays for the win: its discard, or the kong robbed
  uint8_t selfDrawn = 0;
  uint8_t exposedKongs = 0;
  uint8_t concealedKongs = 0;
  uint8_t wildTiles = 0;
  uint8_t missingSuit = 0;
  uint8_t concealedHand = 0;
  uint8_t dealer = 0;  // low four bits: the seat dealt
  uint8_t edgeWait = 0;
  uint8_t middleWait = 0;
  uint8_t singleWait = 0;
  uint8_t dragons = 0;  // the dragon pungs: 4 white, 2 green and 1 red, summed
  uint8_t kongReplacementWin = 0;
  uint8_t bet = 0;  // the dealer's bet, or the challenge of it
  uint8_t runBet = 0;
  uint8_t robbedKong = 0;
  bool operator==(const HandFans&) const = default;
};

// One seat's final tally.
struct HandResult {
  uint8_t seat = 0;
  int16_t stake = 0;
  bool coins = false;  // the amounts are coins, else bars
  bool taxed = false;
  HandFans fans;
  double score = 0;   // the hand's score with its sign (never -0)
  std::string title;  // the player's title after the hand
  bool operator==(const HandResult&) const = default;
};

struct Login {
  int16_t result = 0;  // 1 accepted, 2 the game did not start, else refused
  int16_t turnSeconds = 0;
  int16_t timeoutLimit = 0;
  std::string banner;  // the banner page's address
};

struct Chat {
  uint8_t speaker = 0;  // 0: the system
  int16_t kind = 0;     // 0 typed, 1 voice phrase, 2 text phrase
  int16_t letter = 0;   // a phrase's voice letter
  int16_t number = 0;   // a phrase's number in the phrase lists
  std::string line;
};

// A player's information. A profile with a counter past 32 bits does not decode; its
// handler decides when that counts (ProfileOf).
struct PlayerInfo {
  uint8_t seat = 0;  // 15: the own profile; 0: a player joined without a seat
  bool ready = false;
  std::string userName;
  std::optional<PlayerProfile> profile;
  std::string fault;  // why the profile did not decode
  Frame frame{};      // the frame as it came: a watcher keeps it to rebuild the table
};

struct PlayerLeft {
  std::string name;
};

struct ServerNotice {
  std::string text;
};

struct Ready {
  bool ready = false;
  std::string name;
};

struct KeepAlive {};

struct Reconnect {};

struct ReconnectResult {
  bool accepted = false;
};

// One seat's tiles after a join or a reconnect, in frame order.
struct SeatTiles {
  uint8_t seat = 0;
  uint8_t restoreCount = 0;
  int16_t head = 0;
  int16_t tail = 0;
  std::vector<int16_t> shown;      // melds and tiles laid aside
  std::vector<int16_t> concealed;  // every concealed tile the frame names
};

// A table already in play when the client joins it.
struct TableState {
  uint8_t dealer = 0;
  std::array<int16_t, 2> dice{};
  int16_t wild = 0;
  int16_t flipped = 0;
};

}  // namespace incoming

// One message from the server; std::monostate for a command number the client has no message
// for.
#define VARLEMO_SERVER_MESSAGE_TYPE(name) , incoming::name
using ServerMessage =
    std::variant<std::monostate VARLEMO_SERVER_MESSAGES(VARLEMO_SERVER_MESSAGE_TYPE)>;
#undef VARLEMO_SERVER_MESSAGE_TYPE

// The command number of a frame (0..255).
int CommandOf(const Frame& frame);
// The two session bytes a frame carries.
std::array<uint8_t, 2> SessionOf(const Frame& frame);

// Decodes a received frame into its message. Throws ClientError for a settlement's score past
// 32 bits.
ServerMessage DecodeServerMessage(const Frame& frame);
// A player's information read again from a frame that was kept.
incoming::PlayerInfo DecodePlayerInfo(const Frame& frame);
// The player's profile; throws ClientError when it did not decode.
const PlayerProfile& ProfileOf(const incoming::PlayerInfo& info);

}  // namespace varlemo
