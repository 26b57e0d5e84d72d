#pragma once

#include <QObject>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace varlemo::qt {

class ControlBinder;

// Turns the Qt input of a bound widget into the control's events: mouse down, move and up
// with button, shift state and position in the control's units; click and double click;
// key down with the Windows key code and key press with the typed character, which the
// handler may change or swallow (0).
class InputRelay : public QObject {
 public:
  explicit InputRelay(ControlBinder& binder) : binder_(&binder) {}
  // The binder is gone; events that still arrive are left to the widget.
  void Orphan() { binder_ = nullptr; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Mouse(QWidget* source, QMouseEvent* event);
  bool Key(QObject* watched, QKeyEvent* event);

  ControlBinder* binder_;
  bool leftPressed_ = false;
  bool resending_ = false;
};

}  // namespace varlemo::qt
