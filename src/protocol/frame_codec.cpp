/*
 * Converts between MsgInfo records and 272-byte frames. EncodeFrame clears the frame and writes
 * the header and four value words high byte first. For a chat it adds the text as GBK, then writes
 * the session bytes. DecodeFrame reads the header back and reads values one of three ways by
 * command.
 */
#include "protocol/frame_codec.h"

#include <string>

#include "platform/gbk.h"

namespace varlemo {
namespace {

namespace at = frame_layout;

constexpr size_t kMaxChatChars = 100;

// A high byte of 128 or more makes the word negative: 0xFF, 0xFE gives 65534 - 65536 = -2.
int16_t SignedWord(uint8_t high, uint8_t low) {
  int v = high * 256 + low;
  return static_cast<int16_t>(high < 128 ? v : v - 65536);
}

// The chat text in GBK, cut to its first 100 characters.
std::string ChatBytes(std::string_view chatText) {
  std::string text;
  size_t count = 0;
  for (const std::string& ch : Utf8Chars(chatText)) {
    // The count is compared before it grows, so the loop stops on the 101st character and keeps
    // exactly 100.
    if (count++ == kMaxChatChars) break;
    text += ch;
  }
  // Cutting before conversion counts whole UTF-8 characters, so no GBK pair is split.
  return Utf8ToGbk(text);
}

}  // namespace

bool EncodeFrame(const MsgInfo& info, std::string_view chatText,
                 const Checked<uint8_t, 0, 1>& sessionBytes, Frame& out) {
  // Zeroing ends the chat payload with a zero byte and clears what an earlier frame left.
  out.fill(0);
  const auto type = static_cast<uint16_t>(info.itype);
  out[at::kCommandHigh] = static_cast<uint8_t>(info.itype / 256);
  out[at::kCommand] = static_cast<uint8_t>(type & 255);
  out[at::kSpare] = info.spare;
  out[at::kSeat] = info.seat;
  out[at::kAux] = info.aux;
  for (size_t i = 0; i < 4; ++i) {
    // The unsigned cast sends a negative value in two's complement: -1 goes out as 0xFF, 0xFF.
    const auto word = static_cast<uint16_t>(info.value[static_cast<long>(i)]);
    out[at::kValues + 2 * i] = static_cast<uint8_t>(word >> 8);
    out[at::kValues + 2 * i + 1] = static_cast<uint8_t>(word & 255);
  }
  // Only the low command byte is tested.
  if (out[at::kCommand] == CmdChat) {
    if (chatText.empty()) return false;
    const std::string bytes = ChatBytes(chatText);
    for (size_t i = 0; i < bytes.size(); ++i)
      out[at::kPayload + i] = static_cast<uint8_t>(bytes[i]);
  }
  out[at::kSession] = sessionBytes[0];
  out[at::kSession + 1] = sessionBytes[1];
  return true;
}

void DecodeFrame(const Frame& f, MsgInfo& info) {
  info.itype = f[at::kCommand];
  info.spare = f[at::kSpare];
  // Only the low four bits are kept, dropping any high bits of the seat byte.
  info.seat = f[at::kSeat] & 15;
  info.aux = f[at::kAux];
  switch (info.itype) {
    case CmdDeal:
      info.extra = f[at::kValues];
      // A deal carries twelve single tile bytes from the payload start, not four words.
      for (long i = 0; i < 12; ++i) info.value[i] = f[at::kDealTiles + static_cast<size_t>(i)];
      break;
    case CmdShowHand:
    case CmdHandResult:
      for (size_t i = 0; i < 4; ++i)
        info.value[static_cast<long>(i)] =
            SignedWord(f[at::kValues + 2 * i], f[at::kValues + 2 * i + 1]);
      break;
    default:  // only the low byte of each word
      for (size_t i = 0; i < 4; ++i) info.value[static_cast<long>(i)] = f[at::kValues + 2 * i + 1];
      break;
  }
}

}  // namespace varlemo
