#include "hand_mode/server_frames.h"

#include "platform/gbk.h"
#include "protocol/commands.h"
#include "protocol/frame_codec.h"

namespace stub::hand {
namespace {

using varlemo::Frame;
namespace at = varlemo::frame_layout;

// Writes text (GBK on the wire) into a field, cut to the field's size; the rest stays 0.
void PutText(Frame& f, size_t offset, size_t size, const std::string& utf8) {
  // The GBK form is what gets cut to `size`, so a field's limit counts GBK bytes, not UTF-8 ones.
  const std::string gbk = varlemo::Utf8ToGbk(utf8);
  for (size_t i = 0; i < gbk.size() && i < size; ++i) f[offset + i] = static_cast<uint8_t>(gbk[i]);
}

void PutLittleEndian(Frame& f, size_t offset, size_t size, uint64_t value) {
  // Lowest byte first: 0x0102 in 8 bytes is 02 01 00 00 00 00 00 00.
  for (size_t i = 0; i < size; ++i) f[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

}  // namespace

Frame ServerFrames::Make(int command, uint8_t seat, std::array<int, 4> values) const {
  varlemo::MsgInfo info;
  info.itype = static_cast<int16_t>(command);
  info.seat = seat;
  // Each value is narrowed to int16_t, so it must fit in 16 bits.
  for (long i = 0; i < 4; ++i) info.value[i] = static_cast<int16_t>(values[i]);
  varlemo::Checked<uint8_t, 0, 1> session;
  // Every frame carries the same two session bytes given at construction.
  session[0] = session_[0];
  session[1] = session_[1];
  Frame f{};
  varlemo::EncodeFrame(info, "", session, f);
  return f;
}

Frame ServerFrames::LoginAccepted(int turnSeconds) const {
  // value(0): no time-out limit; value(1): the turn time; value(3): accepted. No banner.
  return Make(varlemo::CmdLogin, 0, {0, turnSeconds, 0, 1});
}

Frame ServerFrames::PlayerInfo(uint8_t seatByte, const Profile& p, bool ready) const {
  Frame f = Make(varlemo::CmdPlayerInfo, seatByte, {0, 0, 0, 0});
  PutText(f, 16, 32, p.nickname);
  PutText(f, 48, 16, p.avatar);
  f[64] = static_cast<uint8_t>(p.sex);
  PutText(f, 72, 8, p.location);
  // The coins field is unsigned, so a negative balance is sent as 0.
  PutLittleEndian(f, 96, 8, static_cast<uint64_t>(p.coins < 0 ? 0 : p.coins));
  PutText(f, 112, 16, p.title);
  PutText(f, 168, 16, p.account);
  PutText(f, 184, 24, p.nameTag);
  // Ready flag: 1 when the seat is ready.
  f[208] = ready ? 1 : 0;
  PutText(f, 210, 8, p.voiceLang);
  PutText(f, 218, 8, p.voiceNo);
  PutLittleEndian(f, 226, 8, p.playerId);
  return f;
}

Frame ServerFrames::PlayerName(uint8_t seatBit, const std::string& account) const {
  Frame f = Make(varlemo::CmdPlayerName, seatBit, {0, 0, 0, 0});
  PutText(f, 16, 16, account);
  return f;
}

Frame ServerFrames::Ready(const std::string& account) const {
  Frame f = Make(varlemo::CmdReady, 0, {0, 0, 0, 1});
  PutText(f, 16, 16, account);
  return f;
}

Frame ServerFrames::HandStart(uint8_t dealerBit, const std::array<int, 4>& dice, int wind) const {
  // The four dice fill the header values; the wind takes the first payload byte.
  Frame f = Make(varlemo::CmdHandStart, dealerBit, dice);
  f[16] = static_cast<uint8_t>(wind);
  return f;
}

Frame ServerFrames::SideBet(uint8_t seatBit, int bid) const {
  return Make(varlemo::CmdSideBet, seatBit, {0, bid, 0, 0});
}

Frame ServerFrames::Deal(uint8_t seatBit, const std::vector<Tile>& twelve) const {
  Frame f = Make(varlemo::CmdDeal, seatBit, {0, 0, 0, 0});
  // At most 12 tiles are written; with fewer, the rest stay 0.
  for (size_t i = 0; i < twelve.size() && i < 12; ++i) f[at::kDealTiles + i] = twelve[i];
  return f;
}

Frame ServerFrames::Draw(uint8_t seatBit, Tile shown) const {
  return Make(varlemo::CmdDraw, seatBit, {0, 0, 0, shown});
}

Frame ServerFrames::FlowerReplace(uint8_t seatBit, Tile flower, Tile shown) const {
  return Make(varlemo::CmdFlowerReplace, seatBit, {0, flower, 0, shown});
}

Frame ServerFrames::WildTile(Tile wild, Tile flipped) const {
  return Make(varlemo::CmdWildTile, 0, {0, 0, wild, flipped});
}

Frame ServerFrames::ClaimOptions(uint8_t seatBit, int mask) const {
  return Make(varlemo::CmdClaimOptions, seatBit, {mask, 0, 0, 0});
}

Frame ServerFrames::Discard(uint8_t seatBit, Tile tile) const {
  return Make(varlemo::CmdDiscard, seatBit, {0, 0, 0, tile});
}

Frame ServerFrames::Claim(uint8_t seatBit, int action, Tile a, Tile b, Tile c) const {
  return Make(varlemo::CmdClaim, seatBit, {action, a, b, c});
}

Frame ServerFrames::ShowHand(uint8_t seatBit, const std::vector<Tile>& tiles,
                             const std::array<Tile, 5>& wall) const {
  std::array<int, 4> values{};
  // The order is reversed for the receiver: tiles {a, b} give values {0, 0, b, a}.
  for (size_t k = 0; k < tiles.size() && k < 4; ++k) values[3 - k] = tiles[k];
  Frame f = Make(varlemo::CmdShowHand, seatBit, values);
  // The five wall tiles take bytes 16..20.
  for (size_t k = 0; k < wall.size(); ++k) f[16 + k] = wall[k];
  return f;
}

Frame ServerFrames::Settlement(uint8_t seatBit, bool won, int64_t score, bool lines) const {
  Frame f = Make(varlemo::CmdSettlement, seatBit, {0, won ? 1 : 0, 0, 0});
  // The score is written as unsigned, so callers pass the amount without its sign.
  PutLittleEndian(f, 16, 8, static_cast<uint64_t>(score));
  f[24] = lines ? 1 : 0;
  return f;
}

Frame ServerFrames::HandResult(uint8_t seatBit, int stake, bool taxed, int moneyUnit,
                               const std::array<uint8_t, 49>& rows) const {
  // value(2) is 0 when `taxed` and 1 otherwise.
  Frame f = Make(varlemo::CmdHandResult, seatBit, {0, stake, taxed ? 0 : 1, moneyUnit});
  for (size_t k = 0; k < rows.size(); ++k) f[16 + k] = rows[k];
  return f;
}

Frame ServerFrames::ReconnectAccepted(uint8_t seatBit) const {
  Frame f = Make(varlemo::CmdReconnectResult, seatBit, {0, 0, 0, 0});
  f[15] = 1;
  return f;
}

Frame ServerFrames::TableState(uint8_t dealerBit, int die0, int die1, Tile wild,
                               Tile flipped) const {
  return Make(varlemo::CmdTableState, dealerBit, {die0, die1, wild, flipped});
}

Frame ServerFrames::SeatTiles(uint8_t seatBit, int riverTiles, int headFigure, int tailFigure,
                              const std::vector<std::array<uint8_t, 2>>& pairs) const {
  // Head figure in value(1), tail figure in value(3), river count in the aux byte.
  Frame f = Make(varlemo::CmdSeatTiles, seatBit, {0, headFigure, 0, tailFigure});
  f[at::kAux] = static_cast<uint8_t>(riverTiles);
  // Each pair takes two bytes from 16 on, kind first; 24 pairs fill bytes 16..63.
  for (size_t k = 0; k < pairs.size() && k < 24; ++k) {
    f[16 + 2 * k] = pairs[k][0];
    f[17 + 2 * k] = pairs[k][1];
  }
  return f;
}

Frame ServerFrames::PlayerLeft(const std::string& account) const {
  Frame f = Make(varlemo::CmdPlayerLeft, 0, {0, 0, 0, 0});
  PutText(f, 16, 16, account);
  return f;
}

Frame ServerFrames::GameStatus(uint8_t seat, int kind) const {
  return Make(varlemo::CmdGameStatus, seat, {0, 0, 0, kind});
}

}  // namespace stub::hand
