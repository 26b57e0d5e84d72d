#pragma once

#include <string>

namespace varlemo {

class Client;

// What the game-over, player-left and server-notice commands share.

// Empties another player's place at the table (relative position 1..3): ready mark,
// avatar, nickname, coins and title, account name and what his information said. His seat
// bit, voice set and id stay.
void ClearPlayerSlot(Client& client, long pos);

// Shows the game-over notice with the text, on top of every window and centred on the
// table window. The notice loads first if it is not loaded, which marks the table closed.
void ShowExitNotice(Client& client, const std::string& text);

// Watching ends when a player goes: a message box, then the program ends.
[[noreturn]] void EndWatching(Client& client);

}  // namespace varlemo
