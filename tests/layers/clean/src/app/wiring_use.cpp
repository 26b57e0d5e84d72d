#include "wiring/wire_client.h"
