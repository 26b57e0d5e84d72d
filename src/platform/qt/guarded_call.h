#pragma once

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>

namespace varlemo::qt {

// Runs one of the client's callbacks from Qt's event dispatch, which an exception must not
// cross: one that escapes goes to onError, or, without a handler, ends the process.
inline void RunGuarded(const std::function<void()>& callback,
                       const std::function<void(std::exception_ptr)>& onError, const char* what) {
  try {
    callback();
  } catch (...) {
    if (onError) {
      onError(std::current_exception());
      return;
    }
    std::fprintf(stderr, "unhandled error in %s\n", what);
    std::abort();
  }
}

}  // namespace varlemo::qt
