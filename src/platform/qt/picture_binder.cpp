#include "platform/qt/picture_binder.h"

#include <QPainter>

#include "platform/qt/model_values.h"

namespace varlemo::qt {

void DrawPicture(QPainter& painter, const QRect& area, const QPixmap& pixmap, bool stretch) {
  if (pixmap.isNull()) return;
  if (stretch) {
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(area, pixmap);
  } else {
    painter.drawPixmap(area.topLeft(), pixmap);
  }
}

bool PaintedImage::Take(const std::vector<PaintedPicture>& painted, double unitsPerPixel) {
  if (painted == painted_ && unitsPerPixel == unitsPerPixel_) return false;
  painted_ = painted;
  unitsPerPixel_ = unitsPerPixel;
  pieces_.clear();
  decoded_ = false;
  return true;
}

void PaintedImage::Draw(QPainter& painter, PictureCache& cache) {
  if (!decoded_) {
    decoded_ = true;
    for (const PaintedPicture& p : painted_) {
      Piece piece;
      piece.pixmap = cache.Get(p.picture.data);
      if (piece.pixmap.isNull()) continue;
      piece.target = PixelRect(p.left, p.top, p.width, p.height, unitsPerPixel_);
      piece.source = p.srcWidth > 0 && p.srcHeight > 0
                         ? PixelRect(p.srcLeft, p.srcTop, p.srcWidth, p.srcHeight, unitsPerPixel_)
                         : piece.pixmap.rect();
      pieces_.push_back(std::move(piece));
    }
  }
  // Pixels are copied (and repeated where stretched), not blended: a stretched slice of the
  // frame keeps its own colours.
  for (const Piece& piece : pieces_) painter.drawPixmap(piece.target, piece.pixmap, piece.source);
}

bool ShownPicture::Take(const PictureBytes& bytes) {
  if (bytes == bytes_) return false;
  bytes_ = bytes;
  pixmap_ = QPixmap();
  decoded_ = false;
  return true;
}

const QPixmap& ShownPicture::Get(PictureCache& cache) {
  if (!decoded_) {
    pixmap_ = cache.Get(bytes_);
    decoded_ = true;
  }
  return pixmap_;
}

QWidget* PictureBinder::CreateWidget() {
  auto* widget = new PaintedWidget(this);
  // A picture box takes the keyboard when clicked; images and shapes never do.
  const ControlKind kind = Model().Kind();
  widget->setFocusPolicy(kind == ControlKind::PictureBox ? Qt::StrongFocus : Qt::NoFocus);
  return widget;
}

void PictureBinder::SyncKind(unsigned changes) {
  const Control& control = Model();
  bool changed = false;
  if (changes & kChangePicture) {
    changed |= picture_.Take(control.picture.data);
    changed |= Take(stretch_, control.Stretch);
  }
  // The painted pieces are placed in the control's own units.
  if (changes & (kChangePicture | kChangePlace))
    changed |= painted_.Take(control.painted, UnitsPerPixel(control.ScaleMode));
  if (changes & kChangeLook) {
    changed |= Take(backColor_, control.BackColor);
    changed |= Take(foreColor_, control.ForeColor);
    changed |= Take(transparent_, control.BackTransparent);
  }
  if (changed) Widget()->update();
}

void PictureBinder::Paint(QPainter& painter) {
  const QRect area = Widget()->rect();
  const ControlKind kind = Model().Kind();
  if (kind != ControlKind::Image && !transparent_) painter.fillRect(area, ToQColor(backColor_));
  DrawPicture(painter, area, picture_.Get(Pictures()), stretch_);
  painted_.Draw(painter, Pictures());
  if (kind == ControlKind::Shape) {
    painter.setPen(ToQColor(foreColor_));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
  }
}

}  // namespace varlemo::qt
