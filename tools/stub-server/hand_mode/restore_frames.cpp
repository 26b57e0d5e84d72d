/*
 * Builds the frames that restore a hand in play on a client: one table-state frame, then one
 * seat-tiles frame for each of the four seats. SeatTilePairs flattens a hand into kind/tile pairs,
 * HeadFigure adds up those pairs over all seats with the rivers and the flipped tile, and
 * TailFigure picks the figure the client turns into a tail shift. RestoreFrames works out head and
 * tail once and puts the same two figures in every seat frame.
 */
#include "hand_mode/restore_frames.h"

#include <algorithm>

namespace stub::hand {
namespace {

constexpr uint8_t kShown = 0x20;
constexpr uint8_t kConcealed = 0x10;
constexpr size_t kPairs = 24;

// Wraps any value, negative ones included, into 0..kWallSize-1, since % on a negative int gives a
// negative remainder.
int Mod(int v) {
  return ((v % kWallSize) + kWallSize) % kWallSize;
}

}  // namespace

std::vector<std::array<uint8_t, 2>> SeatTilePairs(const PlayerHand& hand) {
  std::vector<std::array<uint8_t, 2>> pairs;
  for (Tile t : hand.laidAside) pairs.push_back({kShown, t});
  for (const Meld& m : hand.melds) {
    for (Tile t : m.tiles) pairs.push_back({kShown, t});
    // A Meld holds three tiles, so every kind of kong pushes its tile once more to show four.
    if (m.kind == MeldKind::MingGang || m.kind == MeldKind::AnGang || m.kind == MeldKind::AddedGang)
      pairs.push_back({kShown, m.tiles[2]});
  }
  std::vector<Tile> concealed = hand.concealed;
  std::sort(concealed.begin(), concealed.end(),
            [](Tile a, Tile b) { return SortKey(a) < SortKey(b); });
  for (Tile t : concealed) pairs.push_back({kConcealed, t});
  // Anything past 24 pairs is dropped, and HeadFigure counts only what is kept.
  if (pairs.size() > kPairs) pairs.resize(kPairs);
  return pairs;
}

int HeadFigure(const TableView& view) {
  int laid = 1;  // the flipped tile
  for (size_t seat = 0; seat < 4; ++seat)
    laid += static_cast<int>(SeatTilePairs(view.hands[seat]).size()) + view.rivers[seat];
  return laid;
}

int TailFigureFor(int shift) {
  // Inverts the client's rule; 144 is even, so Mod keeps parity. Shift 10: 9 is odd, figure 9,
  // client moves 10. Shift 7: 6 is even, figure 10, client moves 10 - 3 = 7. Shift 1 (a watcher,
  // no flowers): 0 is even, figure 4, moves 1. Shift -2: 141 is odd, client moves 142, which is -2
  // on the wall.
  const int odd = Mod(shift - 1);
  return odd % 2 == 1 ? odd : Mod(shift + 3);
}

int TailFigure(const TableView& view, RestoreFor who) {
  return TailFigureFor(who == RestoreFor::Watcher ? 1 - view.flowers : HeadFigure(view));
}

std::vector<varlemo::Frame> RestoreFrames(const ServerFrames& frames, const TableView& view,
                                          RestoreFor who) {
  const int head = HeadFigure(view), tail = TailFigure(view, who);
  // The dealer and each seat go on the wire as one-hot bits, seat 2 as 4.
  std::vector<varlemo::Frame> out{frames.TableState(
      static_cast<uint8_t>(1 << view.dealer), view.dice[0], view.dice[1], view.wild, view.flipped)};
  for (size_t seat = 0; seat < 4; ++seat)
    out.push_back(frames.SeatTiles(static_cast<uint8_t>(1 << seat), view.rivers[seat], head, tail,
                                   SeatTilePairs(view.hands[seat])));
  return out;
}

}  // namespace stub::hand
