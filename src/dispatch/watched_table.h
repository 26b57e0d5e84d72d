#pragma once

namespace varlemo {

class Client;

// Rebuilds the watched table from the four player-information frames kept in
// WatchInfoPackets, around the watched player. Not built yet: nothing changes.
void RebuildWatchedTable(Client& client);

}  // namespace varlemo
