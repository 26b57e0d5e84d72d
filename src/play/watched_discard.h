#pragma once

#include <cstdint>

#include "link/client.h"

namespace varlemo {

// The watching twin of ShowDiscard: a discard on a watched table goes straight into the
// discarder's river. The seat's last concealed image becomes the tile, spoken in the
// discarder's voice; once the table has been restored it is first shown enlarged in the
// middle of the table for a second (the window blocks meanwhile). The river place moves on
// (rows of eight), the seat holds one tile less, and the last discard is recorded so that a
// claim can take it back. `lastDiscardImage`, the image of the discard before, is not
// needed. A failure before anything is shown brings the lobby back and ends the program;
// a later step that fails is skipped.
void ShowDiscardWatched(Client& client, uint8_t seat, int16_t tile, int16_t lastDiscardImage);

}  // namespace varlemo
