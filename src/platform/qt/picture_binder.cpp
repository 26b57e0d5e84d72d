#include "platform/qt/picture_binder.h"

#include <QPainter>

#include "platform/qt/model_values.h"

namespace varlemo::qt {
namespace {

// The part of a picture at another size, drawn the way a painter draws it scaled at every
// paint, so that the pixels stay those of drawing it there.
QPixmap ScaledAsPainted(const QPixmap& pixmap, const QRect& source, const QSize& size,
                        bool smooth) {
  QPixmap scaled(size);
  scaled.fill(Qt::transparent);
  QPainter painter(&scaled);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  painter.drawPixmap(QRect(QPoint(0, 0), size), pixmap, source);
  return scaled;
}

}  // namespace

void DrawPicture(QPainter& painter, const QRect& area, const QPixmap& pixmap, bool stretch) {
  if (pixmap.isNull()) return;
  if (stretch && pixmap.size() != area.size()) {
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
      const QRect source =
          p.srcWidth > 0 && p.srcHeight > 0
              ? PixelRect(p.srcLeft, p.srcTop, p.srcWidth, p.srcHeight, unitsPerPixel_)
              : piece.pixmap.rect();
      // Scaled once here, not at every paint. Pixels are copied (and repeated where
      // stretched), not blended: a stretched slice of the frame keeps its own colours.
      if (source.isEmpty() || piece.target.isEmpty()) continue;
      if (source.size() != piece.target.size())
        piece.pixmap = ScaledAsPainted(piece.pixmap, source, piece.target.size(), false);
      else if (source != piece.pixmap.rect())
        piece.pixmap = piece.pixmap.copy(source);
      pieces_.push_back(std::move(piece));
    }
  }
  // Only the pieces inside the part being painted.
  const QRect clip = painter.hasClipping() ? painter.clipBoundingRect().toAlignedRect() : QRect();
  for (const Piece& piece : pieces_)
    if (clip.isNull() || clip.intersects(piece.target))
      painter.drawPixmap(piece.target.topLeft(), piece.pixmap);
}

bool ShownPicture::Take(const PictureBytes& bytes) {
  if (bytes == bytes_) return false;
  bytes_ = bytes;
  pixmap_ = QPixmap();
  scaled_ = QPixmap();
  decoded_ = false;
  return true;
}

const QPixmap& ShownPicture::Get(PictureCache& cache) {
  if (!decoded_) {
    pixmap_ = cache.Get(bytes_);
    scaled_ = QPixmap();
    decoded_ = true;
  }
  return pixmap_;
}

const QPixmap& ShownPicture::GetScaled(PictureCache& cache, const QSize& size) {
  const QPixmap& natural = Get(cache);
  if (natural.isNull() || natural.size() == size || size.isEmpty()) return natural;
  if (scaled_.size() != size) scaled_ = ScaledAsPainted(natural, natural.rect(), size, true);
  return scaled_;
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
    if (Take(transparent_, control.BackTransparent)) {
      changed = true;
      // A control that fills its back colour covers what lies behind it, which then need
      // not be painted under it.
      Widget()->setAttribute(Qt::WA_OpaquePaintEvent,
                             control.Kind() != ControlKind::Image && !transparent_);
    }
  }
  if (changed) Widget()->update();
}

void PictureBinder::Paint(QPainter& painter) {
  const QRect area = Widget()->rect();
  const ControlKind kind = Model().Kind();
  if (kind != ControlKind::Image && !transparent_) painter.fillRect(area, ToQColor(backColor_));
  // A stretched picture is scaled when it or the control's size changes, not at every paint.
  DrawPicture(painter, area,
              stretch_ ? picture_.GetScaled(Pictures(), area.size()) : picture_.Get(Pictures()),
              stretch_);
  painted_.Draw(painter, Pictures());
  if (kind == ControlKind::Shape) {
    painter.setPen(ToQColor(foreColor_));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
  }
}

}  // namespace varlemo::qt
