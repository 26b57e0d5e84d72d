#include "dispatch/player_info_decoder.h"

#include <array>

#include "platform/client_error.h"
#include "protocol/frame_text.h"

namespace varlemo {
namespace {

// Where the fields lie in the frame.
constexpr size_t kNickname = 16, kNicknameBytes = 32;
constexpr size_t kAvatar = 48, kAvatarBytes = 16;
constexpr size_t kSex = 64;
constexpr size_t kLocation = 72, kLocationChars = 4;
constexpr size_t kPoints = 80, kCredit = 88, kCoins = 96, kSpare1 = 104;
constexpr size_t kLevel = 112, kLevelChars = 8;
constexpr size_t kSpare2 = 128, kSpare3 = 136, kSpare4 = 144;
constexpr size_t kLoginCount = 152, kDropCount = 156, kWinCount = 160, kLoseCount = 164;
constexpr size_t kUserName = 168, kUserNameBytes = 16;
constexpr size_t kNameTag = 184, kNameTagChars = 12;
constexpr size_t kVoiceLang = 210, kVoiceNo = 218, kVoiceBytes = 8;
constexpr size_t kPlayerId = 226;
constexpr size_t kAmountBytes = 8;
constexpr size_t kCounterBytes = 4;

constexpr char kDefaultAvatar[] = "m1";

// An unsigned 64-bit little-endian amount, built up in double arithmetic from its most
// significant byte: exact up to 2^53, the nearest double above.
double Amount(const Frame& packet, size_t offset) {
  double value = 0;
  for (size_t k = kAmountBytes; k-- > 0;) value = value * 256 + packet.at(offset + k);
  return value;
}

}  // namespace

void ParsePlayerInfo(PlayerInfo& record, const Frame& packet) {
  const std::string userName = SingleByteText(packet, kUserName, kUserNameBytes);
  record.userName = userName;
  record.nickname = MixedText(packet, kNickname, kNicknameBytes);
  record.avatar = SingleByteText(packet, kAvatar, kAvatarBytes);
  if (record.avatar.empty()) record.avatar = kDefaultAvatar;
  record.sex = packet.at(kSex);
  record.location = PairText(packet, kLocation, kLocationChars);
  record.points = Amount(packet, kPoints);
  record.credit = Amount(packet, kCredit);
  record.coins = Amount(packet, kCoins);
  record.spare1 = Amount(packet, kSpare1);
  record.spare2 = Amount(packet, kSpare2);
  record.spare3 = Amount(packet, kSpare3);
  record.spare4 = Amount(packet, kSpare4);
  record.level = PairText(packet, kLevel, kLevelChars);

  // The four counters grow together, a byte of each per step from the most significant, in
  // signed 32-bit arithmetic: one that does not fit stops the decoding part way.
  const std::array<std::pair<int32_t*, size_t>, 4> counters = {{{&record.loginCount, kLoginCount},
                                                                {&record.dropCount, kDropCount},
                                                                {&record.winCount, kWinCount},
                                                                {&record.loseCount, kLoseCount}}};
  for (auto& [counter, offset] : counters) *counter = 0;
  for (size_t step = 0; step < kCounterBytes; ++step)
    for (auto& [counter, offset] : counters)
      *counter = ToInt32(static_cast<long long>(*counter) * 256 +
                         packet.at(offset + kCounterBytes - 1 - step));

  record.nameTag = PairText(packet, kNameTag, kNameTagChars);
  record.voiceLang = SingleByteText(packet, kVoiceLang, kVoiceBytes);
  record.voiceNo = SingleByteText(packet, kVoiceNo, kVoiceBytes);
  record.playerId = Amount(packet, kPlayerId);
}

}  // namespace varlemo
