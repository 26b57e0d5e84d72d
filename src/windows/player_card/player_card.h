#pragma once

#include <string>

#include "windows/player_card/player_card_controls.h"

namespace varlemo {

class TableCore;
struct PlayerInfo;

// The player card Information: a player's public record beside the seat, opened by the pointer
// over the player's avatar or video view and closed by the pointer over the bare table.

// What the pointer is over when the card opens.
enum class CardAnchor { Avatar, VideoView };

// Load step: the value labels size themselves to their text.
void Information_Form_Load(TableCore& core, PlayerCardWindow& card);
// Opens the card of relative position `pos` beside what the pointer is over, unless a card is
// open already or nobody sits there. It shows the record as it is now and is not refreshed.
void ShowPlayerCard(TableCore& core, PlayerCardWindow& card, long pos, CardAnchor anchor);
// Hides the card when it shows.
void ClosePlayerCard(PlayerCardWindow& card);
// The nine values of the card, in its rows' order, as they are shown.
std::string CardValue(const PlayerInfo& player, long row);

// Connects the card's load step, the avatars and the remote video views.
void InstallPlayerCard(TableCore& core, PlayerCardWindow& card);

}  // namespace varlemo
