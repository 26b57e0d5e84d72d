#include "link/lobby_window.h"
#include "platform/posix/socket_lobby_link.h"
