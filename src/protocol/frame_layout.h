#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace varlemo {

// Every message, both ways, is one frame of 272 bytes.
constexpr int PacketSize = 272;
using Frame = std::array<uint8_t, PacketSize>;

// Where the fields lie in a frame. A word is two bytes, the high byte first. Only the codec
// and the message decoders of this folder read a frame by position.
namespace frame_layout {
constexpr size_t kCommandHigh = 2;  // high byte of the command number
constexpr size_t kCommand = 3;
constexpr size_t kSpare = 5;
constexpr size_t kSeat = 6;  // a seat bit, or a mask of seats, in the low four bits
constexpr size_t kAux = 7;
constexpr size_t kValues = 8;      // value(0..3): four words
constexpr size_t kPayload = 16;    // texts, names and tile bytes start here
constexpr size_t kDealTiles = 16;  // the twelve tile bytes of a deal
constexpr size_t kRoundWind = 16;  // a hand start's round wind, 1..4
constexpr size_t kName = 16;       // a player's name or ready mark: the account name
constexpr size_t kNameBytes = 16;
constexpr size_t kSession = 260;  // the two session bytes every client frame echoes
// The login frame: the account name and the credential, one byte per character.
constexpr size_t kAccount = 16;
constexpr size_t kAccountBytes = 16;
constexpr size_t kCredential = 32;
constexpr size_t kCredentialBytes = 228;

// Server messages with more than the header and the values.
constexpr size_t kBanner = 16;  // a login result's banner address
constexpr size_t kBannerBytes = 100;
constexpr size_t kLine = 16;  // a chat line or a notice, GBK up to byte 216
constexpr size_t kLineBytes = 200;
constexpr size_t kScore = 16;      // a settlement's score, eight bytes little-endian
constexpr size_t kDealerBet = 24;  // non-zero: the settlement writes the seat's lines
constexpr size_t kSecondBet = 25;  // non-zero: the second bet was taken
constexpr size_t kWallTiles = 16;  // a hand reveal's five wall tiles still to come
constexpr size_t kWallTileCount = 5;
constexpr size_t kTilePairs = 16;  // a seat report's 24 pairs: a kind byte and a tile code
constexpr size_t kTilePairCount = 24;

// A final tally of one seat: a byte per scoring pattern (a count or a flag), the hand's
// score and the player's title.
namespace tally {
constexpr size_t kSevenPairs = 17, kPattern = 18, kPaid = 20, kSelfDrawn = 21;
constexpr size_t kExposedKongs = 22, kConcealedKongs = 23, kWildTiles = 24;
constexpr size_t kMissingSuit = 25, kConcealedHand = 26, kDealer = 28;
constexpr size_t kEdgeWait = 29, kMiddleWait = 30, kSingleWait = 31, kDragons = 32;
constexpr size_t kKongReplacementWin = 33, kBet = 34, kRunBet = 35, kRobbedKong = 36;
constexpr size_t kScore = 37;      // the magnitude, eight bytes little-endian
constexpr size_t kScoreSign = 45;  // 2: the score is negative
constexpr size_t kTitle = 46, kTitleBytes = 16;
}  // namespace tally

// A player's information.
namespace profile {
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
constexpr size_t kReady = 208;
constexpr size_t kVoiceLang = 210, kVoiceNo = 218, kVoiceBytes = 8;
constexpr size_t kPlayerId = 226;
}  // namespace profile
}  // namespace frame_layout

}  // namespace varlemo
