#pragma once

#include <QColor>
#include <QPixmap>
#include <vector>

#include "platform/qt/control_binder.h"

namespace varlemo::qt {

// Image controls, picture boxes, shapes and video frames: a picture drawn at its natural
// size from the top-left corner and clipped, or scaled to the control when it stretches.
// Picture boxes, video frames and shapes fill their back colour first; images are see-
// through around their picture.
// The persistent image of a form or picture box as it is drawn: each painted picture with
// its place and the part of it that goes there, in pixels.
class PaintedImage {
 public:
  // Takes the painted pictures of a control whose units are unitsPerPixel; true when they
  // changed since the last call.
  bool Take(const std::vector<PaintedPicture>& painted, double unitsPerPixel, PictureCache& cache);
  void Draw(QPainter& painter) const;

 private:
  struct Piece {
    QRect target, source;
    QPixmap pixmap;
  };
  std::vector<PaintedPicture> painted_;
  double unitsPerPixel_ = 0;
  std::vector<Piece> pieces_;
};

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
  PaintedImage painted_;
  bool stretch_ = false;
  uint32_t backColor_ = 0;
  uint32_t foreColor_ = 0;
  bool transparent_ = false;
};

// Draws a picture into a rectangle the way the controls do.
void DrawPicture(QPainter& painter, const QRect& area, const QPixmap& pixmap, bool stretch);

}  // namespace varlemo::qt
