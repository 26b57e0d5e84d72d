#include "../link/client.h"
