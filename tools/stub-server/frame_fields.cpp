/*
 * Turns a scenario's FrameFields into a wire frame, compares a received frame with the fields a
 * scenario expects, and prints a frame as one line. BuildFrame lets the project's EncodeFrame
 * place the header fields and then overlays each payload at its offset. Mismatch and Describe read
 * the same positions back directly: the command as a big-endian word at bytes 2 and 3, spare, seat
 * and aux at 5 to 7, four signed words from byte 8, and the session at 260 and 261.
 */
#include "frame_fields.h"

#include <sstream>

namespace stub {
namespace {

// Big-endian and sign-extended; e.g. bytes 0xFF 0xFE give -2.
int Word(const varlemo::Frame& f, size_t at) {
  return static_cast<int16_t>(static_cast<uint16_t>(f[at] << 8 | f[at + 1]));
}

// Two lowercase digits per byte, high nibble first; e.g. 0x0A, 0xFF gives "0aff".
std::string Hex(const uint8_t* bytes, size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < n; ++i) {
    out += digits[bytes[i] >> 4];
    out += digits[bytes[i] & 15];
  }
  return out;
}

}  // namespace

varlemo::Frame BuildFrame(const FrameFields& fields, int count) {
  varlemo::MsgInfo info;
  info.itype = static_cast<int16_t>(fields.cmd.value_or(0));
  info.spare = static_cast<uint8_t>(fields.spare.value_or(0));
  info.seat = static_cast<uint8_t>(fields.seat.value_or(0));
  info.aux = static_cast<uint8_t>(fields.aux.value_or(0));
  for (int i = 0; i < 4; ++i) info.value[i] = static_cast<int16_t>(fields.values[i].value_or(0));
  // count is added on top of the given value; e.g. value0 of 5 built with count 3 carries 8.
  info.value[0] = static_cast<int16_t>(info.value[0] + count);
  // Both session bytes stay 0 unless the fields give them.
  varlemo::Checked<uint8_t, 0, 1> session;
  if (fields.session) {
    session[0] = static_cast<uint8_t>((*fields.session)[0]);
    session[1] = static_cast<uint8_t>((*fields.session)[1]);
  }
  varlemo::Frame frame{};
  // The chat text comes from the payload, so the codec is given none and the session bytes
  // of a chat frame are written here.
  if (!varlemo::EncodeFrame(info, "", session, frame)) {
    frame[260] = session[0];
    frame[261] = session[1];
  }
  for (const Payload& p : fields.payloads)
    for (size_t k = 0; k < p.bytes.size() && p.offset + k < frame.size(); ++k)
      frame[p.offset + k] = p.bytes[k];
  return frame;
}

std::string Mismatch(const FrameFields& fields, const varlemo::Frame& f) {
  std::ostringstream out;
  auto check = [&](const char* name, const std::optional<int>& want, int got) {
    if (want && *want != got) out << " " << name << "=" << got << " (want " << *want << ")";
  };
  // Only fields the scenario gives are checked; each difference appends " name=got (want N)".
  check("cmd", fields.cmd, f[2] * 256 + f[3]);
  check("spare", fields.spare, f[5]);
  check("seat", fields.seat, f[6]);
  check("aux", fields.aux, f[7]);
  for (size_t i = 0; i < 4; ++i) {
    const std::string name = "value" + std::to_string(i);
    check(name.c_str(), fields.values[i], Word(f, 8 + 2 * i));
  }
  if (fields.session) {
    check("session0", (*fields.session)[0], f[260]);
    check("session1", (*fields.session)[1], f[261]);
  }
  for (const Payload& p : fields.payloads) {
    std::vector<uint8_t> want = p.bytes;
    // A text payload must also be followed by a zero byte in the frame.
    if (p.text) want.push_back(0);
    // n is how many wanted bytes fit before the frame ends, so a payload that runs past the end is
    // reported as a mismatch.
    const size_t n = std::min(want.size(), f.size() - std::min(p.offset, f.size()));
    if (n != want.size() ||
        !std::equal(want.begin(), want.end(), f.begin() + static_cast<long>(p.offset)))
      out << " bytes@" << p.offset << "=" << Hex(f.data() + p.offset, n) << " (want "
          << Hex(want.data(), want.size()) << ")";
  }
  return out.str();
}

std::string Describe(const varlemo::Frame& f) {
  std::ostringstream out;
  const int cmd = f[2] * 256 + f[3];
  out << "cmd=" << cmd;
  // The name is added only when CommandName knows the command.
  if (const std::string_view name = varlemo::CommandName(cmd); !name.empty()) out << " " << name;
  out << " seat=" << int{f[6]} << " aux=" << int{f[7]} << " values=" << Word(f, 8) << ","
      << Word(f, 10) << "," << Word(f, 12) << "," << Word(f, 14) << " session=" << int{f[260]}
      << "," << int{f[261]};
  // The payload shown runs from byte 16 to the first zero byte, stopping before the session bytes;
  // an empty one prints nothing.
  size_t end = 16;
  while (end < 260 && f[end] != 0) ++end;
  if (end > 16) out << " payload=" << Hex(f.data() + 16, end - 16);
  return out.str();
}

std::string Describe(const FrameFields& fields) {
  // Built with a count of 0, so value0 shows as given.
  return Describe(BuildFrame(fields));
}

}  // namespace stub
