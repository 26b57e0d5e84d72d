#pragma once

#include <QPointer>

#include "platform/qt/control_binder.h"
#include "platform/qt/qt_web_banner.h"

namespace varlemo::qt {

// The web browser control: the picture of the page the banner loaded last, drawn at the size
// of its place. It takes no focus and no input: links open nothing and nothing scrolls (the
// page shows what fits).
class BrowserBinder : public ControlBinder {
 public:
  BrowserBinder(ControlMirror& mirror, Control& control, QtWebBanner* banner);
  ~BrowserBinder() override;

 protected:
  QWidget* CreateWidget() override;
  void SyncKind(unsigned /*changes*/) override {}

 private:
  QPointer<QtWebBanner> banner_;
};

}  // namespace varlemo::qt
