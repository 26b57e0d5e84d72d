#pragma once

namespace varlemo {

class TableCore;

// First half of the start-up layout: wild-tile panel, avatars, command buttons, player
// labels, ready marks and the video frames, toolbars and views. Runs once, with the scale
// set and the picture tables filled.
void InitTableLayout(TableCore& client);

// Places the name, coin and title labels of the four seats and the room strip.
void PlacePlayerLabels(TableCore& client);

}  // namespace varlemo
