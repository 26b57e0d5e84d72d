#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/table_scale.h"
#include "core/tiles.h"
#include "play_table.h"

namespace varlemo::testing {

// A table at the start of a hand, the own seat holding server seat 2 (bit 4), with helpers
// to deal the own concealed row and to read the frames the client queued.
struct OwnClaimTable : PlayTable {
  static constexpr uint8_t kOwnSeatBit = 4;
  static constexpr uint8_t kSession[2] = {0x5A, 0x03};

  explicit OwnClaimTable(float scale = 1.0f) : PlayTable(scale, 2) {
    client->link.SessionBytes[0] = kSession[0];
    client->link.SessionBytes[1] = kSession[1];
  }

  SeatHand& Own() { return Seat(0); }

  // The image the fixture gives the tile dealt into slot s.
  static int16_t ImageOfSlot(long s) { return static_cast<int16_t>(40 + s); }

  // Deals the tiles into the own concealed slots from handStart on, each standing face up at
  // handX + slot x the standing width.
  void DealOwn(const std::vector<int16_t>& tiles, int16_t handStart = 4) {
    TableState& s = state();
    SeatHand& own = Own();
    own.handStart = handStart;
    own.handCount = static_cast<int16_t>(tiles.size());
    const double width = StoredX(s, 48), height = StoredY(s, 78);
    long slot = handStart;
    for (int16_t tile : tiles) {
      const int16_t image = ImageOfSlot(slot);
      own.mj[slot] = MjCard{TypHand, tile, image};
      ShowTilePicture(*client, image, TileFaceOf(tile, 4));
      Tile(image).Move(own.handX + slot * width, own.handY, width, height);
      ++slot;
    }
  }

  // The concealed tiles in slot order.
  std::vector<int16_t> OwnRow() {
    std::vector<int16_t> row;
    for (long i = Own().handStart; i < Own().handStart + Own().handCount; ++i)
      row.push_back(Own().mj[i].value);
    return row;
  }

  // Puts a discard on offer, as the discard display leaves it.
  void Offer(int16_t tile, int16_t image = 130) {
    state().hand.LastDiscardTile = tile;
    state().hand.LastDiscardImage = image;
    ShowTilePicture(*client, image, TileFaceOf(tile, 0));
  }

  int FramesQueued() { return client->link.SendRing.Waiting() / PacketSize; }
  // The frame queued last.
  Frame LastFrame() {
    const ByteRing& ring = client->link.SendRing;
    Frame f{};
    const int32_t start = ring.Waiting() - PacketSize;
    for (int k = 0; k < PacketSize; ++k) f[static_cast<size_t>(k)] = ring.Peek(start + k);
    return f;
  }
  // Where the last frame differs from a claim from the own seat with bytes 8..15 as given and
  // zeros elsewhere; empty when it does not.
  std::string ClaimFrameDiff(const std::vector<uint8_t>& values) {
    Frame want{};
    want[3] = 7;
    want[6] = kOwnSeatBit;
    size_t at = 8;
    for (uint8_t b : values) want[at++] = b;
    want[260] = kSession[0];
    want[261] = kSession[1];
    const Frame got = LastFrame();
    for (size_t k = 0; k < got.size(); ++k)
      if (got[k] != want[k])
        return "byte " + std::to_string(k) + " is " + std::to_string(got[k]) + ", want " +
               std::to_string(want[k]);
    return "";
  }
};

// The picture resource of a tile face.
inline int FaceResource(long face) {
  return static_cast<int>(201 + face);
}

}  // namespace varlemo::testing
