#pragma once

#include <cstdint>

namespace varlemo {

class Control;
class TableCore;

// What the chi and kong choices show while the player picks one of several options.

// Size of an option thumbnail: 0.8 of the own tile size in TileWidth(0) and TileHeight(0).
constexpr double kThumbnailScale = 0.8;

// Gives a thumbnail the standing own picture of a tile; a picture that cannot be loaded
// leaves the old one.
void ShowThumbnailTile(TableCore& client, Control& thumbnail, int16_t tile);
// Sizes a thumbnail and shows it, enabled and in front, in a grid that stands on the chi
// button's top at the Left of the button `base`: column col one thumbnail width to the right,
// row row 0.8 of a thumbnail's height higher per row, so that the rows overlap.
void ShowThumbnail(TableCore& client, Control& thumbnail, const Control& base, long col, long row);
// Starts the choice countdown: half the turn time, shown in green.
void StartChoiceCountdown(TableCore& client);

}  // namespace varlemo
