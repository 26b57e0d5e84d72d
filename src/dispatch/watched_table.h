#pragma once

namespace varlemo {

class Client;

// Rebuilds the watched table from the four player-information frames kept in
// WatchInfoPackets: the watched player (the record whose id is pinfo(0).playerId) takes
// the own place and the compass turns to that seat; the others take their places as seen
// from it. The dealer's place and the wall pointers follow from the table state's dealer and
// dice, and every place shows its player. Without the watched player among the frames, the
// seats and records already held are used.
void RebuildWatchedTable(Client& client);

}  // namespace varlemo
