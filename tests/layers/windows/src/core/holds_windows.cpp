#include "windows/table_windows.h"
