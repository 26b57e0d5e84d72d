/*
 * Relays a bound widget's Qt input to its control's event handlers. Window events go to the
 * binder, mouse and key events become mouse down, move and up, click, double click, key down and
 * key press calls, and each call is handed to the binder's mirror with the binder's life. The
 * relay keeps two pieces of state: whether it saw the left button go down, which decides a click
 * on release, and a flag that lets a key press it sends back to the widget pass through untouched.
 */
#include "platform/qt/input_relay.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/qt/control_binder.h"
#include "platform/qt/control_mirror.h"
#include "platform/qt/input_codes.h"

namespace varlemo::qt {

// Windows pass on only resize, move and window state changes. Mouse events from any watched object
// are relayed, but key presses and close only when they come from the binder's own widget.
// Returning true keeps the event from its target.
bool InputRelay::eventFilter(QObject* watched, QEvent* event) {
  // After Orphan every event goes on to its target unchanged.
  if (!binder_) return false;
  // A form's window reports what the window system did to it.
  if (watched->isWindowType()) {
    switch (event->type()) {
      case QEvent::Resize:
      case QEvent::Move:
      case QEvent::WindowStateChange:
        return binder_->HandleWindowEvent(event);
      default:
        return false;
    }
  }
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
      // The source may be a child of the bound widget, such as a list's viewport, so Mouse maps
      // the position into the widget.
      return Mouse(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
    case QEvent::KeyPress:
      if (watched != binder_->Widget()) return false;
      return Key(watched, static_cast<QKeyEvent*>(event));
    case QEvent::Close:
      if (watched != binder_->Widget()) return false;
      return binder_->HandleWindowEvent(event);
    default:
      return false;
  }
}

bool InputRelay::Mouse(QWidget* source, QMouseEvent* event) {
  ControlBinder& binder = *binder_;
  QWidget* widget = binder.Widget();
  ControlMirror* mirror = binder.Mirror();
  // A disabled control gets no mouse events; Qt hands them to the container.
  if (!widget || !mirror || !widget->isEnabled()) return false;
  const bool consume = binder.ConsumesInput();
  const QPointF at =
      source == widget ? event->position() : source->mapTo(widget, event->position());
  // Example: a point 10 pixels in at 15 units per pixel reaches the handlers as 150.
  const double unitsPerPixel = binder.EventUnitsPerPixel();
  const double x = at.x() * unitsPerPixel;
  const double y = at.y() * unitsPerPixel;
  const int shift = ShiftState(event->modifiers());
  const ControlEvents& events = binder.Model().events;
  const std::weak_ptr<void> life = binder.Life();

  switch (event->type()) {
    case QEvent::MouseButtonPress: {
      const MouseButton button = ToMouseButton(event->button());
      // Buttons the client does not know are still consumed when the binder consumes input.
      if (button == MouseButton::None) return consume;
      if (button == MouseButton::Left) leftPressed_ = true;
      // The handler is copied out of the model, so the call keeps it even if the model's handler
      // is replaced.
      auto down = events.mouseDown;
      if (!down) return consume;
      auto pressed = [=] { down(button, shift, x, y); };
      // The deferred call is tied to the mirror as its timer context, so it is dropped if the
      // mirror goes first.
      if (binder.ActsOnPressFirst()) {
        // After the widget has handled the press.
        QTimer::singleShot(0, mirror, [mirror, life, pressed] { mirror->Deliver(life, pressed); });
      } else {
        mirror->Deliver(life, pressed);
      }
      return consume;
    }
    case QEvent::MouseButtonRelease: {
      const MouseButton button = ToMouseButton(event->button());
      if (button == MouseButton::None) return consume;
      // A click needs a left press seen by this relay, a binder that clicks on release, and a
      // release inside the widget. Releasing outside still sends mouse up but no click.
      const bool click = button == MouseButton::Left && leftPressed_ && binder.ClickOnRelease() &&
                         widget->rect().contains(at.toPoint());
      if (button == MouseButton::Left) leftPressed_ = false;
      // Both handlers are taken now: the first may replace the second.
      auto up = events.mouseUp;
      auto clicked = click ? events.click : nullptr;
      if (up) mirror->Deliver(life, [=] { up(button, shift, x, y); });
      if (clicked) mirror->Deliver(life, clicked);
      return consume;
    }
    case QEvent::MouseButtonDblClick: {
      // The second press of a double click is the double click, not another mouse down.
      if (event->button() == Qt::LeftButton) {
        if (auto doubled = events.dblClick) mirror->Deliver(life, doubled);
      }
      return consume;
    }
    case QEvent::MouseMove: {
      const MouseButton held = HeldButtons(event->buttons());
      if (auto move = events.mouseMove) mirror->Deliver(life, [=] { move(held, shift, x, y); });
      return consume;
    }
    default:
      return false;
  }
}

bool InputRelay::Key(QObject* watched, QKeyEvent* event) {
  if (resending_) return false;
  ControlBinder& binder = *binder_;
  ControlMirror* mirror = binder.Mirror();
  if (!mirror) return false;
  const bool consume = binder.ConsumesInput();
  const int code = VirtualKeyCode(event->key(), event->modifiers());
  const int shift = ShiftState(event->modifiers());
  const std::optional<int> typed = TypedCharacter(event->text());
  const ControlEvents& events = binder.Model().events;
  auto down = events.keyDown;
  auto press = events.keyPress;
  const std::weak_ptr<void> life = binder.Life();

  if (down && code != 0) mirror->Deliver(life, [=] { down(code, shift); });
  // If the control's life ended, possibly inside keyDown, the event is swallowed rather than left
  // to the widget.
  if (!typed || !press || life.expired()) return consume || life.expired();
  // The character is held in a shared int, so a change the handler makes is read back below.
  auto character = std::make_shared<int>(*typed);
  mirror->Deliver(life, [=] { press(*character); });
  // A consuming binder or a swallowed character (0) stops the original event.
  if (consume || *character == 0) return true;
  if (*character == *typed) return false;
  // The handler changed the character: the widget types the new one instead.
  const char32_t replacement = static_cast<char32_t>(*character);
  QKeyEvent changed(QEvent::KeyPress, event->key(), event->modifiers(),
                    QString::fromUcs4(&replacement, 1), event->isAutoRepeat());
  // sendEvent runs at once, and resending_ makes this filter pass the copy straight to the widget.
  resending_ = true;
  QCoreApplication::sendEvent(watched, &changed);
  resending_ = false;
  return true;
}

}  // namespace varlemo::qt
