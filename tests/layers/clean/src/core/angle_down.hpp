#include <platform/controls.h>
#include <string>
