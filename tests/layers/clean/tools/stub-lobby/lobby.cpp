#include <QImage>

#include "lobby_options.h"
#include "platform/posix/socket_lobby_link.h"
#include "protocol/lobby_messages.h"
