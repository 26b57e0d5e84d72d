#include "platform/qt/control_mirror.h"

#include <QPointer>
#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "platform/qt/button_binder.h"
#include "platform/qt/form_binder.h"
#include "platform/qt/label_binder.h"
#include "platform/qt/list_binder.h"
#include "platform/qt/picture_binder.h"
#include "platform/qt/text_box_binder.h"
#include "platform/qt/video_binder.h"

namespace varlemo::qt {
namespace {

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
    default:
      return std::make_unique<PictureBinder>(mirror, control);
  }
}

// Passes between two sweeps of decoded pictures whose bytes are gone.
constexpr unsigned kPassesPerSweep = 64;

}  // namespace

ControlMirror::ControlMirror() {
  timer_.setInterval(kDefaultSyncIntervalMs);
  connect(&timer_, &QTimer::timeout, this, [this] { Sync(); });
}

ControlMirror::~ControlMirror() {
  timer_.stop();
  // The widgets go with their binders; the controls may outlive the mirror.
  const std::vector<ControlBinder*> binders(binders_.begin(), binders_.end());
  for (ControlBinder* binder : binders) binder->Model().binding.reset();
}

void ControlMirror::Bind(Form& form) {
  if (std::find(forms_.begin(), forms_.end(), &form) == forms_.end()) forms_.push_back(&form);
  BinderFor(form);
  if (!timer_.isActive()) timer_.start();
  Sync();
}

void ControlMirror::Unbind(Form& form) {
  std::erase(forms_, &form);
  Sync();
}

void ControlMirror::Unregister(ControlBinder* binder) {
  binders_.erase(binder);
  std::erase(forms_, &binder->Model());
}

QWidget* ControlMirror::WidgetOf(const Control& control) const {
  auto* binder = dynamic_cast<ControlBinder*>(control.binding.get());
  return binder && binder->Mirror() == this ? binder->Widget() : nullptr;
}

ControlBinder& ControlMirror::BinderFor(Control& control) {
  auto* binder = dynamic_cast<ControlBinder*>(control.binding.get());
  if (binder && binder->Mirror() == this) return *binder;
  control.binding = NewBinder(*this, control);
  return static_cast<ControlBinder&>(*control.binding);
}

void ControlMirror::Sync() {
  if (syncing_) return;
  syncing_ = true;
  ++pass_;
  for (Form* form : forms_) SyncTree(*form, nullptr);
  // Controls the walk did not reach have left the bound trees.
  for (ControlBinder* binder : binders_) {
    if (binder->visitedPass != pass_) binder->Detach();
  }
  if (pass_ % kPassesPerSweep == 0) pictures_.DropUnused();
  syncing_ = false;
}

void ControlMirror::SyncTree(Control& control, ControlBinder* container) {
  ControlBinder& binder = BinderFor(control);
  binder.visitedPass = pass_;
  if (binder.Sync(container) && container) container->MarkRestack();
  for (Control* child : control.Children()) SyncTree(*child, &binder);
  binder.RestackChildren();
}

void ControlMirror::Deliver(std::weak_ptr<void> life, std::function<void()> handler) {
  if (syncing_) {
    QTimer::singleShot(0, this, [this, life, handler] { Deliver(life, handler); });
    return;
  }
  if (life.expired() || !handler) return;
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
