#pragma once

namespace varlemo {

class TableCore;

// Second half of the start-up layout: compass, countdown, claim buttons, the tile images,
// flower slots and dice store, status lines, chat box, banner, and the local camera.
// Runs once, after InitTableLayout.
void InitTablePanels(TableCore& client);
// The same in two parts: everything but the local camera, then the camera.
void LayOutTablePanels(TableCore& client);
void StartTableCamera(TableCore& client);

}  // namespace varlemo
