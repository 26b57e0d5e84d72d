#pragma once

#include <string>

#include "platform/qt/control_binder.h"

namespace varlemo::qt {

// Command buttons on QPushButton: the caption is the button's text; its clicks (mouse or
// keyboard) are the click event.
class ButtonBinder : public ControlBinder {
 public:
  using ControlBinder::ControlBinder;
  bool ConsumesInput() const override { return false; }
  bool ClickOnRelease() const override { return false; }

 protected:
  QWidget* CreateWidget() override;
  void SyncKind(unsigned changes) override;

 private:
  std::string caption_;
};

}  // namespace varlemo::qt
