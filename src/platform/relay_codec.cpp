/*
 * Encodes and decodes relay messages. Each message is a big-endian length prefix followed by a
 * body: a type byte, a channel byte for some types, then type-specific fields. EncodeRelayMessage
 * throws ClientError on an unknown type, a channel out of range, a bad name or an oversize
 * payload. DecodeRelayMessage checks one body and writes why it failed to error. RelayReader
 * gathers stream bytes through Append and hands out whole messages one at a time through Next,
 * stopping for good at the first malformed one.
 */
#include "platform/relay_codec.h"

#include "platform/client_error.h"

namespace varlemo {
namespace {

// An account name: strict UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF)
// without control characters, so that a name printed in a log line stays one line.
bool IsNameText(const uint8_t* p, size_t n) {
  size_t i = 0;
  while (i < n) {
    const uint8_t c = p[i];
    size_t extra = 0;
    uint32_t min = 0, cp = 0;
    if (c < 0x20 || c == 0x7F) return false;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      extra = 1, min = 0x80, cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
      extra = 2, min = 0x800, cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
      extra = 3, min = 0x10000, cp = c & 0x07;
    } else {
      return false;
    }
    // The lead byte and all its continuation bytes must lie within n. With a three-byte lead at i
    // == n - 2, only two bytes remain, so the name is refused.
    if (n - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // min rejects overlong forms: C0 80 decodes to 0, which is below min 0x80. The other tests
    // drop surrogates and the values past U+10FFFF that leads F4 to F7 can make.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    i += extra + 1;
  }
  return true;
}

// Only these types carry a channel byte right after the type byte; Login, Logout and State carry
// none.
bool HasChannel(RelayType t) {
  switch (t) {
    case RelayType::Request:
    case RelayType::Close:
    case RelayType::Info:
    case RelayType::Mode:
    case RelayType::Frame:
    case RelayType::Channel:
    case RelayType::PeerInfo:
    case RelayType::PeerMode:
    case RelayType::PeerFrame:
      return true;
    default:
      return false;
  }
}

// The raw type byte is accepted in two ranges, 1 to 7 and 129 to 133; any other byte is an unknown
// message.
bool IsKnown(uint8_t t) {
  return (t >= 1 && t <= 7) || (t >= 129 && t <= 133);
}

const char* TypeName(RelayType t) {
  switch (t) {
    case RelayType::Login:
      return "Login";
    case RelayType::Logout:
      return "Logout";
    case RelayType::Request:
      return "Request";
    case RelayType::Close:
      return "Close";
    case RelayType::Info:
      return "Info";
    case RelayType::Mode:
      return "Mode";
    case RelayType::Frame:
      return "Frame";
    case RelayType::State:
      return "State";
    case RelayType::Channel:
      return "Channel";
    case RelayType::PeerInfo:
      return "PeerInfo";
    case RelayType::PeerMode:
      return "PeerMode";
    case RelayType::PeerFrame:
      return "PeerFrame";
  }
  return "?";
}

// Reads fields from a message body, never past its end.
class FieldReader {
 public:
  FieldReader(const uint8_t* p, size_t n) : p_(p), n_(n) {}
  bool Byte(uint8_t& out) {
    if (pos_ >= n_) return false;
    out = p_[pos_++];
    return true;
  }
  // Reads a one-byte length, then that many bytes. The length is held to kMaxRelayName before the
  // remaining bytes are checked, and the text must pass IsNameText. Unlike Byte and Int16, this
  // writes its own error wording.
  bool Name(std::string& out, std::string* error) {
    uint8_t length = 0;
    if (!Byte(length)) return Fail(error, "truncated name");
    if (length > kMaxRelayName) return Fail(error, "name longer than 64 bytes");
    if (n_ - pos_ < length) return Fail(error, "truncated name");
    if (!IsNameText(p_ + pos_, length)) return Fail(error, "name is not UTF-8 text");
    out.assign(reinterpret_cast<const char*>(p_ + pos_), length);
    pos_ += length;
    return true;
  }
  bool Int16(int16_t& out) {
    // Big-endian two's complement: the bytes FF FE give -2.
    if (n_ - pos_ < 2) return false;
    out = static_cast<int16_t>(static_cast<uint16_t>((p_[pos_] << 8) | p_[pos_ + 1]));
    pos_ += 2;
    return true;
  }
  void Rest(std::vector<uint8_t>& out) {
    out.assign(p_ + pos_, p_ + n_);
    pos_ = n_;
  }
  bool AtEnd() const { return pos_ == n_; }
  size_t Left() const { return n_ - pos_; }

