/*
 * Mirrors bound forms onto Qt widgets in batched passes. ControlChanged lists a control and posts
 * one queued Sync, and Sync drains the list, handing each control's accumulated change bits to its
 * binder through ApplyTo. Ready binds and fully applies a control's containers before the control
 * itself, so widgets get parents from the top down, and children that were waiting for a parent
 * widget are readied once it exists. Restacking is queued during the pass and runs after it.
 * Deliver runs event handlers only outside a pass, catches what they throw and then runs a pass.
 */
#include "platform/qt/control_mirror.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/qt/browser_binder.h"
#include "platform/qt/button_binder.h"
#include "platform/qt/form_binder.h"
#include "platform/qt/label_binder.h"
#include "platform/qt/list_binder.h"
#include "platform/qt/picture_binder.h"
#include "platform/qt/text_box_binder.h"
#include "platform/qt/video_binder.h"

namespace varlemo::qt {
namespace {

// Any kind not named here gets a PictureBinder. The static cast to Form& relies on a control of
// kind Form being a Form object.
std::unique_ptr<ControlBinder> NewBinder(ControlMirror& mirror, Control& control) {
  switch (control.Kind()) {
    case ControlKind::Form:
      return std::make_unique<FormBinder>(mirror, static_cast<Form&>(control));
    case ControlKind::Label:
      return std::make_unique<LabelBinder>(mirror, control);
    case ControlKind::ListBox:
      return std::make_unique<ListBinder>(mirror, control);
    case ControlKind::TextBox:
      return std::make_unique<TextBoxBinder>(mirror, control);
    case ControlKind::Button:
      return std::make_unique<ButtonBinder>(mirror, control);
    case ControlKind::Video:
      return std::make_unique<VideoBinder>(mirror, control);
    case ControlKind::Browser:
      return std::make_unique<BrowserBinder>(mirror, control, mirror.WebPages());
    default:
      return std::make_unique<PictureBinder>(mirror, control);
  }
}

// Passes between two sweeps of decoded pictures whose bytes are gone.
constexpr unsigned kPassesPerSweep = 64;

}  // namespace

ControlMirror::ControlMirror() = default;

// Entries in listed_ can be null after ControlGone, hence the check.
ControlMirror::~ControlMirror() {
  // The controls may outlive the mirror: they stop telling it of changes, and their widgets
  // go with their binders.
  for (Control* control : listed_)
    if (control) control->TakeChanges();
  for (Form* form : forms_) form->SetListener(nullptr);
  // Iterates a copy, so binders_ may change while bindings are reset and binders destroyed.
  const std::vector<ControlBinder*> binders(binders_.begin(), binders_.end());
  for (ControlBinder* binder : binders) binder->Model().binding.reset();
}

// Binding the same form twice adds it to forms_ only once. Ready applies the form in full before
// Sync runs whatever is already listed.
void ControlMirror::Bind(Form& form) {
  if (std::find(forms_.begin(), forms_.end(), &form) == forms_.end()) forms_.push_back(&form);
  form.SetListener(this);
  Ready(&form);
  Sync();
}

// The binders stay on the controls, detached, so a later Bind applies them afresh instead of
// making new ones.
void ControlMirror::Unbind(Form& form) {
  std::erase(forms_, &form);
  form.SetListener(nullptr);
  DetachTree(form);
}

// A binder may also be queued for restacking or be a form's binder, so every list that can hold it
// drops it.
void ControlMirror::Unregister(ControlBinder* binder) {
  binders_.erase(binder);
  std::erase(restacks_, binder);
  std::erase(forms_, &binder->Model());
}

QWidget* ControlMirror::WidgetOf(const Control& control) const {
  ControlBinder* binder = ExistingBinder(control);
  return binder ? binder->Widget() : nullptr;
}

// A binding made by another mirror, or one that is not a ControlBinder, counts as none here.
ControlBinder* ControlMirror::ExistingBinder(const Control& control) const {
  auto* binder = dynamic_cast<ControlBinder*>(control.binding.get());
  return binder && binder->Mirror() == this ? binder : nullptr;
}

// Replaces a binding that belongs to another mirror, or that is missing, with a binder made for
// this control's kind.
ControlBinder& ControlMirror::BinderFor(Control& control) {
  if (ControlBinder* binder = ExistingBinder(control)) return *binder;
  control.binding = NewBinder(*this, control);
  return static_cast<ControlBinder&>(*control.binding);
}

// Only the first change after a pass posts the queued Sync; later ones only append until that Sync
// clears scheduled_.
void ControlMirror::ControlChanged(Control& control) {
  listed_.push_back(&control);
  if (scheduled_) return;
  scheduled_ = true;
  // A pass right after the event being handled, even one that waits and pumps events.
  QMetaObject::invokeMethod(
      this, [this] { Sync(); }, Qt::QueuedConnection);
}

// Nulls the entries instead of erasing them, so the index Sync is walking through applying_ stays
// valid; Sync skips the nulls.
void ControlMirror::ControlGone(Control& control) {
  std::replace(listed_.begin(), listed_.end(), &control, static_cast<Control*>(nullptr));
  std::replace(applying_.begin(), applying_.end(), &control, static_cast<Control*>(nullptr));
}

// syncing_ keeps a nested call, from a handler or ShowNow during a pass, from starting a second
// pass over the same lists.
void ControlMirror::Sync() {
  scheduled_ = false;
  if (syncing_) return;
  syncing_ = true;
  while (!listed_.empty()) {
    // Changes made while applying land in the now-empty listed_, and the while loop keeps taking
    // them until a round lists nothing new.
    applying_.swap(listed_);
    for (size_t i = 0; i < applying_.size(); ++i) {
      Control* control = applying_[i];
      if (!control) continue;  // gone since it was listed
      Apply(*control, control->TakeChanges());
    }
    applying_.clear();
  }
  // Stacking last, once every widget of the pass has its parent.
  for (size_t i = 0; i < restacks_.size(); ++i) restacks_[i]->RestackChildren();
  restacks_.clear();
  // With kPassesPerSweep at 64, passes 64, 128 and 192 sweep the picture cache.
  if (++passes_ % kPassesPerSweep == 0) pictures_.DropUnused();
  syncing_ = false;
}

void ControlMirror::ShowNow() {
  if (syncing_) return;
  Sync();
  // Each window paints what changed and nothing more, as its posted update would.
  for (Form* form : forms_) {
    QWidget* window = WidgetOf(*form);
    if (!window || !window->isVisible()) continue;
    // Sending the update request synchronously makes the window flush its pending repaint now,
    // instead of waiting for the event loop.
    QEvent paintChanges(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(window, &paintChanges);
  }
}

void ControlMirror::Apply(Control& control, unsigned changes) {
  // A control whose listener is no longer this mirror has left the mirrored trees.
  if (control.Listener() != this) {
    // Left the mirrored trees: its widget hides until it comes back.
    DetachTree(control);
    return;
  }
  ApplyTo(control, BinderFor(control), Ready(control.Container()), changes);
}

// Recurses up the container chain. For a button in a frame on a form, the form is applied first,
// then the frame with the form's binder as its container, and the frame's binder is returned to be
// the button's container.
ControlBinder* ControlMirror::Ready(Control* control) {
  if (!control) return nullptr;
  ControlBinder& binder = BinderFor(*control);
  if (binder.Fresh()) ApplyTo(*control, binder, Ready(control->Container()), kChangeAll);
  return &binder;
}

void ControlMirror::ApplyTo(Control& control, ControlBinder& binder, ControlBinder* container,
                            unsigned changes) {
  // Read before Apply, which may create the widget.
  const bool waiting = !binder.Widget();
  // Apply returns true when the widget changed parent, so the container's children need stacking
  // again.
  if (binder.Apply(container, changes) && container) {
    container->MarkRestack();
    QueueRestack(container);
  }
  if (binder.NeedsRestack()) QueueRestack(&binder);
  // The controls inside that waited for this widget, and those that came with the control
  // into the tree, get theirs now.
  if ((waiting || (changes & kChangeContainer)) && binder.Widget())
    for (Control* child : control.Children()) Ready(child);
}

// Descendants are still visited when this control has no binder of this mirror.
void ControlMirror::DetachTree(Control& control) {
  if (ControlBinder* binder = ExistingBinder(control)) binder->Detach();
  for (Control* child : control.Children()) DetachTree(*child);
}

void ControlMirror::QueueRestack(ControlBinder* binder) {
  // A linear search keeps each binder in the queue at most once per pass.
  if (std::find(restacks_.begin(), restacks_.end(), binder) == restacks_.end())
    restacks_.push_back(binder);
}

void ControlMirror::Deliver(std::weak_ptr<void> life, std::function<void()> handler) {
  // During a pass the handler is retried on a zero-time timer until the pass is over. The life
  // token is checked only afterwards, so a binder destroyed in the meantime drops the handler.
  if (syncing_) {
    QTimer::singleShot(0, this, [this, life, handler] { Deliver(life, handler); });
    return;
  }
  if (life.expired() || !handler) return;
  // The handler may destroy the mirror; the QPointer then turns null and the pass is skipped.
  QPointer<ControlMirror> self(this);
  try {
    handler();
  } catch (const std::exception& error) {
    ReportError(error.what());
  } catch (...) {
    ReportError("unknown error");
  }
  if (self) Sync();
}

// If the installed handler throws, the error falls through to standard error and the program exits
// with status 1.
void ControlMirror::ReportError(const std::string& what) {
  if (onUncaughtError) {
    try {
      onUncaughtError(what);
      return;
    } catch (...) {
    }
  }
  std::cerr << "error in an event handler: " << what << std::endl;
  std::exit(1);
}

}  // namespace varlemo::qt
