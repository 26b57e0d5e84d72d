/*
 * Keeps the control tree in step with its listener: each control holds its children, stacking keys
 * and the change bits waiting for the listener. Property setters call MarkChanged, which reports a
 * control to its listener the first time after each TakeChanges. SetContainer and the z-order
 * moves renumber the keys and mark the container's order changed; Children sorts by key only when
 * it is next read. Form adds loading, closing and window-state steps that run the client's
 * callbacks.
 */
#include "platform/controls.h"

#include <algorithm>

namespace varlemo {

Control::Control(ControlKind kind, std::string name, int index)
    : kind_(kind), name_(std::move(name)), index_(index) {}

Control::~Control() {
  // Telling the listener first lets it drop this control from its list before the pointer dangles.
  if (listedBy_) listedBy_->ControlGone(*this);
  listedBy_ = nullptr;
  listener_ = nullptr;  // so that leaving the container lists nothing
  SetContainer(nullptr);
  // Children must outlive this loop; they are only detached, not destroyed.
  for (Control* child : children_) {
    child->container_ = nullptr;
    // Out of every mirrored tree: a mirror hears of it and lets the child's widget go.
    child->MarkChanged(kChangeContainer);
    child->SetListener(nullptr);
  }
}

void Control::MarkChanged(unsigned changes) {
  // The child bits are stripped before the check below, so a control with no listener still passes
  // kChangePlace to its children.
  if (changes & kChangeChildPlaces) {
    for (Control* child : children_) child->MarkChanged(kChangePlace);
    changes &= ~static_cast<unsigned>(kChangeChildPlaces);
  }
  // Returns when every bit is already pending, so repeated changes cost no call to the listener.
  if (!listener_ || (pending_ & changes) == changes) return;
  pending_ |= changes;
  if (!listedBy_) {
    listedBy_ = listener_;
    listener_->ControlChanged(*this);
  }
}

unsigned Control::TakeChanges() {
  // Clearing listedBy_ lets the next change report the control to the listener again.
  listedBy_ = nullptr;
  return std::exchange(pending_, 0u);
}

void Control::SetListener(ControlListener* listener) {
  listener_ = listener;
  for (Control* child : children_) child->SetListener(listener);
}

void Control::SetContainer(Control* container) {
  if (container == container_) return;
  if (container_) {
    auto& siblings = container_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    // Recomputes the keys only when the leaving control held an end key; an empty container keeps
    // its old keys.
    if (!siblings.empty() && (zKey_ == container_->backKey_ || zKey_ == container_->frontKey_)) {
      auto [back, front] = std::minmax_element(
          siblings.begin(), siblings.end(),
          [](const Control* a, const Control* b) { return a->zKey_ < b->zKey_; });
      container_->backKey_ = (*back)->zKey_;
      container_->frontKey_ = (*front)->zKey_;
    }
    container_->MarkChanged(kChangeOrder);
  }
  // The old tree's listener hears that the control left it, the new one that it came.
  MarkChanged(kChangeContainer);
  container_ = container;
  ControlListener* listener = container_ ? container_->listener_ : nullptr;
  if (listener != listener_) SetListener(listener);
  if (container_) {
    auto& siblings = container_->children_;
    // For example, with keys 0, 1 and 2 and frontKey_ 2 a newcomer gets 3; it is appended last, so
    // the order stays sorted.
    zKey_ = siblings.empty() ? container_->frontKey_ : ++container_->frontKey_;
    if (siblings.empty()) container_->backKey_ = zKey_;
    siblings.push_back(this);
    container_->MarkChanged(kChangeOrder);
    MarkChanged(kChangeContainer);
  }
}

void Control::SetContainerBehind(Control& sibling) {
  Control* container = sibling.container_;
  if (!container || &sibling == this)
    throw ClientError(name_ + " cannot go behind " + sibling.name_ + ", which has no container");
  SetContainer(container);
  // The sibling and everything in front of it move up one place; this control takes the
  // sibling's old place.
  const long long place = sibling.zKey_;
  // With keys 0, 1, 2 and the sibling at 1, this control is first given 3; then 1 becomes 2 and 2
  // becomes 3, and this control takes 1.
  for (Control* other : container->children_)
    if (other != this && other->zKey_ >= place) ++other->zKey_;
  zKey_ = place;
  auto [back, front] =
      std::minmax_element(container->children_.begin(), container->children_.end(),
                          [](const Control* a, const Control* b) { return a->zKey_ < b->zKey_; });
  container->backKey_ = (*back)->zKey_;
  container->frontKey_ = (*front)->zKey_;
  container->childrenUnordered_ = true;
  container->MarkChanged(kChangeOrder);
}

void Control::MoveAmongSiblings(bool toFront) {
  if (!container_) return;
  Control& c = *container_;
  if (zKey_ == (toFront ? c.frontKey_ : c.backKey_)) return;
  // Keys only grow at the front and shrink at the back, so they may go below zero.
  zKey_ = toFront ? ++c.frontKey_ : --c.backKey_;
  c.childrenUnordered_ = true;
  c.MarkChanged(kChangeOrder);
}

const std::vector<Control*>& Control::Children() const {
  if (childrenUnordered_) {
    std::sort(children_.begin(), children_.end(),
              [](const Control* a, const Control* b) { return a->zKey_ < b->zKey_; });
    childrenUnordered_ = false;
  }
  return children_;
}

void Control::BringToFront() {
  MoveAmongSiblings(true);
}

void Control::SendToBack() {
  MoveAmongSiblings(false);
}

int Control::ZIndex() const {
  if (!container_) return 0;
  const auto& siblings = container_->Children();
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Control::SetText(const std::string& text) {
  if (text == Caption) return;
  Caption = text;
  // The caret stays within the text: at most one position per character.
  int characters = 0;
  // Counts UTF-8 characters by skipping continuation bytes: "é" is two bytes but one character.
  for (unsigned char c : Caption.Get()) characters += (c & 0xC0) != 0x80;
  if (SelStart > characters) SelStart = characters;
  if (events.change) events.change();
}

void Form::Load() {
  if (loaded) return;
  // Set before onLoad runs, so a Load called from onLoad returns at once.
  loaded = true;
  if (onLoad) onLoad();
}

void Form::Unload() {
  if (loaded) {
    loaded = false;
    if (onUnload) onUnload();
  }
  Visible = false;
}

bool Form::RequestClose() {
  bool cancel = false;
  if (onQueryUnload) onQueryUnload(cancel);
  if (cancel) return false;
  Unload();
  return true;
}

void Form::SetWindowState(WindowState state) {
  if (state == windowState) return;
  windowState = state;
  if (events.resize) events.resize();
}

void Form::SetTopMost(bool on) {
  topMost = on;
  // The counter changes on every call, so the raise is marked even when topMost stays the same.
  ++raiseRequests;
}

}  // namespace varlemo
