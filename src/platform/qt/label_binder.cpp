#include "platform/qt/label_binder.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/model_values.h"

namespace varlemo::qt {

Qt::Alignment HorizontalAlignment(int alignment) {
  switch (alignment) {
    case 1:
      return Qt::AlignRight;
    case 2:
      return Qt::AlignHCenter;
    default:
      return Qt::AlignLeft;
  }
}

QWidget* LabelBinder::CreateWidget() {
  auto* widget = new PaintedWidget(this);
  widget->setFocusPolicy(Qt::NoFocus);
  return widget;
}

void LabelBinder::SyncPlace(ControlBinder* container) {
  const Control& control = Model();
  if (!control.AutoSize) {
    ControlBinder::SyncPlace(container);
    return;
  }
  const double unitsPerPixel = container ? UnitsPerPixel(container->Model().ScaleMode) : 1.0;
  const QPoint at(ToPixels(control.Left, unitsPerPixel), ToPixels(control.Top, unitsPerPixel));
  const QSize text = QFontMetrics(ToQFont(control.font))
                         .size(Qt::TextSingleLine, QString::fromStdString(control.Caption));
  if (Take(AppliedRect(), QRect(at, text))) Widget()->setGeometry(AppliedRect());
}

void LabelBinder::SyncKind() {
  const Control& control = Model();
  bool changed = false;
  if (Take(caption_, control.Caption)) {
    text_ = QString::fromStdString(caption_);
    changed = true;
  }
  changed |= Take(foreColor_, control.ForeColor);
  changed |= Take(backColor_, control.BackColor);
  changed |= Take(transparent_, control.BackTransparent);
  changed |= Take(alignment_, control.Alignment);
  if (changed) Widget()->update();
}

void LabelBinder::Paint(QPainter& painter) {
  QWidget* widget = Widget();
  const QRect area = widget->rect();
  if (!transparent_) painter.fillRect(area, ToQColor(backColor_));
  const QColor text = widget->isEnabled()
                          ? ToQColor(foreColor_)
                          : widget->palette().color(QPalette::Disabled, QPalette::WindowText);
  painter.setPen(text);
  painter.setFont(widget->font());
  painter.drawText(area, HorizontalAlignment(alignment_) | Qt::AlignTop | Qt::TextWordWrap, text_);
}

}  // namespace varlemo::qt
