#include "idle_client.h"

#include <algorithm>

#include "protocol/client_frames.h"
#include "protocol/commands.h"
#include "protocol/frame_codec.h"

namespace stub::hand {

using varlemo::Frame;

namespace {
// Reads the i-th 16-bit value, high byte first, from offset 8 + 2i. Value 0 is at bytes 8 and 9.
int Value(const Frame& f, int i) {
  return f[static_cast<size_t>(8 + 2 * i)] << 8 | f[static_cast<size_t>(9 + 2 * i)];
}
}  // namespace

Frame IdleClient::Login() const {
  return varlemo::BuildLoginPacket(account_, "secret");
}

Frame IdleClient::Make(int16_t itype, std::initializer_list<int16_t> values) const {
  varlemo::MsgInfo info;
  info.itype = itype;
  info.seat = seat_;
  long i = 0;
  for (int16_t v : values) info.value[i++] = v;
  // The session bytes taken from the last frame are echoed so the server accepts the reply.
  varlemo::Checked<uint8_t, 0, 1> session;
  session[0] = session_[0];
  session[1] = session_[1];
  varlemo::Frame f{};
  varlemo::EncodeFrame(info, "", session, f);
  return f;
}

void IdleClient::EndOfDeal() {
  const bool dealer = dealer_ == seat_;
  const size_t n = tiles_.size();
  // Sorts once the deal is complete: 13 tiles for a player who is not dealer, or 14, and only
  // while no wild tile is known.
  if (!wildKnown_ && ((n == 13 && !dealer) || n == 14)) SortTiles(tiles_);
}

std::vector<Frame> IdleClient::Take(const varlemo::Frame& f) {
  std::vector<varlemo::Frame> out;
  const int command = f[3];
  const uint8_t seat = f[6] & 15;
  const Tile tile = f[15];
  // A reconnect result is the one frame whose bytes 260 and 261 are not used as the session.
  if (command != varlemo::CmdReconnectResult) {
    session_[0] = f[260];
    session_[1] = f[261];
  }
  switch (command) {
    case varlemo::CmdPlayerName: {
      std::string name;
      for (size_t i = 16; i < 32 && f[i] != 0; ++i) name += static_cast<char>(f[i]);
      // The seat is learnt when the name in bytes 16 to 31, up to the first zero, equals this
      // account.
      if (name == account_) seat_ = seat;
      break;
    }
    case varlemo::CmdHandStart:
      dealer_ = seat;
      tiles_.clear();
      wildKnown_ = false;
      results_ = 0;
      // A new hand clears the hand and counters and answers the side bet with all zeros.
      out.push_back(Make(varlemo::CmdSideBet, {0, 0, 0, 0}));
      break;
    case varlemo::CmdDeal:
      for (size_t i = 16; i < 28; ++i) tiles_.push_back(f[i]);
      break;
    case varlemo::CmdDraw:
      if (seat != seat_) {
        // Another seat's draw is counted only when the tile is not zero. A tile shown here is one
        // this client should not have seen.
        othersSeen_ += tile != 0;
        break;
      }
      tiles_.push_back(tile);
      EndOfDeal();
      break;
    case varlemo::CmdFlowerReplace: {
      if (seat != seat_) {
        othersSeen_ += tile != 0;
        break;
      }
      // Replaces the first tile below 10 in the hand with the tile that came in.
      const auto flower = std::find_if(tiles_.begin(), tiles_.end(), [](Tile t) { return t < 10; });
      if (flower != tiles_.end()) *flower = tile;
      EndOfDeal();
      break;
    }
    case varlemo::CmdClaim: {
      // The own claims announced back take their tiles out of the hand.
      if (seat != seat_) break;
      const auto take = [&](Tile t, int n) {
        for (int i = 0; i < n; ++i)
          if (const auto it = std::find(tiles_.begin(), tiles_.end(), t); it != tiles_.end())
            tiles_.erase(it);
      };
      // Takes out the own tiles that went into the claim, for example 2 of f[11] for a Peng. Tiles
      // not in the hand are skipped.
      switch (Value(f, 0)) {
        case varlemo::ActChi:
          take(f[11], 1);
          take(f[13], 1);
          break;
        case varlemo::ActPeng:
          take(f[11], 2);
          break;
        case varlemo::ActMingGang:
          take(f[11], 3);
          break;
        case varlemo::ActAnGang:
          take(f[11], 4);
          break;
        case varlemo::ActJiaGang:
          take(f[15], 1);
          break;
        default:
          break;
      }
      break;
    }
    case varlemo::CmdWildTile:
      wildKnown_ = true;
      break;
    case varlemo::CmdClaimOptions:
      if (seat != seat_) break;
      out.push_back(Make(varlemo::CmdClaim, {varlemo::ActPass, 0, 0, 0}));
      // A hand size of 2 mod 3, such as 14 or 11, means a discard is due. The last slot is
      // discarded and its encoded value goes in value 3.
      if (tiles_.size() % 3 == 2) {
        const Tile last = tiles_.back();
        tiles_.pop_back();
        varlemo::MsgInfo discard = varlemo::DiscardMessage(seat_, last);
        out.push_back(Make(varlemo::CmdDiscard, {0, 0, 0, discard.value[3]}));
      }
      break;
    case varlemo::CmdHandResult:
      // The ready is sent once, on the fourth hand result, which counts one per seat.
      if (++results_ == 4) out.push_back(Make(varlemo::CmdGameStatus, {0, 0, 0, 1}));
      break;
    default:
      break;
  }
  return out;
}

}  // namespace stub::hand
