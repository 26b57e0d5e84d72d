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

// Mirrors one control into one widget. The mirror hands it what changed in the control;
// it compares those values with what it last applied and touches the widget only where
// they differ. One subclass per kind of control.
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

  // Brings the widget in line with what changed in the model (ControlChange bits; all of
  // them when the binder applies afresh); container is the binder of the control's container
  // (none for forms). A control gets its widget when it is first shown and its container
  // has one. Returns true when the widget changed parent.
  bool Apply(ControlBinder* container, unsigned changes);
  // Whether the next Apply applies everything: the widget is new or was detached.
  bool Fresh() const { return fresh_; }
  // Stacks the children's widgets in the order of the model's children.
  void RestackChildren();
  bool NeedsRestack() const { return restack_; }
  void MarkRestack() { restack_ = true; }
  // Hides the widget of a control that left the mirrored tree; when the control comes back
  // everything is applied afresh.
  void Detach();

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
  // Which changes move or size the widget.
  virtual unsigned PlaceChanges() const { return kChangePlace | kChangeContainer; }
  // Place and size in the container; forms place themselves on the screen.
  virtual void SyncPlace(ControlBinder* container);
  // What differs between kinds, for the changes given: pictures, captions, colours, items,
  // window flags.
  virtual void SyncKind(unsigned changes) = 0;
  virtual void SyncVisibility();
  // Drops what the model keeps for the binder while the control has no widget: the widget,
  // when it comes, applies everything afresh.
  virtual void Forget() {}

  // Records a value as applied; true when it differs from the last one or the binder
  // applies everything afresh.
  template <typename T, typename U>
  bool Take(T& applied, const U& now) {
    if (!fresh_ && applied == now) return false;
    applied = now;
    return true;
  }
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
