#include "platform/qt/control_binder.h"

#include <QCursor>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/qt/control_mirror.h"
#include "platform/qt/input_relay.h"
#include "platform/qt/model_values.h"

namespace varlemo::qt {
namespace {

// Marks the widgets that stand for controls, so that a dying container hands them back
// instead of deleting them with itself.
constexpr char kBoundProperty[] = "varlemoBound";

// Marks the longest sequence of widgets whose present places already rise in the wanted order.
std::vector<bool> LongestRunInOrder(const std::vector<QWidget*>& wanted,
                                    const std::unordered_map<const QObject*, int>& stacked) {
  const size_t n = wanted.size();
  std::vector<int> places(n);
  for (size_t i = 0; i < n; ++i) places[i] = stacked.at(wanted[i]);
  // Patience sorting: tails[k] is the index ending the best run of length k + 1.
  std::vector<size_t> tails;
  std::vector<size_t> before(n, SIZE_MAX);
  for (size_t i = 0; i < n; ++i) {
    auto at = std::lower_bound(tails.begin(), tails.end(), places[i],
                               [&](size_t t, int p) { return places[t] < p; });
    if (at != tails.begin()) before[i] = *(at - 1);
    if (at == tails.end())
      tails.push_back(i);
    else
      *at = i;
  }
  std::vector<bool> staying(n, false);
  for (size_t i = tails.empty() ? SIZE_MAX : tails.back(); i != SIZE_MAX; i = before[i])
    staying[i] = true;
  return staying;
}

}  // namespace

bool IsWindowedKind(ControlKind kind) {
  switch (kind) {
    case ControlKind::Image:
    case ControlKind::Label:
    case ControlKind::Shape:
      return false;
    default:
      return true;
  }
}

void PaintedWidget::paintEvent(QPaintEvent* event) {
  if (!binder_) return;
  QPainter painter(this);
  // Qt draws pictures and fills as plain blits only inside a rectangular clip; in any other
  // clip it hands them to its worker threads in slices. A region of several rectangles is
  // painted one rectangle at a time; the clip also tells the binder what it may skip.
  for (const QRect& rect : event->region()) {
    painter.setClipRect(rect);
    binder_->Paint(painter);
  }
}

ControlBinder::ControlBinder(ControlMirror& mirror, Control& control)
    : mirror_(&mirror), control_(control) {
  mirror.Register(this);
}

ControlBinder::~ControlBinder() {
  if (mirror_) mirror_->Unregister(this);
  ReleaseWidget();
}

void ControlBinder::ReleaseWidget() {
  if (relay_) {
    relay_->Orphan();
    relay_->deleteLater();
    relay_ = nullptr;
  }
  if (!widget_) return;
  // The widgets of controls that outlive this one go back to their binders.
  for (QWidget* child : widget_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->property(kBoundProperty).toBool()) {
      child->hide();
      child->setParent(nullptr);
    }
  }
  if (auto* painted = dynamic_cast<PaintedWidget*>(widget_.data())) painted->Orphan();
  widget_->blockSignals(true);
  widget_->hide();
  // Later, not now: the control may be going away inside one of its own widget's events.
  widget_->deleteLater();
  widget_ = nullptr;
}

void ControlBinder::Adopt(QWidget* widget) {
  if (relay_) {  // the old widget was deleted from outside
    relay_->Orphan();
    relay_->deleteLater();
  }
  widget_ = widget;
  widget->setProperty(kBoundProperty, true);
  relay_ = new InputRelay(*this);
  for (QWidget* source : InputSources()) {
    source->setMouseTracking(true);
    source->installEventFilter(relay_);
  }
  fresh_ = true;
}

void ControlBinder::WatchWindow(QObject* window) {
  if (relay_) window->installEventFilter(relay_);
}

ControlMirror* ControlBinder::Mirror() const {
  return mirror_.data();
}

PictureCache& ControlBinder::Pictures() {
  return mirror_->Pictures();
}

double ControlBinder::EventUnitsPerPixel() const {
  if (control_.Kind() == ControlKind::Form || control_.Kind() == ControlKind::PictureBox)
    return UnitsPerPixel(control_.ScaleMode);
  const Control* container = control_.Container();
  return container ? UnitsPerPixel(container->ScaleMode) : 1.0;
}

