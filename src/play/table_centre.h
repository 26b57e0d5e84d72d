#pragma once

#include "core/table_core.h"

namespace varlemo {

// Lays a tile picture in the middle of the table at the given size: it is centred by the size
// it has before the move, then takes the new size.
void LayInTableCentre(TableCore& client, Control& tile, double width, double height);

}  // namespace varlemo
