#include "platform/qt/form_binder.h"

#include <QCloseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>

#include "platform/qt/control_mirror.h"
#include "platform/qt/model_values.h"
#include "platform/qt/picture_binder.h"

namespace varlemo::qt {

Qt::WindowStates ToQtWindowState(WindowState state) {
  switch (state) {
    case WindowState::Minimized:
      return Qt::WindowMinimized;
    case WindowState::Maximized:
      return Qt::WindowMaximized;
    default:
      return Qt::WindowNoState;
  }
}

WindowState FromQtWindowState(Qt::WindowStates state) {
  if (state & Qt::WindowMinimized) return WindowState::Minimized;
  if (state & Qt::WindowMaximized) return WindowState::Maximized;
  return WindowState::Normal;
}

FormBinder::FormBinder(ControlMirror& mirror, Form& form)
    : ControlBinder(mirror, form),
      form_(form),
      raiseRequests_(form.raiseRequests),
      moveRequests_(form.systemMoveRequests) {}

QWidget* FormBinder::CreateWidget() {
  auto* widget = new PaintedWidget(this);
  widget->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  widget->setFocusPolicy(Qt::NoFocus);
  return widget;
}

void FormBinder::SyncPlace(ControlBinder* /*container*/) {
  QWidget* widget = Widget();
  // Flags first: changing them re-creates the window, hidden.
  if (Take(topMost_, form_.topMost)) {
    const bool shown = widget->isVisible();
    widget->setWindowFlag(Qt::WindowStaysOnTopHint, topMost_);
    if (shown) visible_ = false;
  }
  const QRect rect = PixelRect(form_.Left, form_.Top, form_.Width, form_.Height, kTwipsPerPixel);
  if (Take(AppliedRect(), rect)) widget->setGeometry(rect);
}

void FormBinder::SyncKind() {
  QWidget* widget = Widget();
  if (Take(caption_, form_.Caption)) widget->setWindowTitle(QString::fromStdString(caption_));
  if (Take(alpha_, std::clamp(form_.alpha, 0, 255))) widget->setWindowOpacity(alpha_ / 255.0);
  bool changed = false;
  if (Take(bytes_, form_.picture.data)) {
    pixmap_ = Pictures().Get(bytes_);
    changed = true;
  }
  changed |= Take(stretch_, form_.Stretch);
  changed |= Take(backColor_, form_.BackColor);
  if (changed) widget->update();
}

void FormBinder::SyncVisibility() {
  QWidget* widget = Widget();
  // The state goes first, so that a window shown minimised never flashes up.
  if (Take(state_, ToQtWindowState(form_.windowState))) widget->setWindowState(state_);
  if (Take(visible_, form_.Visible)) widget->setVisible(visible_);
  // Requests made before the window existed are stale.
  const bool fresh = Fresh();
  if (raiseRequests_ != form_.raiseRequests) {
    raiseRequests_ = form_.raiseRequests;
    if (!fresh && widget->isVisible()) {
      widget->raise();
      widget->activateWindow();
    }
  }
  if (moveRequests_ != form_.systemMoveRequests) {
    moveRequests_ = form_.systemMoveRequests;
    if (!fresh && widget->isVisible() && widget->windowHandle())
      widget->windowHandle()->startSystemMove();
  }
}

bool FormBinder::HandleWindowEvent(QEvent* event) {
  QWidget* widget = Widget();
  ControlMirror* mirror = Mirror();
  if (!widget || !mirror) return false;
  Form& form = form_;
  switch (event->type()) {
    case QEvent::Close:
      event->ignore();  // the model decides; a pass hides the window once it has unloaded
      mirror->Deliver(Life(), [&form] { form.RequestClose(); });
      return true;
    case QEvent::WindowStateChange: {
      state_ = widget->windowState();
      const WindowState now = FromQtWindowState(state_);
      if (now != form.windowState)
        mirror->Deliver(Life(), [&form, now] { form.SetWindowState(now); });
      return false;
    }
    case QEvent::Resize: {
      const QSize size = widget->geometry().size();
      if (widget->isMinimized() || size == AppliedRect().size()) return false;
      AppliedRect().setSize(size);
      mirror->Deliver(Life(), [&form, size] {
        form.Width = size.width() * kTwipsPerPixel;
        form.Height = size.height() * kTwipsPerPixel;
        if (auto resize = form.events.resize) resize();
      });
      return false;
    }
    case QEvent::Move: {
      const QPoint place = widget->geometry().topLeft();
      if (place == AppliedRect().topLeft()) return false;
      AppliedRect().moveTopLeft(place);
      mirror->Deliver(Life(), [&form, place] {
        form.Left = place.x() * kTwipsPerPixel;
        form.Top = place.y() * kTwipsPerPixel;
      });
      return false;
    }
    default:
      return false;
  }
}

void FormBinder::Paint(QPainter& painter) {
  const QRect area = Widget()->rect();
  painter.fillRect(area, ToQColor(backColor_));
  DrawPicture(painter, area, pixmap_, stretch_);
}

}  // namespace varlemo::qt
