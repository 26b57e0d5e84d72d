#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/client_error.h"
#include "platform/controls.h"

namespace varlemo {

// A control array that the window design holds in full: elements Lo..Hi exist from the
// start and none is ever loaded or unloaded.
template <long Lo, long Hi>
class ControlSet {
 public:
  static_assert(Hi >= Lo);
  static constexpr long kLow = Lo;
  static constexpr long kHigh = Hi;

  ControlSet(ControlKind kind, const std::string& name) : name_(name) {
    for (long i = Lo; i <= Hi; ++i)
      items_[static_cast<size_t>(i - Lo)] = std::make_unique<Control>(kind, name, i);
  }

  Control& operator()(long i) const {
    if (i < Lo || i > Hi) ThrowIndexError(name_.c_str(), i, Lo, Hi);
    return *items_[static_cast<size_t>(i - Lo)];
  }

  const std::string& Name() const { return name_; }

 private:
  std::string name_;
  std::array<std::unique_ptr<Control>, static_cast<size_t>(Hi - Lo + 1)> items_;
};

}  // namespace varlemo