  static bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
  }

 private:
  const uint8_t* p_;
  size_t n_;
  size_t pos_ = 0;
};

// Writes the same one-byte length and bytes that FieldReader::Name reads. It throws ClientError on
// the lengths and texts Name would refuse, so an encoded name passes Name's checks.
void PutName(std::vector<uint8_t>& out, const std::string& name) {
  if (name.size() > kMaxRelayName) throw ClientError("relay name longer than 64 bytes");
  if (!IsNameText(reinterpret_cast<const uint8_t*>(name.data()), name.size()))
    throw ClientError("relay name is not UTF-8 text");
  out.push_back(static_cast<uint8_t>(name.size()));
  out.insert(out.end(), name.begin(), name.end());
}

}  // namespace

// Builds one log line: the type name, the channel for channel types, then the type's fields, with
// payloads shown only by size. A Mode on channel 2 with mode -1 gives "Mode 2 -1".
std::string Describe(const RelayMessage& m) {
  std::string text = TypeName(m.type);
  if (HasChannel(m.type)) text += " " + std::to_string(m.channel);
  switch (m.type) {
    case RelayType::Login:
    case RelayType::Request:
      text += " " + m.name;
      break;
    case RelayType::State:
      text += " " + std::to_string(m.state);
      break;
    case RelayType::Channel:
      text += " " + std::to_string(m.state) + (m.name.empty() ? "" : " " + m.name);
      break;
    case RelayType::Mode:
    case RelayType::PeerMode:
      text += " " + std::to_string(m.mode);
      break;
    case RelayType::Info:
    case RelayType::Frame:
    case RelayType::PeerInfo:
    case RelayType::PeerFrame:
      text += " (" + std::to_string(m.payload.size()) + " bytes)";
      break;
    default:
      break;
  }
  return text;
}

std::vector<uint8_t> EncodeRelayMessage(const RelayMessage& m) {
  // Reserves kRelayLengthBytes zero bytes for the length, which is filled in once the body size is
  // known.
  std::vector<uint8_t> out(kRelayLengthBytes, 0);
  out.push_back(static_cast<uint8_t>(m.type));
  if (!IsKnown(static_cast<uint8_t>(m.type))) throw ClientError("unknown relay message type");
  // Channels run from 1 to kRelayChannels, and 0 is refused just as the decoder refuses it.
  if (HasChannel(m.type)) {
    if (m.channel < 1 || m.channel > kRelayChannels)
      throw ClientError("relay channel " + std::to_string(m.channel) + " outside 1..3");
    out.push_back(m.channel);
  }
  switch (m.type) {
    case RelayType::Login:
    case RelayType::Request:
      PutName(out, m.name);
      break;
    case RelayType::State:
      out.push_back(m.state);
      break;
    case RelayType::Channel:
      out.push_back(m.state);
      PutName(out, m.name);
      break;
    case RelayType::Mode:
    case RelayType::PeerMode:
      // Written big-endian: mode -2 becomes FF FE, which FieldReader::Int16 reads back as -2.
      out.push_back(static_cast<uint8_t>(static_cast<uint16_t>(m.mode) >> 8));
      out.push_back(static_cast<uint8_t>(m.mode & 0xFF));
      break;
    case RelayType::Info:
    case RelayType::PeerInfo:
      if (m.payload.size() > kMaxRelayInfo) throw ClientError("relay info longer than 1 KiB");
      out.insert(out.end(), m.payload.begin(), m.payload.end());
      break;
    case RelayType::Frame:
    case RelayType::PeerFrame:
      if (m.payload.size() > kMaxRelayFrame) throw ClientError("relay frame over 1 MiB");
      out.insert(out.end(), m.payload.begin(), m.payload.end());
      break;
    default:
      break;
  }
  // The length counts only the body, from the type byte on, and is written most significant byte
  // first. A Logout body is the type byte alone, giving a length of 1.
  const size_t length = out.size() - kRelayLengthBytes;
  for (size_t i = 0; i < kRelayLengthBytes; ++i)
    out[i] = static_cast<uint8_t>(length >> (8 * (kRelayLengthBytes - 1 - i)));
  return out;
}

