/*
 * Checks a frame from the client against the one shape its command allows and turns it into a
 * ClientMove, or into a text naming the first byte or value that is off. ReadClientFrame takes the
 * command from byte 3, requires the other header bytes to be zero and then runs that command's
 * checks through a Reader. The Reader keeps only the first failure, so a chain of checks reports
 * the earliest wrong field. Values are four big-endian words from byte 8, the session bytes sit at
 * 260 and 261, and bytes 262 to 271 must be zero wherever a check covers them.
 */
#include "hand_mode/client_frames.h"

#include <sstream>

#include "hand_mode/player_hand.h"
#include "protocol/commands.h"

namespace stub::hand {
namespace {

using varlemo::Frame;
using Kind = ClientMove::Kind;

// Value i is the big-endian word at bytes 8+2i and 9+2i. For example, i = 3 reads bytes 14 and 15,
// and the bytes 0x01, 0x02 give 0x0102.
int Word(const Frame& f, int i) {
  return f[static_cast<size_t>(8 + 2 * i)] << 8 | f[static_cast<size_t>(9 + 2 * i)];
}

// The first non-zero byte in [from, to), or -1.
int NonZero(const Frame& f, size_t from, size_t to) {
  // An empty range, where from is not below to, gives -1.
  for (size_t i = from; i < to; ++i)
    if (f[i] != 0) return static_cast<int>(i);
  return -1;
}

// For example, 255 gives "0xff".
std::string Hex(int v) {
  std::ostringstream out;
  out << "0x" << std::hex << v;
  return out.str();
}

// A zero-ended single-byte text filling a field from its start; false when a byte after the
// end is not zero or a byte is outside printable ASCII.
bool AsciiField(const Frame& f, size_t from, size_t size, std::string& out) {
  // The text ends at the first zero byte or at the end of the field. Everything from there to the
  // field end must be zero, so "ab", 0, "c" fails. A field filled to its end with text is
  // accepted. The text is appended to out, which is not cleared first.
  size_t i = from;
  for (; i < from + size && f[i] != 0; ++i) {
    if (f[i] < 0x20 || f[i] > 0x7e) return false;
    out += static_cast<char>(f[i]);
  }
  return NonZero(f, i, from + size) < 0;
}

// A tile word with the flag the client sets on claims and discards.
bool FlaggedTile(int word, int flag, Tile& tile) {
  // The top four bits must equal the flag and the next four must be zero; the low byte is the
  // tile, which still has to pass IsTile.
  if ((word & 0xF000) != flag || (word & 0x0F00) != 0) return false;
  tile = static_cast<Tile>(word & 0xFF);
  return IsTile(tile);
}

// Holds references, so the frame and context must outlive it. Every check returns false on
// failure, so checks joined with && stop at the first one that fails.
struct Reader {
  const Frame& f;
  const FrameContext& c;
  std::string error;

