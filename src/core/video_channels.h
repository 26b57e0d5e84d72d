#pragma once

#include <string>

namespace varlemo {

class TableCore;
struct TableState;

// Asks the relay for a player's video. The channel: the one that already carries the
// player's name, else the last free channel, else `start`; with `stopAtMatch` the first
// channel carrying the name ends the search, otherwise a later one that carries it too wins.
// Nothing is asked when that channel is above the channel count or already linked.
void AskForPlayerVideo(TableCore& client, const std::string& name, long start, bool stopAtMatch);

// The remote seat (1..3) whose player has this account name, by exact comparison; 0 when no
// remote seat holds it (an empty name never matches).
long RemoteSeatOf(const TableState& state, const std::string& name);

}  // namespace varlemo
