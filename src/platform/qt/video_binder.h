#pragma once

#include <QImage>

#include "platform/qt/control_binder.h"

namespace varlemo::qt {

// Video controls (the camera view and the frame views): black until they get a frame, then
// the last frame they were given, scaled to the control. A frame that does not decode leaves
// the picture as it was.
class VideoBinder : public ControlBinder {
 public:
  using ControlBinder::ControlBinder;
  void Paint(QPainter& painter) override;

 protected:
  QWidget* CreateWidget() override;
  void SyncKind(unsigned changes) override;

 private:
  PictureBytes bytes_;
  QImage image_;
};

}  // namespace varlemo::qt
