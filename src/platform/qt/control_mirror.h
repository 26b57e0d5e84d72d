#pragma once

#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/picture_cache.h"

class QWidget;

namespace varlemo::qt {

class ControlBinder;

// Shows the control model on Qt widgets: each bound form becomes a top-level window and
// each control in it a widget, and user input comes back as the controls' events.
//
// The model has plain fields and no change notification, so the mirror compares: one pass
// walks the bound forms' trees and applies what changed since the last pass. A pass runs
// right after every event the mirror delivers and on a short timer for changes made by
// timers, sockets and waits; an unchanged control costs a few comparisons.
class ControlMirror : public QObject {
 public:
  static constexpr int kDefaultSyncIntervalMs = 15;

  ControlMirror();
  ~ControlMirror() override;
  ControlMirror(const ControlMirror&) = delete;
  ControlMirror& operator=(const ControlMirror&) = delete;

  // Mirrors a form and every control inside it from now on, until the form goes away.
  void Bind(Form& form);
  void Unbind(Form& form);
  // One pass over the bound forms.
  void Sync();
  void SetSyncInterval(int milliseconds) { timer_.setInterval(milliseconds); }

  // The widget that shows a control, once a pass has reached it.
  QWidget* WidgetOf(const Control& control) const;
  PictureCache& Pictures() { return pictures_; }

  // An error that escapes an event handler; by default it is written to standard error
  // and the program ends with status 1, since nothing may unwind through Qt.
  std::function<void(const std::string& what)> onUncaughtError;

  // Runs an event handler of a control whose binder's life is given, then a pass. During a
  // pass it waits until the pass is over.
  void Deliver(std::weak_ptr<void> life, std::function<void()> handler);

  void Register(ControlBinder* binder) { binders_.insert(binder); }
  void Unregister(ControlBinder* binder);

 private:
  ControlBinder& BinderFor(Control& control);
  void SyncTree(Control& control, ControlBinder* container);
  void ReportError(const std::string& what);

  std::vector<Form*> forms_;
  std::unordered_set<ControlBinder*> binders_;
  PictureCache pictures_;
  QTimer timer_;
  unsigned pass_ = 0;
  bool syncing_ = false;
};

}  // namespace varlemo::qt
