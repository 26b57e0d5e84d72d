#pragma once

#include <array>
#include <vector>

#include "hand_mode/player_hand.h"
#include "hand_mode/server_frames.h"

namespace stub::hand {

// What a restore tells of a hand in play: the table state and every seat's tiles.
struct TableView {
  int dealer = 0;             // server seat
  std::array<int, 2> dice{};  // the first two dice of the hand start
  Tile wild = 0, flipped = 0;
  std::array<PlayerHand, 4> hands;
  std::array<int, 4> rivers{};  // discards lying in each seat's river (claimed ones not)
  int flowers = 0;              // flowers shown by all seats
};

// For whom the restore is: a player back after a dropped link, whose table still has the
// wall head and tail it had reached, or a watcher, whose table starts from the hand's first
// wall head with the tail two places behind it.
enum class RestoreFor { Reconnect, Watcher };

// The seat tiles of one seat as a report lists them: the red dragons and wild tiles laid
// aside and the meld tiles (a kong's four) as shown tiles (kind 0x20), then the concealed
// tiles (kind 0x10) in the client's sort order.
std::vector<std::array<uint8_t, 2>> SeatTilePairs(const PlayerHand& hand);

// The head figure: how many wall places the restore lays, one for every tile in a hand or
// meld, one for the flipped tile and one for every river tile, so that the client's wall
// head ends after them.
int HeadFigure(const TableView& view);

// The tail figure that moves the client's wall tail on by `shift` places: the client moves it
// by the figure + 1 when the figure is odd and by the figure - 3 when it is even.
int TailFigureFor(int shift);

// The tail figure of a restore, chosen so that the face-down wall the client lays holds as
// many places as the wall has tiles left: a watcher's tail moves on by 1 less the flowers
// shown (their replacements took wall tiles that lie nowhere); a reconnected player's by the
// head figure (its table has taken the same tiles from the wall already).
int TailFigure(const TableView& view, RestoreFor who);

// The table state (41) and the four seat tiles reports (40), in seat order.
std::vector<varlemo::Frame> RestoreFrames(const ServerFrames& frames, const TableView& view,
                                          RestoreFor who);

}  // namespace stub::hand
