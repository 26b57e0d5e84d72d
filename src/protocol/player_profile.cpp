#include "protocol/player_profile.h"

#include <array>
#include <utility>

#include "platform/client_error.h"
#include "protocol/frame_text.h"

namespace varlemo {
namespace {

namespace at = frame_layout::profile;

constexpr size_t kAmountBytes = 8;
constexpr size_t kCounterBytes = 4;
constexpr char kDefaultAvatar[] = "m1";

// An unsigned 64-bit little-endian amount, built up in double arithmetic from its most
// significant byte: exact up to 2^53, the nearest double above.
double Amount(const Frame& frame, size_t offset) {
  double value = 0;
  for (size_t k = kAmountBytes; k-- > 0;) value = value * 256 + frame.at(offset + k);
  return value;
}

std::string Text(const Frame& frame, size_t offset, size_t length, TextShape shape) {
  return ReadText(frame, {offset, length, shape});
}

}  // namespace

PlayerProfile DecodePlayerProfile(const Frame& frame) {
  PlayerProfile p;
  p.userName = Text(frame, at::kUserName, at::kUserNameBytes, TextShape::Bytes);
  p.nickname = Text(frame, at::kNickname, at::kNicknameBytes, TextShape::Characters);
  p.avatar = Text(frame, at::kAvatar, at::kAvatarBytes, TextShape::Bytes);
  if (p.avatar.empty()) p.avatar = kDefaultAvatar;
  p.sex = frame.at(at::kSex);
  p.location = Text(frame, at::kLocation, 2 * at::kLocationChars, TextShape::Pairs);
  p.points = Amount(frame, at::kPoints);
  p.credit = Amount(frame, at::kCredit);
  p.coins = Amount(frame, at::kCoins);
  p.spare1 = Amount(frame, at::kSpare1);
  p.spare2 = Amount(frame, at::kSpare2);
  p.spare3 = Amount(frame, at::kSpare3);
  p.spare4 = Amount(frame, at::kSpare4);
  p.level = Text(frame, at::kLevel, 2 * at::kLevelChars, TextShape::Pairs);

  // The four counters grow together, a byte of each per step from the most significant, in
  // signed 32-bit arithmetic: one that does not fit stops the decoding.
  const std::array<std::pair<int32_t*, size_t>, 4> counters = {{{&p.loginCount, at::kLoginCount},
                                                                {&p.dropCount, at::kDropCount},
                                                                {&p.winCount, at::kWinCount},
                                                                {&p.loseCount, at::kLoseCount}}};
  for (size_t step = 0; step < kCounterBytes; ++step)
    for (auto& [counter, offset] : counters)
      *counter = ToInt32(static_cast<long long>(*counter) * 256 +
                         frame.at(offset + kCounterBytes - 1 - step));

  p.nameTag = Text(frame, at::kNameTag, 2 * at::kNameTagChars, TextShape::Pairs);
  p.voiceLang = Text(frame, at::kVoiceLang, at::kVoiceBytes, TextShape::Bytes);
  p.voiceNo = Text(frame, at::kVoiceNo, at::kVoiceBytes, TextShape::Bytes);
  p.playerId = Amount(frame, at::kPlayerId);
  return p;
}

}  // namespace varlemo
