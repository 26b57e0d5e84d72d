#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/client_error.h"
#include "protocol/frame_layout.h"

namespace varlemo {

// A ring of bytes with its read and write indexes. It holds at most Size - 1 bytes, so a full
// ring never looks empty. Each index has one writer: whoever pushes moves `write`, whoever
// takes moves `read`.
template <int32_t Size>
struct BasicByteRing {
  Checked<uint8_t, 0, Size - 1> bytes;
  int32_t read = 0;
  int32_t write = 0;

  // Bytes waiting to be taken.
  int32_t Waiting() const { return (write - read + Size) % Size; }
  // Bytes that can still be pushed.
  int32_t Room() const { return Size - 1 - Waiting(); }
  bool HasFrame() const { return Waiting() >= PacketSize; }
  void Clear() { read = write = 0; }

  // Appends bytes. More than the room throws ClientError and changes nothing.
  void Push(std::span<const uint8_t> data) {
    if (static_cast<int64_t>(data.size()) > Room()) throw ClientError("byte ring full");
    // At most two copies: up to the end of the ring, then from its start.
    const auto at = static_cast<size_t>(Index(write));
    const size_t first = std::min(data.size(), static_cast<size_t>(Size) - at);
    std::copy_n(data.begin(), first, bytes.Raw().begin() + at);
    std::copy(data.begin() + first, data.end(), bytes.Raw().begin());
    write = static_cast<int32_t>((at + data.size()) % Size);
  }
  void Push(uint8_t byte) { Push(std::span<const uint8_t>(&byte, 1)); }

  // The byte `offset` places after the read index.
  uint8_t Peek(int32_t offset) const { return bytes[(read + offset) % Size]; }
  // The frame that starts at the read index; it stays on the ring.
  Frame PeekFrame() const {
    Frame frame;
    const auto at = static_cast<size_t>(Index(read));
    const size_t first = std::min(frame.size(), static_cast<size_t>(Size) - at);
    std::copy_n(bytes.Raw().begin() + at, first, frame.begin());
    std::copy_n(bytes.Raw().begin(), frame.size() - first, frame.begin() + first);
    return frame;
  }
  // An index as it may be used; one out of range raises the client's index error.
  static int32_t Index(int32_t i) {
    if (i < 0 || i >= Size) ThrowIndexError("ring", i, 0, Size - 1);
    return i;
  }
  // Takes bytes off the ring unread.
  void Drop(int32_t count) { read = (read + count) % Size; }
  void DropFrame() { Drop(PacketSize); }
  // Forgets the bytes of a frame that is still arriving; the whole frames before it stay.
  void DropPartialFrame() { write = (write - Waiting() % PacketSize + Size) % Size; }

  // Drops every whole frame. The stream has no frame marks, so the bytes of a frame that is
  // still arriving are kept, moved to the start of the ring, where the rest of the frame
  // will follow them.
  void DropWholeFrames() {
    const int32_t partial = Waiting() % PacketSize;
    Drop(Waiting() - partial);
    Checked<uint8_t, 0, PacketSize - 1> kept;
    for (int32_t k = 0; k < partial; ++k) kept[k] = Peek(k);
    for (int32_t k = 0; k < partial; ++k) bytes[k] = kept[k];
    read = 0;
    write = partial;
  }
};

// The send and receive rings of the game link: 128 frames.
constexpr int32_t RingSize = 34816;
using ByteRing = BasicByteRing<RingSize>;

}  // namespace varlemo
