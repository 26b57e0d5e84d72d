#include <core/lobby.h>
#include "protocol/frame_codec.h"
