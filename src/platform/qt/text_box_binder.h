#pragma once

#include <string>

#include "platform/qt/control_binder.h"

namespace varlemo::qt {

// Text boxes on QLineEdit: the caption is the text; what the user types goes back into it.
class TextBoxBinder : public ControlBinder {
 public:
  using ControlBinder::ControlBinder;
  bool ConsumesInput() const override { return false; }

 protected:
  QWidget* CreateWidget() override;
  void SyncKind(unsigned changes) override;

 private:
  std::string text_;
  uint32_t foreColor_ = 0;
  uint32_t backColor_ = 0;
  int alignment_ = 0;
};

}  // namespace varlemo::qt
