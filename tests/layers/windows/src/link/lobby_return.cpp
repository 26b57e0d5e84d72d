#include "windows/quit_dialog/quit_dialog.h"
