#pragma once

#include <optional>
#include <string>

#include "core/table_core.h"

namespace varlemo {

// The spoken call `tail` in the voice of the player at relative position v, or an empty
// name when there is no tail or the player's voice settings do not make a voice file name
// (they come from other players). Played through the one effect buffer, an empty name cuts
// the sound before it and is heard as nothing.
std::string SeatVoiceFile(const TableCore& client, long v, const std::optional<std::string>& tail);

}  // namespace varlemo
