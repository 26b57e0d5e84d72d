/*
 * Draws labels and keeps them in step with the model. SyncPlace sets a label's geometry, sizing an
 * auto-size label to its text measured in its font. SyncKind copies caption, colours, transparency
 * and alignment into cached fields. Paint draws only from those caches.
 */
#include "platform/qt/label_binder.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/qt/model_values.h"

namespace varlemo::qt {

// Any value other than 1 or 2 aligns left.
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

unsigned LabelBinder::PlaceChanges() const {
  // A label that sizes itself follows its text and font.
  return ControlBinder::PlaceChanges() | (Model().AutoSize ? kChangeText | kChangeLook : 0u);
}

void LabelBinder::SyncPlace(ControlBinder* container) {
  const Control& control = Model();
  if (!control.AutoSize) {
    ControlBinder::SyncPlace(container);
    return;
  }
  // Without a container one unit is one pixel.
  const double unitsPerPixel = container ? UnitsPerPixel(container->Model().ScaleMode) : 1.0;
  const QPoint at(ToPixels(control.Left, unitsPerPixel), ToPixels(control.Top, unitsPerPixel));
  // Take updates each cached copy and reports a difference. Text is measured again only when the
  // caption or font changed, or on the first call.
  const bool captionChanged = Take(measuredCaption_, control.Caption);
  const bool fontChanged = Take(measuredFont_, Font(control.font));
  if (captionChanged || fontChanged || !measured_) {
    measured_ = true;
    textSize_ = QFontMetrics(ToQFont(measuredFont_))
                    .size(Qt::TextSingleLine, QString::fromStdString(measuredCaption_));
  }
  // The geometry is set only when the pixel rectangle differs from the one last applied.
  if (Take(AppliedRect(), QRect(at, textSize_))) Widget()->setGeometry(AppliedRect());
}

void LabelBinder::SyncKind(unsigned changes) {
  if (!(changes & (kChangeText | kChangeLook))) return;
  const Control& control = Model();
  bool changed = false;
  if (Take(caption_, control.Caption)) {
    text_ = QString::fromStdString(caption_);
    changed = true;
  }
  changed |= Take(foreColor_, control.ForeColor);
  changed |= Take(backColor_, control.BackColor);
  if (Take(transparent_, control.BackTransparent)) {
    changed = true;
    // With its back colour the label covers what lies behind it.
    Widget()->setAttribute(Qt::WA_OpaquePaintEvent, !transparent_);
  }
  changed |= Take(alignment_, control.Alignment);
  // Any number of changes costs one repaint.
  if (changed) Widget()->update();
}

void LabelBinder::Paint(QPainter& painter) {
  QWidget* widget = Widget();
  const QRect area = widget->rect();
  if (!transparent_) painter.fillRect(area, ToQColor(backColor_));
  // A disabled label ignores its fore colour and uses the palette's disabled window text.
  const QColor text = widget->isEnabled()
                          ? ToQColor(foreColor_)
                          : widget->palette().color(QPalette::Disabled, QPalette::WindowText);
  painter.setPen(text);
  painter.setFont(widget->font());
  painter.drawText(area, HorizontalAlignment(alignment_) | Qt::AlignTop | Qt::TextWordWrap, text_);
}

}  // namespace varlemo::qt
