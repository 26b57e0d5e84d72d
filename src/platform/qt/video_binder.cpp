/*
 * Shows frames in a painted widget. SyncKind decodes the model's picture bytes into image_ only on
 * a picture change, and Paint fills black and stretches the last good image over the whole widget
 * without keeping its aspect ratio.
 */
#include "platform/qt/video_binder.h"

#include <QPainter>

#include "platform/qt/qt_frame_codec.h"

namespace varlemo::qt {

QWidget* VideoBinder::CreateWidget() {
  auto* widget = new PaintedWidget(this);
  widget->setFocusPolicy(Qt::NoFocus);
  widget->setAttribute(Qt::WA_OpaquePaintEvent);  // black behind the picture
  return widget;
}

void VideoBinder::SyncKind(unsigned changes) {
  if (!(changes & kChangePicture) || !Take(bytes_, Model().picture.data)) return;
  if (!bytes_) return;
  QImage image = ImageOfFrame(*bytes_);
  if (image.isNull()) return;
  image_ = std::move(image);
  Widget()->update();
}

void VideoBinder::Paint(QPainter& painter) {
  const QRect area = Widget()->rect();
  painter.fillRect(area, Qt::black);
  if (image_.isNull()) return;
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(area, image_);
}

}  // namespace varlemo::qt