bool ControlBinder::Apply(ControlBinder* container, unsigned changes) {
  if (!widget_) {
    // The widget is made when the control is first shown, inside its container's widget;
    // until then a pass only forgets what changed.
    const bool placed = control_.Kind() == ControlKind::Form || (container && container->Widget());
    if (!control_.Visible || !placed) {
      Forget();
      return false;
    }
    Adopt(CreateWidget());
  }
  if (fresh_) changes = kChangeAll;
  bool reparented = false;
  if (control_.Kind() != ControlKind::Form && (changes & kChangeContainer)) {
    QWidget* parent = container ? container->Widget() : nullptr;
    if (widget_->parentWidget() != parent) {
      widget_->setParent(parent);  // hides the widget
      visible_ = false;
      reparented = true;
    }
  }
  if (changes & PlaceChanges()) SyncPlace(container);
  if (changes & (kChangeLook | kChangePicture)) SyncCommon();
  SyncKind(changes);
  if (changes & (kChangeVisibility | kChangeContainer)) SyncVisibility();
  if (changes & kChangeOrder) restack_ = true;
  fresh_ = false;
  return reparented;
}

void ControlBinder::SyncPlace(ControlBinder* container) {
  const double unitsPerPixel = container ? UnitsPerPixel(container->Model().ScaleMode) : 1.0;
  const QRect rect =
      PixelRect(control_.Left, control_.Top, control_.Width, control_.Height, unitsPerPixel);
  if (Take(rect_, rect)) widget_->setGeometry(rect);
}

void ControlBinder::SyncCommon() {
  if (Take(enabled_, control_.Enabled)) {
    widget_->setEnabled(control_.Enabled);
    // A standard widget keeps the mouse events it does not use from its container; a
    // disabled control hands them all to the container.
    widget_->setAttribute(Qt::WA_NoMousePropagation, control_.Enabled && !ConsumesInput());
  }
  if (Take(toolTip_, control_.ToolTipText))
    widget_->setToolTip(QString::fromStdString(control_.ToolTipText));
  if (Take(font_, control_.font)) widget_->setFont(ToQFont(control_.font));
  const bool pointerChanged = Take(pointer_, control_.MousePointer);
  const bool iconChanged = Take(icon_, control_.MouseIcon.data);
  if (pointerChanged || (iconChanged && pointer_ == 99)) {
    if (auto shape = CursorShapeOf(pointer_)) {
      widget_->setCursor(*shape);
    } else if (pointer_ == 99 && icon_) {
      const QPixmap icon = Pictures().Get(icon_);
      if (icon.isNull())
        widget_->unsetCursor();
      else
        widget_->setCursor(QCursor(icon, 0, 0));
    } else {
      widget_->unsetCursor();
    }
  }
}

void ControlBinder::SyncVisibility() {
  if (Take(visible_, control_.Visible)) widget_->setVisible(control_.Visible);
}

void ControlBinder::RestackChildren() {
  if (!restack_ || !widget_) return;
  restack_ = false;
  // The wanted order, from the back: windowless controls behind the windowed ones, each
  // group in the model's order.
  std::vector<QWidget*> wanted;
  for (bool windowed : {false, true}) {
    for (Control* child : control_.Children()) {
      if (IsWindowedKind(child->Kind()) != windowed) continue;
      auto* binder = dynamic_cast<ControlBinder*>(child->binding.get());
      if (binder && binder->Widget() && binder->Widget()->parentWidget() == widget_)
        wanted.push_back(binder->Widget());
    }
  }
  // Only the widgets outside the longest run already in order move, each one just under the
  // widget that follows it: a control brought to front moves alone, and only what moves is
  // painted again.
  std::unordered_map<const QObject*, int> stacked;
  int place = 0;
  for (const QObject* sibling : widget_->children()) stacked.emplace(sibling, place++);
  const std::vector<bool> staying = LongestRunInOrder(wanted, stacked);
  for (size_t i = wanted.size(); i-- > 0;) {
    if (staying[i]) continue;
    if (i + 1 == wanted.size())
      wanted[i]->raise();
    else
      wanted[i]->stackUnder(wanted[i + 1]);
  }
}

void ControlBinder::Detach() {
  if (!widget_ || fresh_) return;
  widget_->hide();
  fresh_ = true;
}

}  // namespace varlemo::qt
