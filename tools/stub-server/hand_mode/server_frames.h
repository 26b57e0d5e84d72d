#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hand_mode/tiles.h"
#include "protocol/frame_layout.h"

namespace stub::hand {

// A player's public profile as the player-information frame carries it (texts in UTF-8).
struct Profile {
  std::string account;   // the account name, ASCII, at most 16 bytes
  std::string nickname;  // at most 32 bytes in GBK
  std::string avatar;    // "m1".."m10", "w1".."w10"
  int sex = 1;           // 0 female, 1 male
  std::string location;  // at most 4 double-byte characters
  int64_t coins = 0;
  std::string title;  // at most 8 double-byte characters
  std::string voiceLang = "00";
  std::string voiceNo = "10";
  uint64_t playerId = 0;
  std::string nameTag;  // at most 12 double-byte characters
};

// Kinds of the game status frame.
constexpr int kStatusDealerAnnounced = 2;
constexpr int kStatusCoinsShort = 3;

// The frames the stand-in sends, each with the session bytes of the run.
class ServerFrames {
 public:
  explicit ServerFrames(std::array<uint8_t, 2> session) : session_(session) {}

  varlemo::Frame LoginAccepted(int turnSeconds) const;
  // seatByte: 15 for the receiver's own profile, 0 before the seats are known, else a seat bit.
  varlemo::Frame PlayerInfo(uint8_t seatByte, const Profile& profile, bool ready) const;
  varlemo::Frame PlayerName(uint8_t seatBit, const std::string& account) const;
  varlemo::Frame Ready(const std::string& account) const;
  varlemo::Frame HandStart(uint8_t dealerBit, const std::array<int, 4>& dice, int wind) const;
  varlemo::Frame SideBet(uint8_t seatBit, int bid) const;
  varlemo::Frame Deal(uint8_t seatBit, const std::vector<Tile>& twelve) const;
  // `shown` is the tile for the receiver's own draws and 0 for another seat's.
  varlemo::Frame Draw(uint8_t seatBit, Tile shown) const;
  varlemo::Frame FlowerReplace(uint8_t seatBit, Tile flower, Tile shown) const;
  varlemo::Frame WildTile(Tile wild, Tile flipped) const;
  varlemo::Frame ClaimOptions(uint8_t seatBit, int mask) const;
  varlemo::Frame Discard(uint8_t seatBit, Tile tile) const;
  varlemo::Frame Claim(uint8_t seatBit, int action, Tile a, Tile b, Tile c) const;
  // Up to four tiles in the order the receiver reads them (value(3) first); the wall tiles
  // (the next two at the tail, then the next three at the head; 0 for none).
  varlemo::Frame ShowHand(uint8_t seatBit, const std::vector<Tile>& tiles,
                          const std::array<Tile, 5>& wall) const;
  // `score` is the amount won or lost (not negative); `lines` asks the receiver to write
  // the seat's settlement lines.
  varlemo::Frame Settlement(uint8_t seatBit, bool won, int64_t score, bool lines) const;
  // rows: the 49 result bytes (rows 2..50); stake and money unit in value(1) and value(3),
  // value(2) 0 when the winner pays the tax.
  varlemo::Frame HandResult(uint8_t seatBit, int stake, bool taxed, int moneyUnit,
                            const std::array<uint8_t, 49>& rows) const;

  // The restore of a table after a reconnect or for a watcher (see restore_frames.h).
  varlemo::Frame ReconnectAccepted(uint8_t seatBit) const;
  varlemo::Frame TableState(uint8_t dealerBit, int die0, int die1, Tile wild, Tile flipped) const;
  // pairs: kind byte and tile byte, 24 at most; aux the tiles in the seat's river.
  varlemo::Frame SeatTiles(uint8_t seatBit, int riverTiles, int headFigure, int tailFigure,
                           const std::vector<std::array<uint8_t, 2>>& pairs) const;
  varlemo::Frame PlayerLeft(const std::string& account) const;
  // seat: the dealer's seat bit for kStatusDealerAnnounced, the seats that stay for
  // kStatusCoinsShort.
  varlemo::Frame GameStatus(uint8_t seat, int kind) const;

 private:
  varlemo::Frame Make(int command, uint8_t seat, std::array<int, 4> values) const;
  std::array<uint8_t, 2> session_;
};

}  // namespace stub::hand
