#pragma once

#include <string>

#include "platform/client_error.h"
#include "platform/platform.h"

namespace varlemo {

// One step of a procedure whose errors are ignored: a failure is logged for the operator and
// the procedure goes on with its next step.
template <typename Step>
void IgnoreErrors(Platform& platform, const char* what, Step&& step) {
  try {
    step();
  } catch (const ClientError& e) {
    platform.Log(std::string(what) + " failed: " + e.what());
  }
}

}  // namespace varlemo