  // Always returns false, so a plain test can be written as `test || r.Fail(...)` inside a chain.
  // Only the first message is kept.
  bool Fail(const std::string& what) {
    if (error.empty()) error = what;
    return false;
  }
  // Byte 6 must be the client's seat bit once it is seated. Zero passes only before seating, or
  // where the command allows it (zeroAllowed).
  bool Seat(bool zeroAllowed) {
    const uint8_t seat = f[6];
    if (seat == c.seatBit && c.seated) return true;
    if (seat == 0 && (zeroAllowed || !c.seated)) return true;
    return Fail("seat byte " + std::to_string(seat) + ", the client sits at " +
                std::to_string(c.seatBit));
  }
  bool Session(std::array<uint8_t, 2> want) {
    if (f[260] == want[0] && f[261] == want[1]) return true;
    return Fail("session bytes " + std::to_string(f[260]) + "," + std::to_string(f[261]) +
                ", sent " + std::to_string(want[0]) + "," + std::to_string(want[1]));
  }
  // Reports the offset and value of the first nonzero byte in the range.
  bool ZeroFrom(size_t from, size_t to) {
    const int at = NonZero(f, from, to);
    if (at < 0) return true;
    return Fail("byte " + std::to_string(at) + " is " + std::to_string(f[static_cast<size_t>(at)]) +
                ", not 0");
  }
  // All four words must match; the message names the first one that does not.
  bool Values(std::array<int, 4> want) {
    for (int i = 0; i < 4; ++i)
      if (Word(f, i) != want[static_cast<size_t>(i)])
        return Fail("value(" + std::to_string(i) + ") is " + Hex(Word(f, i)) + ", not " +
                    Hex(want[static_cast<size_t>(i)]));
    return true;
  }
  bool OneOf(int i, std::initializer_list<int> allowed) {
    for (int v : allowed)
      if (Word(f, i) == v) return true;
    return Fail("value(" + std::to_string(i) + ") is " + Hex(Word(f, i)));
  }
  // The parts of a frame the send ring builds: session bytes and zeros after the values.
  bool Queued(size_t payloadEnd = 16) {
    return Session(c.session) && ZeroFrom(payloadEnd, 260) && ZeroFrom(262, 272);
  }
};

}  // namespace

// "?" is reached only for a value outside the enumeration.
std::string KindName(ClientMove::Kind kind) {
  switch (kind) {
    case Kind::Login:
      return "login";
    case Kind::KeepAlive:
      return "keep-alive";
    case Kind::Chat:
      return "chat";
    case Kind::Ready:
      return "ready";
    case Kind::Leave:
      return "leave";
    case Kind::SideBet:
      return "side bet";
    case Kind::Claim:
      return "claim";
    case Kind::Discard:
      return "discard";
    case Kind::Reconnect:
      return "reconnect";
  }
  return "?";
}

// The header layout: bytes 0 to 2, 4, 5 and 7 must be zero, byte 3 is the command and byte 6 is
// the seat.
std::variant<ClientMove, std::string> ReadClientFrame(const Frame& f, const FrameContext& c) {
  Reader r{f, c, {}};
  // These defaults are overwritten by every command that succeeds.
  ClientMove m{Kind::KeepAlive, {}, {}, 0, {}};
  const int command = f[3];
  if (!r.ZeroFrom(0, 3) || !r.ZeroFrom(4, 6) || !r.ZeroFrom(7, 8)) return r.error;
  bool ok = false;
  switch (command) {
    case varlemo::CmdLogin:
      m.kind = Kind::Login;
      // A login comes before any seat or session, so bytes 6 to 15 (seat and values) and 260 to
      // 271 (session and tail) must all be zero. The account is at bytes 16 to 31 and must not be
      // empty. The credential, at bytes 32 to 259, is checked but not kept.
      ok = r.ZeroFrom(6, 16) && r.ZeroFrom(260, 272);
      if (ok && (!AsciiField(f, 16, 16, m.account) || m.account.empty()))
        ok = r.Fail("the account name is not a zero-ended ASCII name");
      {
        std::string credential;
        if (ok && !AsciiField(f, 32, 228, credential))
          ok = r.Fail("the credential is not a zero-ended ASCII text");
      }
      break;
    case varlemo::CmdKeepAlive:
      m.kind = Kind::KeepAlive;
      // A keep-alive may carry a zero seat even after seating.
      ok = r.Seat(true) && r.Values({0, 0, 0, 0}) && r.Queued();
      break;
    case varlemo::CmdChat: {
      m.kind = Kind::Chat;
      // The text runs from byte 16 to its first zero and stops at 216 at the latest. Queued(end)
      // then requires every byte from the end of the text to byte 259 to be zero.
      size_t end = 16;
      while (end < 216 && f[end] != 0) ++end;
      ok = r.Seat(true) && r.OneOf(0, {0, 1, 2}) && r.OneOf(1, {0, 1, 2, 4, 8}) &&
           r.OneOf(2, {0, 97}) && (Word(f, 3) < 1000 || r.Fail("value(3) out of range")) &&
           (end > 16 || r.Fail("a chat without text")) && r.Queued(end);
      // The text is copied even when a check failed; in that case the error is returned instead of
      // m.
      m.text.assign(f.begin() + 16, f.begin() + static_cast<long>(end));
      break;
    }
    case varlemo::CmdGameStatus:
      // The game-status command means a leave when value(3) is 0. Otherwise it is a ready, whose
      // values must be exactly 0, 0, 0, 1.
      if (Word(f, 3) == 0) {
        // The leave frame is built straight on the socket: no session bytes.
        m.kind = Kind::Leave;
        // Zero from byte 7 to the end covers the values, the session bytes and the tail.
        ok = r.Seat(true) && r.ZeroFrom(7, 272);
      } else {
        m.kind = Kind::Ready;
        ok = r.Seat(true) && r.Values({0, 0, 0, 1}) && r.Queued();
      }
      break;
    case varlemo::CmdSideBet:
      m.kind = Kind::SideBet;
      // The bid is read before it is checked. Values then compares word 1 with itself, so only
      // word 1 may vary, and OneOf limits it to 0, 1 or 2.
      m.value = Word(f, 1);
      ok = r.Seat(false) && r.OneOf(1, {0, 1, 2}) && r.Values({0, m.value, 0, 0}) && r.Queued();
      break;
    case varlemo::CmdClaim: {
      m.kind = Kind::Claim;
      m.value = Word(f, 0);
      // The seat and queue checks run first, and ok carries into the action switch so their error
      // stays the one reported.
      ok = r.Seat(false) && r.Queued();
      const int v1 = Word(f, 1), v2 = Word(f, 2), v3 = Word(f, 3);
      switch (m.value) {
        case ActPass:
        case ActHu:
          ok = ok && r.Values({m.value, 0, 0, 0});
          break;
        case ActJiaGang:
          // An added kong carries its tile only in value(3), and the tile is stored in tiles[2].
          ok = ok && r.Values({m.value, 0, 0, v3}) &&
               (FlaggedTile(v3, varlemo::TileClaim, m.tiles[2]) ||
                r.Fail("value(3) " + Hex(v3) + " is not a claimed tile"));
          break;
        case ActChi:
        case ActPeng:
        case ActMingGang:
        case ActAnGang:
          // Chi, peng and both kongs need all three values to be claim-flagged tiles, with
          // tiles[i] taken from value(i+1). The tiles' agreement with the hand is checked later by
          // the table.
          for (int i = 0; i < 3 && ok; ++i)
            ok = FlaggedTile(i == 0   ? v1
                             : i == 1 ? v2
                                      : v3,
                             varlemo::TileClaim, m.tiles[static_cast<size_t>(i)]) ||
                 r.Fail("value(" + std::to_string(i + 1) + ") is not a claimed tile");
          break;
        default:
          ok = r.Fail("action " + Hex(m.value) + " is none the client sends");
      }
      break;
    }
    case varlemo::CmdDiscard: {
      m.kind = Kind::Discard;
      // The discarded tile goes into tiles[0].
      const int v3 = Word(f, 3);
      ok = r.Seat(false) && r.Values({0, 0, 0, v3}) && r.Queued() &&
           (FlaggedTile(v3, varlemo::TileDiscard, m.tiles[0]) ||
            r.Fail("value(3) " + Hex(v3) + " is not a discarded tile"));
      break;
    }
    case varlemo::CmdReconnect:
      // The login frame again, with the session bytes of the last frame the client had.
      m.kind = Kind::Reconnect;
      // A reconnect must echo the session bytes in the context, and its seat and values must be
      // zero.
      ok = r.ZeroFrom(6, 16) && r.Session(c.session) && r.ZeroFrom(262, 272);
      if (ok && (!AsciiField(f, 16, 16, m.account) || m.account.empty()))
        ok = r.Fail("the account name is not a zero-ended ASCII name");
      break;
    default:
      // An unknown command returns here, after the header checks only.
      return "command " + std::to_string(command) + ", which the client never sends";
  }
  if (!ok) return r.error;
  return m;
}

}  // namespace stub::hand