std::optional<RelayMessage> DecodeRelayMessage(const uint8_t* body, size_t size,
                                               std::string* error) {
  auto fail = [&](const char* why) -> std::optional<RelayMessage> {
    if (error) *error = why;
    return std::nullopt;
  };
  // Checked before any field is read: a size of 0 has no type byte, and the whole body is bounded
  // by kMaxRelayMessage.
  if (size == 0) return fail("empty message");
  if (size > kMaxRelayMessage) return fail("message over 1 MiB");
  if (!IsKnown(body[0])) return fail("unknown message type");
  RelayMessage m;
  m.type = static_cast<RelayType>(body[0]);
  FieldReader in(body + 1, size - 1);
  if (HasChannel(m.type)) {
    if (!in.Byte(m.channel)) return fail("truncated channel");
    if (m.channel < 1 || m.channel > kRelayChannels) return fail("channel outside 1..3");
  }
  switch (m.type) {
    case RelayType::Login:
    case RelayType::Request:
      if (!in.Name(m.name, error)) return std::nullopt;
      break;
    case RelayType::State:
      if (!in.Byte(m.state)) return fail("truncated state");
      if (m.state != kRelayStateRefused && m.state != kRelayStateLoggedIn)
        return fail("unknown login state");
      break;
    case RelayType::Channel:
      if (!in.Byte(m.state)) return fail("truncated state");
      if (m.state != kRelayChannelFree && m.state != kRelayChannelSlow &&
          m.state != kRelayChannelLinked)
        return fail("unknown channel state");
      if (!in.Name(m.name, error)) return std::nullopt;
      // A Channel message may carry an empty name only in the free state; the slow and linked
      // states must carry one.
      if (m.state != kRelayChannelFree && m.name.empty()) return fail("linked without a name");
      break;
    case RelayType::Mode:
    case RelayType::PeerMode:
      if (!in.Int16(m.mode)) return fail("truncated mode");
      break;
    case RelayType::Info:
    case RelayType::PeerInfo:
      // Info is held to kMaxRelayInfo here; a Frame is bounded only by the message limit checked
      // above.
      if (in.Left() > kMaxRelayInfo) return fail("info longer than 1 KiB");
      in.Rest(m.payload);
      break;
    case RelayType::Frame:
    case RelayType::PeerFrame:
      in.Rest(m.payload);
      break;
    default:
      break;
  }
  // Every type must use the body exactly, so a State with two state bytes or a Close with a
  // trailing byte is refused. Info and Frame take the rest of the body, so they always end here.
  if (!in.AtEnd()) return fail("bytes after the fields");
  return m;
}

void RelayReader::Append(const uint8_t* data, size_t size) {
  // Once every held byte has been consumed, the buffer is emptied before appending, so consumed
  // bytes are not carried along.
  if (start_ > 0 && start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  }
  buffer_.insert(buffer_.end(), data, data + size);
}

// Returns at most one message per call, so a caller loops until NeedMore. bad_ makes a bad length
// or body final: every later call returns Bad without looking at the buffer.
RelayReader::Result RelayReader::Next(RelayMessage& message, std::string* error) {
  if (bad_) return Result::Bad;
  const size_t held = buffer_.size() - start_;
  if (held < kRelayLengthBytes) return Result::NeedMore;
  const uint8_t* p = buffer_.data() + start_;
  // Four bytes, big-endian: 00 00 01 02 announces a body of 258 bytes.
  const size_t length = (size_t{p[0]} << 24) | (size_t{p[1]} << 16) | (size_t{p[2]} << 8) | p[3];
  if (length == 0 || length > kMaxRelayMessage) {
    bad_ = true;
    if (error) *error = length == 0 ? "message of length 0" : "message over 1 MiB";
    return Result::Bad;
  }
  // The length is checked before the body arrives, so a bad prefix is refused without waiting for
  // the bytes it claims.
  if (held - kRelayLengthBytes < length) return Result::NeedMore;
  std::optional<RelayMessage> decoded = DecodeRelayMessage(p + kRelayLengthBytes, length, error);
  if (!decoded) {
    bad_ = true;
    return Result::Bad;
  }
  message = std::move(*decoded);
  start_ += kRelayLengthBytes + length;
  // Consumed bytes are dropped when nothing is left, or once more than kMaxRelayMessage of them
  // lie before start_. This spreads the cost of erasing over many messages and bounds the dead
  // prefix.
  if (start_ == buffer_.size()) {
    buffer_.clear();
    start_ = 0;
  } else if (start_ > kMaxRelayMessage) {
    buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
  return Result::Message;
}

}  // namespace varlemo
