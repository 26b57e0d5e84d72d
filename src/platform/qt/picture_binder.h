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
// Pictures are decoded when first drawn, so a control that is never shown decodes nothing.
//
// The persistent image of a form or picture box as it is drawn: each painted picture with
// its place and the part of it that goes there, in pixels.
class PaintedImage {
 public:
  // Takes the painted pictures of a control whose units are unitsPerPixel; true when they
  // changed since the last call.
  bool Take(const std::vector<PaintedPicture>& painted, double unitsPerPixel);
  // Draws the pictures, decoding them on the first draw after a change.
  void Draw(QPainter& painter, PictureCache& cache);

 private:
  struct Piece {
    QRect target;
    QPixmap pixmap;  // the part of the picture that goes there, at the target's size
  };
  std::vector<PaintedPicture> painted_;
  double unitsPerPixel_ = 0;
  std::vector<Piece> pieces_;
  bool decoded_ = false;
};

// A control's own picture, decoded when first drawn after a change.
class ShownPicture {
 public:
  // Takes the picture's bytes; true when they changed since the last call.
  bool Take(const PictureBytes& bytes);
  const QPixmap& Get(PictureCache& cache);
  // The picture at the given size, scaled smoothly once for each new size.
  const QPixmap& GetScaled(PictureCache& cache, const QSize& size);

 private:
  PictureBytes bytes_;
  QPixmap pixmap_;
  QPixmap scaled_;
  bool decoded_ = false;
};

class PictureBinder : public ControlBinder {
 public:
  using ControlBinder::ControlBinder;
  void Paint(QPainter& painter) override;

 protected:
  QWidget* CreateWidget() override;
  void SyncKind(unsigned changes) override;

 private:
  ShownPicture picture_;
  PaintedImage painted_;
  bool stretch_ = false;
  uint32_t backColor_ = 0;
  uint32_t foreColor_ = 0;
  bool transparent_ = false;
};

// Draws a picture into a rectangle the way the controls do.
void DrawPicture(QPainter& painter, const QRect& area, const QPixmap& pixmap, bool stretch);

}  // namespace varlemo::qt
