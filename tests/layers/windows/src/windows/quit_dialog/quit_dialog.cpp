#include "core/table_core.h"
#include "windows/window_pictures.h"
