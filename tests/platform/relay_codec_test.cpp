/*
 * Tests the relay codec: EncodeRelayMessage turns a message into a four-byte big-endian length and
 * a body, and RelayReader takes appended bytes and gives back whole messages. Every kind of
 * message must survive the trip however the stream is cut, the largest frame must just fit, and
 * malformed bodies or fields out of limits are refused with Bad by the reader and ClientError by
 * the encoder. Once the reader gives Bad, the stream is not read further.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/client_error.h"
#include "platform/relay_codec.h"

namespace varlemo {
namespace {

using Bytes = std::vector<uint8_t>;

// The arguments come in a different order from the message's fields: name comes before state here.
RelayMessage Msg(RelayType type, uint8_t channel = 0, std::string name = {}, uint8_t state = 0,
                 int16_t mode = 0, Bytes payload = {}) {
  return {type, channel, state, std::move(name), mode, std::move(payload)};
}

// Feeds the bytes in pieces of the given size and collects every message.
std::vector<RelayMessage> ReadAll(const Bytes& bytes, size_t piece, RelayReader::Result* last) {
  // One reader for the whole stream, so a message split across pieces is put back together.
  RelayReader reader;
  std::vector<RelayMessage> out;
  RelayMessage m;
  std::string error;
  *last = RelayReader::Result::NeedMore;
  for (size_t at = 0; at < bytes.size(); at += piece) {
    reader.Append(bytes.data() + at, std::min(piece, bytes.size() - at));
    while ((*last = reader.Next(m, &error)) == RelayReader::Result::Message) out.push_back(m);
    // After Bad nothing more is appended; last stays Bad.
    if (*last == RelayReader::Result::Bad) break;
  }
  return out;
}

// A body with its length prefix, exactly as given (so it may be malformed).
Bytes Framed(const Bytes& body) {
  // The prefix is the body's real length, high byte first, whatever the body holds.
  const size_t n = body.size();
  Bytes out = {static_cast<uint8_t>(n >> 24), static_cast<uint8_t>(n >> 16),
               static_cast<uint8_t>(n >> 8), static_cast<uint8_t>(n)};
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

TEST(RelayCodec, EveryMessageComesBackAsItWentInWhateverTheReadsCutIt) {
  const std::string longest(64, 'x');
  // Values at the limits: a 64-byte name, a non-ASCII name, an empty frame, a frame longer than
  // 65535, 1024 bytes of info and the largest positive mode.
  const std::vector<RelayMessage> messages = {
      Msg(RelayType::Login, 0, "alice"),
      Msg(RelayType::Login, 0, "张三"),
      Msg(RelayType::Logout),
      Msg(RelayType::Request, 3, longest),
      Msg(RelayType::Close, 1),
      Msg(RelayType::Info, 2, {}, 0, 0, Bytes{'3', '2', '0', 'x'}),
      Msg(RelayType::Mode, 1, {}, 0, -2),
      Msg(RelayType::Frame, 2),  // an empty frame
      Msg(RelayType::Frame, 3, {}, 0, 0, Bytes(70000, 0xAB)),
      Msg(RelayType::State, 0, {}, 2),
      Msg(RelayType::State, 0, {}, 0),
      Msg(RelayType::Channel, 1, "bob", 15),
      Msg(RelayType::Channel, 2, "bob", 14),
      Msg(RelayType::Channel, 3, "", 0),
      Msg(RelayType::PeerInfo, 1, {}, 0, 0, Bytes(1024, 'i')),
      Msg(RelayType::PeerMode, 2, {}, 0, 32767),
      Msg(RelayType::PeerFrame, 3, {}, 0, 0, Bytes{1, 2, 3}),
  };
  Bytes stream;
  for (const RelayMessage& m : messages) {
    const Bytes one = EncodeRelayMessage(m);
    stream.insert(stream.end(), one.begin(), one.end());
  }
  // One byte at a time, an odd size, a larger buffer and the whole stream at once.
  for (size_t piece : {size_t{1}, size_t{7}, size_t{4096}, stream.size()}) {
    RelayReader::Result last;
    EXPECT_EQ(ReadAll(stream, piece, &last), messages) << piece;
    // The stream ends on a message boundary, so the reader is left waiting for more.
    EXPECT_EQ(last, RelayReader::Result::NeedMore);
  }
  // The layout: length, type, channel, name length, name.
  EXPECT_EQ(EncodeRelayMessage(Msg(RelayType::Request, 2, "bob")),
            (Bytes{0, 0, 0, 6, 3, 2, 3, 'b', 'o', 'b'}));
  // The mode -2 goes out as the two bytes 0xFF 0xFE, high byte first; the length 4 counts type,
  // channel and the two mode bytes.
  EXPECT_EQ(EncodeRelayMessage(Msg(RelayType::Mode, 1, {}, 0, -2)),
            (Bytes{0, 0, 0, 4, 6, 1, 0xFF, 0xFE}));
}

TEST(RelayCodec, TheLargestFrameFitsAndOneByteMoreDoesNot) {
  const RelayMessage biggest = Msg(RelayType::Frame, 1, {}, 0, 0, Bytes(kMaxRelayFrame, 7));
  const Bytes bytes = EncodeRelayMessage(biggest);
  // The largest frame fills the largest message exactly, so one payload byte more exceeds it.
  EXPECT_EQ(bytes.size(), kRelayLengthBytes + kMaxRelayMessage);
  RelayReader::Result last;
  EXPECT_EQ(ReadAll(bytes, 65536, &last), std::vector<RelayMessage>{biggest});
  // The encoder refuses an oversized frame instead of writing it.
  EXPECT_THROW(EncodeRelayMessage(Msg(RelayType::Frame, 1, {}, 0, 0, Bytes(kMaxRelayFrame + 1))),
               ClientError);
}

TEST(RelayCodec, MalformedInputIsRefused) {
  const Bytes name65(65, 'n');
  struct Case {
    const char* what;
    Bytes stream;
  };
  // A body of type byte 1, a name length of 65 and 65 name bytes, one byte over the 64 allowed.
  Bytes login65 = {1, 65};
  login65.insert(login65.end(), name65.begin(), name65.end());
  // Each body is well framed but breaks one rule in its fields, or the length itself is refused.
  const std::vector<Case> cases = {
      {"length 0", {0, 0, 0, 0}},
      {"over 1 MiB, seen from the prefix alone", {0, 0x10, 0, 1}},
      {"length 0xFFFFFFFF", {0xFF, 0xFF, 0xFF, 0xFF}},
      {"unknown type 0", Framed({0})},
      {"unknown type 8", Framed({8, 1})},
      {"unknown type 128", Framed({128})},
      {"unknown type 134", Framed({134, 1})},
      {"65-byte name", Framed(login65)},
      {"channel 0", Framed({4, 0})},
      {"channel 4", Framed({7, 4, 1, 2})},
      {"channel 4 from the relay", Framed({130, 4, 15, 1, 'a'})},
      {"truncated name", Framed({3, 1, 5, 'b', 'o', 'b'})},
      {"missing name", Framed({1})},
      {"truncated mode", Framed({6, 1, 0})},
      {"missing channel", Framed({5})},
      {"bytes after the fields", Framed({2, 0})},
      {"name not UTF-8", Framed({1, 2, 0xC3, 0x28})},
      {"overlong UTF-8", Framed({1, 2, 0xC0, 0xAF})},
      {"a line break in a name", Framed({3, 1, 3, 'a', '\n', 'b'})},
      {"login state 1", Framed({129, 1})},
      {"channel state 7", Framed({130, 1, 7, 1, 'a'})},
      {"linked without a name", Framed({130, 1, 15, 0})},
      {"info over 1 KiB", Framed([] {
         // Type and channel followed by 1025 bytes of info, one over the 1024 that are read above.
         Bytes b = {5, 1};
         b.resize(2 + 1025, 'i');
         return b;
       }())},
  };
  for (const Case& c : cases) {
    RelayReader::Result last;
    // Fed one byte at a time, so each refusal comes as soon as the bad byte arrives and nothing
    // before it counts as a message.
    EXPECT_TRUE(ReadAll(c.stream, 1, &last).empty()) << c.what;
    EXPECT_EQ(last, RelayReader::Result::Bad) << c.what;
  }
  // A bad message after a good one: the good one is read, then the stream is done for.
  Bytes stream = EncodeRelayMessage(Msg(RelayType::Logout));
  // A length of zero is refused, as the first case shows.
  const Bytes bad = {0, 0, 0, 0};
  stream.insert(stream.end(), bad.begin(), bad.end());
  RelayReader::Result last;
  EXPECT_EQ(ReadAll(stream, stream.size(), &last).size(), 1u);
  EXPECT_EQ(last, RelayReader::Result::Bad);
}

TEST(RelayCodec, TheEncoderRefusesFieldsOutsideTheLimits) {
  // The encoder keeps the reader's limits: 65 bytes of name is one too many.
  EXPECT_THROW(EncodeRelayMessage(Msg(RelayType::Login, 0, std::string(65, 'n'))), ClientError);
  // 0xC3 starts a two-byte UTF-8 sequence, but '(' is not a continuation byte.
  EXPECT_THROW(EncodeRelayMessage(Msg(RelayType::Login, 0, "\xC3(")), ClientError);
  // Channels 0 and 4 are outside the range the reader accepts.
  EXPECT_THROW(EncodeRelayMessage(Msg(RelayType::Close, 0)), ClientError);
  EXPECT_THROW(EncodeRelayMessage(Msg(RelayType::Close, 4)), ClientError);
  EXPECT_THROW(EncodeRelayMessage(Msg(RelayType::Info, 1, {}, 0, 0, Bytes(1025))), ClientError);
}

}  // namespace
}  // namespace varlemo
