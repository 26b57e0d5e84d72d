#pragma once

#include "platform/controls.h"

namespace varlemo {

// Windows beside the table window that the table code shows or hides.
struct OtherWindows {
  // The chat log; the table reset hides it.
  Form Talk{"Talk"};
};

}  // namespace varlemo
