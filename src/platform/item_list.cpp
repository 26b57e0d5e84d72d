#include "platform/controls.h"

namespace varlemo {

// A list the program fills afresh has no selection until the user makes one.
ItemList& ItemList::operator=(std::vector<std::string> items) {
  owner_->ListIndex = -1;
  if (items_ == items) return *this;
  items_ = std::move(items);
  Record({ItemEdit::Kind::Reload, 0, {}});
  return *this;
}

void ItemList::insert(size_t index, std::string item) {
  Check(index, items_.size() + 1);
  items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
  Record({ItemEdit::Kind::Insert, index, std::move(item)});
}

void ItemList::erase(size_t index) {
  Check(index, items_.size());
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
  Record({ItemEdit::Kind::Remove, index, {}});
}

void ItemList::Set(size_t index, std::string item) {
  Check(index, items_.size());
  if (items_[index] == item) return;
  erase(index);
  insert(index, std::move(item));
}

void ItemList::clear() {
  owner_->ListIndex = -1;
  if (items_.empty()) return;
  items_.clear();
  Record({ItemEdit::Kind::Reload, 0, {}});
}

void ItemList::Record(ItemEdit edit) {
  // Unmirrored lists keep no journal: a mirror that comes later loads them whole.
  if (IsListened(*owner_)) {
    const bool reloading = !edits_.empty() && edits_.front().kind == ItemEdit::Kind::Reload;
    // A reload stands for everything before it and after it; a journal longer than the list
    // costs more to replay than loading the list.
    if (edit.kind == ItemEdit::Kind::Reload || edits_.size() >= items_.size()) {
      edits_.assign(1, {ItemEdit::Kind::Reload, 0, {}});
    } else if (!reloading) {
      edits_.push_back(std::move(edit));
    }
  }
  MarkChanged(*owner_, kChangeItems);
}

std::ostream& operator<<(std::ostream& out, const ItemList& list) {
  out << "{";
  for (size_t i = 0; i < list.size(); ++i) out << (i ? ", \"" : "\"") << list[i] << "\"";
  return out << "}";
}

}  // namespace varlemo
