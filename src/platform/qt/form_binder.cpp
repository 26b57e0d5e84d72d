/*
 * Binds a Form to a frameless top-level PaintedWidget. SyncPlace, SyncKind and SyncVisibility
 * compare each form value with the one last applied through Take and touch the window only when it
 * differs. Geometry and state that the binder sets are recorded with the clock time in
 * WindowEchoes, so that when the window reports them back through HandleWindowEvent they are not
 * taken for the user's doing. Reports that are news go into the form through the mirror's Deliver,
 * which then runs a pass. Raise and system-move requests are counters compared with the last seen
 * values.
 */
#include "platform/qt/form_binder.h"

#include <QIcon>
#include <QPainter>
#include <QRegion>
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

// Minimised wins when both minimised and maximised are set.
WindowState FromQtWindowState(Qt::WindowStates state) {
  if (state & Qt::WindowMinimized) return WindowState::Minimized;
  if (state & Qt::WindowMaximized) return WindowState::Maximized;
  return WindowState::Normal;
}

// Copying the current request counters keeps requests made before this binder existed from
// running.
FormBinder::FormBinder(ControlMirror& mirror, Form& form)
    : ControlBinder(mirror, form),
      form_(form),
      raiseRequests_(form.raiseRequests),
      moveRequests_(form.systemMoveRequests) {
  clock_.start();
}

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
    // Changing window flags hides the widget; clearing visible_ makes the Take in SyncVisibility
    // see a difference and show it again.
    if (shown) visible_ = false;
  }
  // A tool window has no taskbar entry.
  if (Take(showInTaskbar_, form_.ShowInTaskbar)) {
    const bool shown = widget->isVisible();
    const Qt::WindowType type = showInTaskbar_ ? Qt::Window : Qt::Tool;
    // Only the window-type bits are replaced, so the frameless and stay-on-top hints are kept.
    widget->setWindowFlags((widget->windowFlags() & ~Qt::WindowType_Mask) | type);
    if (shown) visible_ = false;
  }
  const QRect rect = PixelRect(form_.Left, form_.Top, form_.Width, form_.Height, kTwipsPerPixel);
  if (Take(AppliedRect(), rect)) {
    // The rect is recorded before setGeometry, so that Move and Resize reports it causes are
    // recognised as echoes.
    geometryEchoes_.Expect(rect, clock_.elapsed());
    widget->setGeometry(rect);
  }
}

void FormBinder::SyncKind(unsigned changes) {
  QWidget* widget = Widget();
  if ((changes & kChangeText) && Take(caption_, form_.Caption))
    widget->setWindowTitle(QString::fromStdString(caption_));
  bool changed = false;
  if (changes & kChangeLook) {
    // Out-of-range values are clamped: 300 becomes 255, full opacity, and 128 gives about 0.50.
    if (Take(alpha_, std::clamp<int>(form_.alpha, 0, 255)))
      widget->setWindowOpacity(alpha_ / 255.0);
    if (Take(shape_, form_.shape)) {
      if (shape_) {
        QRegion region;
        // The mask is the union of the shape's rectangles; a form with no shape clears the mask.
        for (const ShapeRect& r : *shape_) region += QRect(r.left, r.top, r.width, r.height);
        widget->setMask(region);
      } else {
        widget->clearMask();
      }
    }
    // Back colour and picture only flag a repaint, because Paint draws from the values last
    // applied.
    changed |= Take(backColor_, form_.BackColor);
  }
  if (changes & kChangePicture) {
    changed |= picture_.Take(form_.picture.data);
    changed |= Take(stretch_, form_.Stretch);
    if (Take(icon_, form_.Icon.data)) widget->setWindowIcon(QIcon(Pictures().Get(icon_)));
  }
  // The persistent image depends on the ScaleMode units as well as on its contents.
  if (changes & (kChangePicture | kChangePlace))
    changed |= painted_.Take(form_.painted, UnitsPerPixel(form_.ScaleMode));
  if (changed) widget->update();
}

void FormBinder::SyncVisibility() {
  QWidget* widget = Widget();
  // The state goes first, so that a window shown minimised never flashes up.
  if (Take(state_, ToQtWindowState(form_.windowState))) {
    stateEchoes_.Expect(form_.windowState, clock_.elapsed());
    widget->setWindowState(state_);
  }
  if (Take(visible_, form_.Visible)) widget->setVisible(visible_);
  // Showing creates the window (again, after a change of flags).
  if (QWindow* window = widget->windowHandle(); window && window != window_) {
    window_ = window;
    WatchWindow(window);
  }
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
  switch (event->type()) {
    case QEvent::Close:
      // Only Close returns true; the state and geometry cases return false so that Qt still
      // processes those events.
      event->ignore();  // the model decides; a pass hides the window once it has unloaded
      if (ControlMirror* mirror = Mirror())
        mirror->Deliver(Life(), [&form = form_] { form.RequestClose(); });
      return true;
    case QEvent::WindowStateChange:
      if (window_) StateReported(FromQtWindowState(window_->windowStates()));
      return false;
    case QEvent::Resize:
    case QEvent::Move:
      if (window_) GeometryReported(window_->geometry());
      return false;
    default:
      return false;
  }
}

void FormBinder::StateReported(WindowState state) {
  ControlMirror* mirror = Mirror();
  if (!mirror || !stateEchoes_.IsNews(state, clock_.elapsed())) return;
  // Updating state_ makes the next Take in SyncVisibility match what the window already shows.
  // Nothing is delivered when the form already has this state.
  state_ = ToQtWindowState(state);
  if (state == form_.windowState) return;
  mirror->Deliver(Life(), [&form = form_, state] { form.SetWindowState(state); });
}

void FormBinder::GeometryReported(const QRect& rect) {
  ControlMirror* mirror = Mirror();
  if (!mirror || !geometryEchoes_.IsNews(rect, clock_.elapsed())) return;
  // A minimised window's geometry is ignored, so the form keeps its last normal place and size.
  if (window_->windowStates() & Qt::WindowMinimized) return;
  // A window moved from 100,50 to 120,50 at the same size gives resized false: the form's Left and
  // Top change and no resize event runs.
  const bool resized = rect.size() != AppliedRect().size();
  // Recording the report as applied keeps SyncPlace from setting the same geometry on the window
  // again.
  AppliedRect() = rect;
  mirror->Deliver(Life(), [&form = form_, rect, resized] {
    form.Left = rect.x() * kTwipsPerPixel;
    form.Top = rect.y() * kTwipsPerPixel;
    form.Width = rect.width() * kTwipsPerPixel;
    form.Height = rect.height() * kTwipsPerPixel;
    if (auto resize = form.events.resize; resize && resized) resize();
  });
}

// The back colour is drawn first, then the picture, stretched to the widget or not, then the
// persistent image on top.
void FormBinder::Paint(QPainter& painter) {
  const QRect area = Widget()->rect();
  painter.fillRect(area, ToQColor(backColor_));
  DrawPicture(painter, area,
              stretch_ ? picture_.GetScaled(Pictures(), area.size()) : picture_.Get(Pictures()),
              stretch_);
  painted_.Draw(painter, Pictures());
}

}  // namespace varlemo::qt
