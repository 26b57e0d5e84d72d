#include "platform/controls.h"
