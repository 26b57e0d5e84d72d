#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/picture_cache.h"

class QEvent;
class QPainter;

namespace varlemo::qt {

class ControlMirror;
class InputRelay;

// Mirrors one control into one widget. Each pass compares the model with what was last
// applied and touches the widget only where they differ, so an unchanged control costs a
// few comparisons. One subclass per kind of control.
class ControlBinder : public ControlBinding {
 public:
  ControlBinder(ControlMirror& mirror, Control& control);
  ~ControlBinder() override;
  ControlBinder(const ControlBinder&) = delete;
  ControlBinder& operator=(const ControlBinder&) = delete;

  Control& Model() const { return control_; }
  QWidget* Widget() const { return widget_; }
  ControlMirror* Mirror() const;
  // Expires with the binder: deferred work checks it before touching the control.
  std::weak_ptr<void> Life() const { return life_; }

  // Brings the widget in line with the model; container is the binder of the control's
  // container (none for forms). Returns true when the widget changed parent.
  bool Sync(ControlBinder* container);
  // Stacks the children's widgets in the order of the model's children.
  void RestackChildren();
  void MarkRestack() { restack_ = true; }
  // Hides the widget of a control that left the mirrored tree; a later pass that reaches
  // the control again applies everything afresh.
  void Detach();
  unsigned visitedPass = 0;

  // Units of the mouse positions of this control's events: a form or picture box reports
  // in its own scale, other controls in their container's.
  double EventUnitsPerPixel() const;
  // Self-drawn widgets consume their input; standard widgets (lists, text boxes, buttons)
  // also act on it themselves.
  virtual bool ConsumesInput() const { return true; }
  // Whether a left press and release inside the control is a click; standard widgets that
  // report their own clicks say no.
  virtual bool ClickOnRelease() const { return true; }
  // Whether the widget acts on a press before the control hears of it (a list selects the
  // row under the pointer first), so that the mouse-down event sees what the press did.
  virtual bool ActsOnPressFirst() const { return false; }
  // Close requests to a top-level widget, and what its window reports (size, place, state).
  virtual bool HandleWindowEvent(QEvent* /*event*/) { return false; }
  // Draws a self-drawn widget from the values last applied.
  virtual void Paint(QPainter& /*painter*/) {}
  // Widgets that get mouse events in place of the bound widget (a list's viewport).
  virtual std::vector<QWidget*> InputSources() const { return {widget_}; }

 protected:
  virtual QWidget* CreateWidget() = 0;
  // Place and size in the container; forms place themselves on the screen.
  virtual void SyncPlace(ControlBinder* container);
  // What differs between kinds: pictures, captions, colours, items, window flags.
  virtual void SyncKind() = 0;
  virtual void SyncVisibility();

  // Records a value as applied; true when it differs from the last one or the binder
  // applies everything afresh.
  template <typename T, typename U>
  bool Take(T& applied, const U& now) {
    if (!fresh_ && applied == now) return false;
    applied = now;
    return true;
  }
  bool Fresh() const { return fresh_; }
  // Hears the reports of a top-level widget's window.
  void WatchWindow(QObject* window);
  PictureCache& Pictures();
  QRect& AppliedRect() { return rect_; }

 private:
  void Adopt(QWidget* widget);
  void SyncCommon();
  void ReleaseWidget();

  QPointer<ControlMirror> mirror_;
  Control& control_;
  QPointer<QWidget> widget_;
  InputRelay* relay_ = nullptr;
  std::shared_ptr<int> life_ = std::make_shared<int>(0);
  bool fresh_ = true;
  bool restack_ = true;
  std::vector<Control*> stacked_;

  QRect rect_;
  bool visible_ = false;
  bool enabled_ = true;
  std::string toolTip_;
  int pointer_ = 0;
  PictureBytes icon_;
  Font font_;
};

// A widget that draws itself through its binder.
class PaintedWidget : public QWidget {
 public:
  explicit PaintedWidget(ControlBinder* binder) : binder_(binder) {}
  void Orphan() { binder_ = nullptr; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ControlBinder* binder_;
};

// Controls of these kinds are windows of their own and always lie above the drawn ones
// (images, labels, shapes) of the same container, whatever the order among siblings.
bool IsWindowedKind(ControlKind kind);

}  // namespace varlemo::qt
