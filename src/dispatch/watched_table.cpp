#include "dispatch/watched_table.h"

#include <array>

#include "core/hand_animations.h"
#include "core/tile_geometry.h"
#include "dispatch/player_display.h"
#include "dispatch/profile_record.h"
#include "link/client.h"
#include "platform/int_math.h"
#include "protocol/server_messages.h"

namespace varlemo {
namespace {

// The relative positions a stored seat value takes as seen from the watched seat `own`. For
// seat bits this is the one RelPos; a seat value of 0 seen from 0 matches all three.
std::array<bool, 4> PlacesOf(int own, int s) {
  std::array<bool, 4> at{};
  at[3] = s == own * 2 || (s == 1 && own == 8);
  at[2] = s == own * 4 || own == s * 4;
  at[1] = own == s * 2 || (s == 8 && own == 1);
  return at;
}

void PlacePlayers(Client& client, const std::array<PlayerInfo, 4>& records,
                  const std::array<uint8_t, 4>& seats, long watched) {
  TableState& s = client.state;
  // The others are placed from the watched seat as its frame gives it: the compass takes a
  // seat of 0 for seat 1 and writes that back.
  const uint8_t own = seats[static_cast<size_t>(watched)];
  s.custom[0].seat = own;
  s.custom[0].userName = records[static_cast<size_t>(watched)].userName;
  ShowCompass(client);
  s.pinfo[0] = records[static_cast<size_t>(watched)];
  for (long j = 0; j <= 3; ++j) {
    const uint8_t seat = seats[static_cast<size_t>(j)];
    const std::array<bool, 4> at = PlacesOf(own, seat);
    for (long p = 3; p >= 1; --p) {
      if (!at[static_cast<size_t>(p)]) continue;
      s.custom[p].seat = seat;
      s.custom[p].userName = records[static_cast<size_t>(j)].userName;
      s.pinfo[p] = records[static_cast<size_t>(j)];
    }
  }
}

// The dealer's place, and the wall head and tail of the hand from the dealer and the dice.
void PlaceDealerAndWall(TableState& s) {
  for (long i = 0; i <= 3; ++i) {
    if (s.custom[i].seat != s.seating.DealerSeat) continue;
    s.custom[i].dealer = kTrue;
    const long d0 = s.seating.TableDice[0], d1 = s.seating.TableDice[1];
    const long column = 17 * ModKeepSign(i + 13 - d0, 4) + d0 + d1;
    s.hand.MJPOINT = ToInt16(ModKeepSign(2 * column, kTileImages));
    s.hand.MJFIRST = ToInt16(ModKeepSign(s.hand.MJPOINT + 142L, kTileImages));
    return;
  }
}

}  // namespace

void RebuildWatchedTable(Client& client) {
  TableState& s = client.state;
  std::array<PlayerInfo, 4> records{};
  std::array<uint8_t, 4> seats{};
  for (long k = 0; k <= 3; ++k) {
    const incoming::PlayerInfo kept = DecodePlayerInfo(s.seating.WatchInfoPackets.Row(k).Raw());
    TakeProfile(records[static_cast<size_t>(k)], ProfileOf(kept));
    seats[static_cast<size_t>(k)] = kept.seat;
  }
  for (long k = 0; k <= 3; ++k) {
    if (records[static_cast<size_t>(k)].playerId != s.pinfo[0].playerId) continue;
    PlacePlayers(client, records, seats, k);
    break;
  }
  PlaceDealerAndWall(s);
  for (long j = 0; j <= 3; ++j) ShowPlayerOnTable(client, j);
}

}  // namespace varlemo
