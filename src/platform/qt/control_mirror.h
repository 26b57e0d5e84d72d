#pragma once

#include <QObject>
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
class QtWebBanner;

// Shows the control model on Qt widgets: each bound form becomes a top-level window and
// each control in it a widget, made when the control is first shown, and user input comes
// back as the controls' events.
//
// The mirror listens to the bound forms' controls: a control whose property changes is put
// once on a list, with what the change affects, and a pass applies the listed changes and
// nothing else. The first change of a quiet period schedules the pass on the Qt loop at zero
// time; after an event the mirror delivers, the pass runs at once. With nothing changed the
// mirror costs nothing: it never polls.
class ControlMirror : public QObject, public ControlListener {
 public:
  ControlMirror();
  ~ControlMirror() override;
  ControlMirror(const ControlMirror&) = delete;
  ControlMirror& operator=(const ControlMirror&) = delete;

  // Mirrors a form and every control inside it from now on, until the form goes away.
  void Bind(Form& form);
  void Unbind(Form& form);
  // One pass: applies the changes listed since the last one.
  void Sync();
  // A pass, then what changed in every shown window painted at once: what the windows show
  // before the thread blocks, when no paint event would be handled.
  void ShowNow();
  // Whether changes wait for a pass, and how many controls they are on.
  bool PassScheduled() const { return scheduled_; }
  size_t ListedControls() const { return listed_.size(); }

  // The widget that shows a control, once a pass has reached it.
  QWidget* WidgetOf(const Control& control) const;
  // Browser controls show the pages this banner loads; without one they stay blank.
  void ShowPagesOf(QtWebBanner* banner) { webPages_ = banner; }
  QtWebBanner* WebPages() const { return webPages_; }
  PictureCache& Pictures() { return pictures_; }

  // An error that escapes an event handler; by default it is written to standard error
  // and the program ends with status 1, since nothing may unwind through Qt.
  std::function<void(const std::string& what)> onUncaughtError;

  // Runs an event handler of a control whose binder's life is given, then a pass. During a
  // pass it waits until the pass is over.
  void Deliver(std::weak_ptr<void> life, std::function<void()> handler);

  void Register(ControlBinder* binder) { binders_.insert(binder); }
  void Unregister(ControlBinder* binder);

  void ControlChanged(Control& control) override;
  void ControlGone(Control& control) override;

 private:
  ControlBinder& BinderFor(Control& control);
  ControlBinder* ExistingBinder(const Control& control) const;
  // The binder of a control with everything applied; its containers come first.
  ControlBinder* Ready(Control* control);
  void Apply(Control& control, unsigned changes);
  void ApplyTo(Control& control, ControlBinder& binder, ControlBinder* container, unsigned changes);
  void DetachTree(Control& control);
  void QueueRestack(ControlBinder* binder);
  void ReportError(const std::string& what);

  std::vector<Form*> forms_;
  std::unordered_set<ControlBinder*> binders_;
  std::vector<Control*> listed_;    // controls with changes, in the order of their first
  std::vector<Control*> applying_;  // the list a running pass works through
  std::vector<ControlBinder*> restacks_;
  PictureCache pictures_;
  QtWebBanner* webPages_ = nullptr;
  unsigned passes_ = 0;
  bool scheduled_ = false;
  bool syncing_ = false;
};

}  // namespace varlemo::qt
