#include "platform/controls.h"

#include <algorithm>

namespace varlemo {

Control::Control(ControlKind kind, std::string name, int index)
    : kind_(kind), name_(std::move(name)), index_(index) {}

Control::~Control() {
  SetContainer(nullptr);
  for (Control* child : children_) child->container_ = nullptr;
}

void Control::SetContainer(Control* container) {
  if (container == container_) return;
  if (container_) {
    auto& siblings = container_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  container_ = container;
  if (container_) container_->children_.push_back(this);
}

void Control::BringToFront() {
  if (!container_) return;
  auto& siblings = container_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  siblings.push_back(this);
}

void Control::SendToBack() {
  if (!container_) return;
  auto& siblings = container_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  siblings.insert(siblings.begin(), this);
}

int Control::ZIndex() const {
  if (!container_) return 0;
  const auto& siblings = container_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Control::SetText(const std::string& text) {
  if (text == Caption) return;
  Caption = text;
  // The caret stays within the text: at most one position per character.
  int characters = 0;
  for (unsigned char c : Caption) characters += (c & 0xC0) != 0x80;
  if (SelStart > characters) SelStart = characters;
  if (events.change) events.change();
}

void Form::Load() {
  if (loaded) return;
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
  ++raiseRequests;
}

}  // namespace varlemo
