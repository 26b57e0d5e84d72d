/*
 * Decodes each server frame into a typed incoming message. DecodeServerMessage switches on the
 * command byte and, through the VARLEMO_SERVER_MESSAGES list, calls the DecodeX function of the
 * same name; an unknown command gives std::monostate. Most decoders read values through Value, the
 * low byte only; ShowHand and HandResult need signed words. Texts go through ReadText with a fixed
 * TextField. Player information keeps its raw frame and stores a profile failure as text, which
 * ProfileOf rethrows on demand.
 */
#include "protocol/server_messages.h"

#include "platform/client_error.h"
#include "protocol/frame_text.h"

namespace varlemo {
namespace {

namespace at = frame_layout;

constexpr uint8_t kSeatBits = 15;
// The turn time is the low four bits of value(1), 0..15.
constexpr int16_t kTurnSecondsBits = 15;
constexpr uint8_t kReady = 1;
// A tile pair's kind is the high nibble of its first byte; the low nibble is ignored.
constexpr uint8_t kKindBits = 0xF0;
constexpr uint8_t kShownKind = 0x20;
constexpr uint8_t kConcealedKind = 0x10;
constexpr int16_t kCoins = 1;
constexpr uint8_t kNegativeScore = 2;

constexpr TextField kNameField{at::kName, at::kNameBytes, TextShape::Bytes};
constexpr TextField kLineField{at::kLine, at::kLineBytes, TextShape::Line};

uint8_t Seat(const Frame& f) {
  return f.at(at::kSeat) & kSeatBits;
}

// value(i): the low byte of the word, as every command but two gives it.
int16_t Value(const Frame& f, size_t i) {
  // Only the low byte is read, so the result is always 0..255.
  return f.at(at::kValues + 2 * i + 1);
}

// value(i) as a signed word.
int16_t SignedValue(const Frame& f, size_t i) {
  // 0xFF, 0x9C gives 65436 - 65536 = -100.
  const int word = f.at(at::kValues + 2 * i) * 256 + f.at(at::kValues + 2 * i + 1);
  return static_cast<int16_t>(word < 32768 ? word : word - 65536);
}

// The score of a settlement, a little-endian 64-bit number whose top byte marks it negative
// only above 128. A score outside 32 bits is bad data.
int32_t Score(const Frame& f) {
  const uint8_t top = f.at(at::kScore + 7);
  // A top byte of exactly 128 counts as positive. Its magnitude then exceeds INT32_MAX and throws.
  const bool negative = top > 128;
  uint64_t magnitude = 0;
  for (size_t k = 8; k-- > 0;) {
    const uint8_t byte = f.at(at::kScore + k);
    // For a negative score each byte is complemented, giving -score - 1. All 0xFF bytes give
    // magnitude 0 and a result of -1.
    magnitude = magnitude * 256 + (negative ? static_cast<uint8_t>(~byte) : byte);
  }
  if (!negative) {
    if (magnitude > INT32_MAX) throw ClientError("settlement score out of range");
    return static_cast<int32_t>(magnitude);
  }
  // Magnitudes up to INT32_MAX give results down to INT32_MIN.
  if (magnitude >= static_cast<uint64_t>(INT32_MAX) + 1)
    throw ClientError("settlement score out of range");
  return static_cast<int32_t>(-static_cast<int64_t>(magnitude) - 1);
}

template <size_t N>
std::array<uint8_t, N> BytesAt(const Frame& f, size_t offset) {
  std::array<uint8_t, N> bytes{};
  for (size_t k = 0; k < N; ++k) bytes[k] = f.at(offset + k);
  return bytes;
}

incoming::Deal DecodeDeal(const Frame& f) {
  incoming::Deal m;
  // One byte per tile from the payload start, as many as m.tiles holds.
  for (size_t k = 0; k < m.tiles.size(); ++k) m.tiles[k] = f.at(at::kDealTiles + k);
  return m;
}

incoming::Discard DecodeDiscard(const Frame& f) {
  return {Seat(f), Value(f, 0), Value(f, 3)};
}

incoming::PlayerName DecodePlayerName(const Frame& f) {
  return {Seat(f), ReadText(f, kNameField)};
}

incoming::HandStart DecodeHandStart(const Frame& f) {
  // The round wind is one byte at the payload start, not a value word.
  return {Seat(f), {Value(f, 0), Value(f, 1), Value(f, 2), Value(f, 3)}, f.at(at::kRoundWind)};
}

incoming::Draw DecodeDraw(const Frame& f) {
  return {Seat(f), Value(f, 3)};
}

incoming::ClaimOptions DecodeClaimOptions(const Frame& f) {
  return {Seat(f), Value(f, 0)};
}

incoming::Claim DecodeClaim(const Frame& f) {
  return {Seat(f), Value(f, 0), {Value(f, 1), Value(f, 2), Value(f, 3)}};
}

incoming::SideBet DecodeSideBet(const Frame& f) {
  return {Seat(f), Value(f, 1)};
}

incoming::Settlement DecodeSettlement(const Frame& f) {
  // The fields are value(1) as a flag, the 64-bit score, and the two bet bytes as flags.
  return {Seat(f), Value(f, 1) != 0, Score(f), f.at(at::kDealerBet) != 0,
          f.at(at::kSecondBet) != 0};
}

incoming::FlowerReplace DecodeFlowerReplace(const Frame& f) {
  return {Seat(f), Value(f, 1), Value(f, 3)};
}

incoming::WildTile DecodeWildTile(const Frame& f) {
  // This message carries no seat.
  return {Value(f, 2), Value(f, 3)};
}

incoming::ShowHand DecodeShowHand(const Frame& f) {
  // The four words are signed, and the five wall tiles are copied as raw bytes.
  return {Seat(f),
          {SignedValue(f, 0), SignedValue(f, 1), SignedValue(f, 2), SignedValue(f, 3)},
          BytesAt<at::kWallTileCount>(f, at::kWallTiles)};
}

incoming::GameStatus DecodeGameStatus(const Frame& f) {
  return {Seat(f), Value(f, 3)};
}

incoming::HandFans DecodeHandFans(const Frame& f) {
  namespace t = at::tally;
  incoming::HandFans m;
  m.sevenPairs = f.at(t::kSevenPairs);
  m.pattern = f.at(t::kPattern);
  m.paid = f.at(t::kPaid);
  m.selfDrawn = f.at(t::kSelfDrawn);
  m.exposedKongs = f.at(t::kExposedKongs);
  m.concealedKongs = f.at(t::kConcealedKongs);
  m.wildTiles = f.at(t::kWildTiles);
  m.missingSuit = f.at(t::kMissingSuit);
  m.concealedHand = f.at(t::kConcealedHand);
  m.dealer = f.at(t::kDealer);
  m.edgeWait = f.at(t::kEdgeWait);
  m.middleWait = f.at(t::kMiddleWait);
  m.singleWait = f.at(t::kSingleWait);
  m.dragons = f.at(t::kDragons);
  m.kongReplacementWin = f.at(t::kKongReplacementWin);
  m.bet = f.at(t::kBet);
  m.runBet = f.at(t::kRunBet);
  m.robbedKong = f.at(t::kRobbedKong);
  return m;
}

// A tally's score: an unsigned little-endian magnitude taken in floating point, the way the
// sheet shows it (past 15 digits in exponent form), negative when the sign byte says so.
double TallyScore(const Frame& f) {
  double score = 0;
  for (size_t k = 8; k-- > 0;) score = score * 256 + f.at(at::tally::kScore + k);
  // A zero score stays 0 even with the sign byte set, never -0.
  if (f.at(at::tally::kScoreSign) == kNegativeScore && score != 0) score = -score;
  return score;
}

incoming::HandResult DecodeHandResult(const Frame& f) {
  // value(2) counts only as zero or not; value(3) is true only for the coins code 1.
  return {Seat(f),
          SignedValue(f, 1),
          Value(f, 3) == kCoins,
          SignedValue(f, 2) == 0,
          DecodeHandFans(f),
          TallyScore(f),
          ReadText(f, {at::tally::kTitle, at::tally::kTitleBytes, TextShape::HexJoinedPairs})};
}

incoming::Login DecodeLogin(const Frame& f) {
  // Only the low four bits of value(1) are kept.
  return {Value(f, 3), static_cast<int16_t>(Value(f, 1) & kTurnSecondsBits), Value(f, 0),
          ReadText(f, {at::kBanner, at::kBannerBytes, TextShape::Bytes})};
}

incoming::Chat DecodeChat(const Frame& f) {
  return {Seat(f), Value(f, 0), Value(f, 2), Value(f, 3), ReadText(f, kLineField)};
}

incoming::PlayerLeft DecodePlayerLeft(const Frame& f) {
  return {ReadText(f, kNameField)};
}

incoming::ServerNotice DecodeServerNotice(const Frame& f) {
  return {ReadText(f, kLineField)};
}

incoming::Ready DecodeReady(const Frame& f) {
  return {Value(f, 3) == kReady, ReadText(f, kNameField)};
}

incoming::KeepAlive DecodeKeepAlive(const Frame&) {
  return {};
}

incoming::Reconnect DecodeReconnect(const Frame&) {
  return {};
}

incoming::ReconnectResult DecodeReconnectResult(const Frame& f) {
  // Only value(3) = 1 counts as success.
  return {Value(f, 3) == 1};
}

incoming::SeatTiles DecodeSeatTiles(const Frame& f) {
  incoming::SeatTiles m{Seat(f), f.at(at::kAux), Value(f, 1), Value(f, 3), {}, {}};
  for (size_t i = 0; i < at::kTilePairCount; ++i) {
    const uint8_t kind = f.at(at::kTilePairs + 2 * i) & kKindBits;
    const uint8_t code = f.at(at::kTilePairs + 2 * i + 1);
    // Kinds 0x20 and 0x10 are kept in frame order. Any other kind is dropped, including the zero
    // kind of unused pairs. A first byte of 0x23 counts as shown.
    if (kind == kShownKind) m.shown.push_back(code);
    if (kind == kConcealedKind) m.concealed.push_back(code);
  }
  return m;
}

incoming::TableState DecodeTableState(const Frame& f) {
  return {Seat(f), {Value(f, 0), Value(f, 1)}, Value(f, 2), Value(f, 3)};
}

}  // namespace

int CommandOf(const Frame& frame) {
  // Only the low command byte is read; kCommandHigh is ignored.
  return frame.at(at::kCommand);
}

std::array<uint8_t, 2> SessionOf(const Frame& frame) {
  return {frame.at(at::kSession), frame.at(at::kSession + 1)};
}

incoming::PlayerInfo DecodePlayerInfo(const Frame& f) {
  incoming::PlayerInfo m;
  m.seat = Seat(f);
  m.ready = f.at(at::profile::kReady) == kReady;
  // The user name is read outside the profile, so it is there even when the profile fails.
  m.userName = ReadText(f, {at::profile::kUserName, at::profile::kUserNameBytes, TextShape::Bytes});
  try {
    // A counter that overflows leaves the profile empty and puts its message in fault; seat,
    // ready, name and frame are still filled.
    m.profile = DecodePlayerProfile(f);
  } catch (const ClientError& e) {
    m.fault = e.what();
  }
  m.frame = f;
  return m;
}

const PlayerProfile& ProfileOf(const incoming::PlayerInfo& info) {
  // An absent profile rethrows the fault saved at decoding.
  if (!info.profile) throw ClientError(info.fault);
  return *info.profile;
}

ServerMessage DecodeServerMessage(const Frame& frame) {
  switch (CommandOf(frame)) {
#define VARLEMO_DECODE_MESSAGE(name) \
  case Cmd##name:                    \
    return Decode##name(frame);
    // Each list name X expands to case CmdX: return DecodeX(frame), so each name needs both an
    // enumerator and a decoder.
    VARLEMO_SERVER_MESSAGES(VARLEMO_DECODE_MESSAGE)
#undef VARLEMO_DECODE_MESSAGE
    default:
      return std::monostate{};
  }
}

}  // namespace varlemo
