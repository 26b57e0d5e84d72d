/*
 * Turns the GBK text fields of a frame into UTF-8, with one reader per TextShape chosen by
 * ReadText. Each reader stops at the first zero byte or the field end and converts through
 * GbkToUtf8. Every read goes through frame.at, so a position past the frame throws
 * std::out_of_range.
 */
#include "protocol/frame_text.h"

#include "platform/gbk.h"

namespace varlemo {
namespace {

constexpr uint8_t kLeadByte = 0x80;

// The bytes of one character; a zero byte ending a pair is no part of it.
std::string Raw(const Frame& frame, size_t at, size_t bytes) {
  // Zero bytes are dropped, so a pair whose second byte is zero converts as one byte.
  std::string raw;
  for (size_t k = at; k < at + bytes; ++k)
    if (frame.at(k) != 0) raw += static_cast<char>(frame.at(k));
  return raw;
}

std::string Bytes(const Frame& frame, size_t offset, size_t end) {
  std::string raw;
  // The whole run is converted in one call, with no per-character split.
  for (size_t k = offset; k < end && frame.at(k) != 0; ++k) raw += static_cast<char>(frame.at(k));
  return GbkToUtf8(raw);
}

std::string Characters(const Frame& frame, size_t offset, size_t end) {
  std::string text;
  size_t k = offset;
  while (k < end && frame.at(k) != 0) {
    // A lead byte in the field's last place is read alone. For a field ending at 32, a lead at 31
    // takes one byte.
    const size_t bytes = frame.at(k) >= kLeadByte && k + 1 < end ? 2 : 1;
    text += GbkToUtf8(Raw(frame, k, bytes));
    k += bytes;
  }
  return text;
}

std::string Pairs(const Frame& frame, size_t offset, size_t end) {
  std::string text;
  // The step is always two; only the first byte of each pair is tested for zero.
  for (size_t k = offset; k < end && frame.at(k) != 0; k += 2) text += GbkToUtf8(Raw(frame, k, 2));
  return text;
}

std::string HexJoinedPairs(const Frame& frame, size_t offset, size_t end) {
  std::string text;
  for (size_t k = offset; k < end && frame.at(k) != 0; k += 2) {
    const unsigned first = frame.at(k), second = frame.at(k + 1);
    // Bytes 0xB0, 0xA1 give code 0xB0A1 as two bytes; bytes 4, 1 give 4 * 16 + 1 = 65, a single
    // byte.
    const unsigned code = second >= 16 ? first * 256 + second : first * 16 + second;
    std::string bytes;
    if (code > 255) bytes += static_cast<char>(code / 256 & 255);
    bytes += static_cast<char>(code & 255);
    text += GbkToUtf8(bytes);
  }
  return text;
}

std::string Line(const Frame& frame, size_t offset, size_t end) {
  std::string text;
  size_t k = offset;
  while (k < end && frame.at(k) != 0) {
    // Bytes below 0x80 are copied as they are, with no conversion.
    if (frame.at(k) < kLeadByte) {
      text += static_cast<char>(frame.at(k++));
      continue;
    }
    // The second byte is read even when the lead is the field's last byte, so it comes from just
    // past the field.
    const char pair[2] = {static_cast<char>(frame.at(k)), static_cast<char>(frame.at(k + 1))};
    const std::string character = GbkToUtf8(std::string(pair, 2));
    // Any conversion that begins with '?' collapses to a single "?", so a bad pair never yields
    // more than one mark.
    text += character.front() == '?' ? "?" : character;
    k += 2;
  }
  return text;
}

}  // namespace

std::string ReadText(const Frame& frame, const TextField& field) {
  const size_t end = field.offset + field.length;
  switch (field.shape) {
    case TextShape::Bytes:
      return Bytes(frame, field.offset, end);
    case TextShape::Characters:
      return Characters(frame, field.offset, end);
    case TextShape::Pairs:
      return Pairs(frame, field.offset, end);
    case TextShape::HexJoinedPairs:
      return HexJoinedPairs(frame, field.offset, end);
    case TextShape::Line:
      return Line(frame, field.offset, end);
  }
  // Reached only for a shape value outside the enumerators; it gives an empty text.
  return {};
}

}  // namespace varlemo
