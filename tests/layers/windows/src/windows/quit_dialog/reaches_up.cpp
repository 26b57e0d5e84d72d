#include "link/client.h"
