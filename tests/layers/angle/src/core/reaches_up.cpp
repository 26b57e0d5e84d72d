#include <link/client.h>
