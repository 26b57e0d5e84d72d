#pragma once

#include <string>

namespace varlemo {

class Client;
struct PlayerInfo;

// The player card Information: a player's public record beside the seat, opened by the pointer
// over the player's avatar or video view and closed by the pointer over the bare table.

// What the pointer is over when the card opens.
enum class CardAnchor { Avatar, VideoView };

// Load step: the value labels size themselves to their text.
void Information_Form_Load(Client& client);
// Opens the card of relative position `pos` beside what the pointer is over, unless a card is
// open already or nobody sits there. It shows the record as it is now and is not refreshed.
void ShowPlayerCard(Client& client, long pos, CardAnchor anchor);
// The nine values of the card, in its rows' order, as they are shown.
std::string CardValue(const PlayerInfo& player, long row);

// Connects the card's load step, the avatars and the remote video views.
void InstallPlayerCard(Client& client);

}  // namespace varlemo
