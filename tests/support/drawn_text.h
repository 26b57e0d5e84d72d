#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QString>

namespace varlemo {

// A line as the font draws it with room to spare all round, white on black: nothing of it is
// cut, so a test can hold what a box shows against it.
inline QImage DrawnWithRoom(const QString& text, const QFont& font) {
  const QFontMetrics metrics(font);
  QImage image(metrics.horizontalAdvance(text) + 20, 4 * metrics.height(), QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(10, 2 * metrics.height(), text);
  return image;
}

}  // namespace varlemo
