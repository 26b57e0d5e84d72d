#pragma once

#include <QColor>
#include <QPixmap>

#include "platform/qt/control_binder.h"

namespace varlemo::qt {

// Image controls, picture boxes, shapes and video frames: a picture drawn at its natural
// size from the top-left corner and clipped, or scaled to the control when it stretches.
// Picture boxes, video frames and shapes fill their back colour first; images are see-
// through around their picture.
class PictureBinder : public ControlBinder {
 public:
  using ControlBinder::ControlBinder;
  void Paint(QPainter& painter) override;

 protected:
  QWidget* CreateWidget() override;
  void SyncKind() override;

 private:
  PictureBytes bytes_;
  QPixmap pixmap_;
  bool stretch_ = false;
  uint32_t backColor_ = 0;
  uint32_t foreColor_ = 0;
  bool transparent_ = false;
};

// Draws a picture into a rectangle the way the controls do.
void DrawPicture(QPainter& painter, const QRect& area, const QPixmap& pixmap, bool stretch);

}  // namespace varlemo::qt
