#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/client_error.h"

namespace varlemo {

class Control;

using PictureBytes = std::shared_ptr<const std::vector<uint8_t>>;

// A picture as the controls hold it: which resource it came from and its encoded bytes
// (PNG or JPEG; the frame a video view shows is a BMP frame). Copying a picture between
// controls shares the bytes.
struct Picture {
  int resourceId = 0;      // 0 when the picture is not a numbered resource
  std::string designName;  // name of a window-design picture, empty otherwise
  PictureBytes data;

  bool Empty() const { return !data; }
  bool operator==(const Picture& o) const {
    return resourceId == o.resourceId && designName == o.designName && data == o.data;
  }
};

struct Font {
  std::string name = "WenQuanYi Micro Hei";
  double size = 9;
  bool bold = false;
  bool operator==(const Font&) const = default;
};

// What a change to a control affects, as bits. A backend that mirrors the controls applies
// only what is marked.
enum ControlChange : unsigned {
  kChangePlace = 1u << 0,       // position and size; of windows also stay-on-top
  kChangeLook = 1u << 1,        // colours, font, enabled, cursor, tooltip, opacity, shape
  kChangeText = 1u << 2,        // caption or text; of text boxes the caret and focus requests
  kChangePicture = 1u << 3,     // picture, persistent image, cursor and window icons
  kChangeOrder = 1u << 4,       // the order of the control's children
  kChangeVisibility = 1u << 5,  // shown or hidden; of windows also the state and requests
  kChangeItems = 1u << 6,       // list items and the selected item
  kChangeContainer = 1u << 7,   // moved into another container, or into a mirrored tree
  kChangeAll = (1u << 8) - 1,
  // Not a change of the control itself: the place of each of its children changed.
  kChangeChildPlaces = 1u << 8,
};

// Marks a change of the control (defined with Control).
void MarkChanged(Control& control, unsigned changes);
// Whether anyone listens to the control's changes (defined with Control).
bool IsListened(const Control& control);

// A property of a control: reads as its value; assigning a value that differs from it marks
// the control as changed in what the property affects. Assigning the same value marks
// nothing.
template <typename T, unsigned Affects>
class Property {
 public:
  explicit Property(Control* owner, T value = T()) : owner_(owner), value_(std::move(value)) {}
  Property(const Property&) = delete;

  Property& operator=(const Property& other) { return *this = other.value_; }
  Property& operator=(const T& value) {
    if (!(value_ == value)) {
      value_ = value;
      MarkChanged(*owner_, Affects);
    }
    return *this;
  }
  Property& operator=(T&& value) {
    if (!(value_ == value)) {
      value_ = std::move(value);
      MarkChanged(*owner_, Affects);
    }
    return *this;
  }

  operator const T&() const { return value_; }
  const T& Get() const { return value_; }

  // What the code does with a shared pointer in place.
  explicit operator bool() const requires requires(const T& v) { *v; }
  { return static_cast<bool>(value_); }
  decltype(auto) operator*() const requires requires(const T& v) { *v; }
  { return *value_; }
  const T& operator->() const requires requires(const T& v) { *v; }
  { return value_; }

  // Arithmetic in place, for numbers.
  Property& operator+=(const T& d) requires std::is_arithmetic_v<T> {
    return *this = static_cast<T>(value_ + d);
  }
  Property& operator-=(const T& d) requires std::is_arithmetic_v<T> {
    return *this = static_cast<T>(value_ - d);
  }
  Property& operator++() requires std::is_integral_v<T> {
    return *this = static_cast<T>(value_ + 1);
  }

  // What the code does with a text in place.
  bool empty() const requires std::is_same_v<T, std::string> { return value_.empty(); }
  size_t size() const requires std::is_same_v<T, std::string> { return value_.size(); }
  const char* c_str() const requires std::is_same_v<T, std::string> { return value_.c_str(); }
  void clear() requires std::is_same_v<T, std::string> { *this = T(); }

  // Comparisons and concatenation of class values, which do not convert on their own.
  friend bool operator==(const Property& a, const Property& b) requires std::is_class_v<T> {
    return a.value_ == b.value_;
  }
  friend bool operator==(const Property& a, const T& b) requires std::is_class_v<T> {
    return a.value_ == b;
  }
  friend T operator+(const Property& a, const T& b) requires std::is_same_v<T, std::string> {
    return a.value_ + b;
  }
  friend T operator+(const T& a, const Property& b) requires std::is_same_v<T, std::string> {
    return a + b.value_;
  }
  friend T operator+(const Property& a, const Property& b) requires std::is_same_v<T, std::string> {
    return a.value_ + b.value_;
  }
  friend std::ostream& operator<<(std::ostream& out, const Property& p) requires
      requires(std::ostream& o, const T& v) {
    o << v;
  }
  { return out << p.value_; }

 private:
  Control* owner_;
  T value_;
};

// A list held by a control (its persistent image): whole-list changes, each marking the
// control.
template <typename T, unsigned Affects>
class ListProperty {
 public:
  explicit ListProperty(Control* owner) : owner_(owner) {}
  ListProperty(const ListProperty&) = delete;

  ListProperty& operator=(const ListProperty& other) { return *this = other.items_; }
  ListProperty& operator=(std::vector<T> items) {
    if (items_ != items) {
      items_ = std::move(items);
      MarkChanged(*owner_, Affects);
    }
    return *this;
  }
  void push_back(T item) {
    items_.push_back(std::move(item));
    MarkChanged(*owner_, Affects);
  }
  void clear() {
    if (items_.empty()) return;
    items_.clear();
    MarkChanged(*owner_, Affects);
  }

  operator const std::vector<T>&() const { return items_; }
  const std::vector<T>& Get() const { return items_; }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  friend bool operator==(const ListProperty& a, const std::vector<T>& b) { return a.items_ == b; }

 private:
  Control* owner_;
  std::vector<T> items_;
};

// A font as a control holds it: each part can be set on its own (font.size = 12), and
// reads as a whole Font.
class FontProperty {
 public:
  explicit FontProperty(Control* owner, const Font& font = Font())
      : name(owner, font.name), size(owner, font.size), bold(owner, font.bold) {}
  FontProperty(const FontProperty&) = delete;

  FontProperty& operator=(const FontProperty& other) { return *this = Font(other); }
  FontProperty& operator=(const Font& font) {
    name = font.name;
    size = font.size;
    bold = font.bold;
    return *this;
  }
  operator Font() const { return Font{name, size, bold}; }
  friend bool operator==(const FontProperty& a, const Font& b) { return Font(a) == b; }

  Property<std::string, kChangeLook> name;
  Property<double, kChangeLook> size;
  Property<bool, kChangeLook> bold;
};

// A picture as a control holds it: reads as its parts or as a whole Picture; setting it
// marks the control's picture changed when any part differs.
class PictureProperty {
 public:
  explicit PictureProperty(Control* owner) : resourceId(owner), designName(owner), data(owner) {}
  PictureProperty(const PictureProperty&) = delete;

  PictureProperty& operator=(const PictureProperty& other) { return *this = Picture(other); }
  PictureProperty& operator=(const Picture& picture) {
    resourceId = picture.resourceId;
    designName = picture.designName;
    data = picture.data;
    return *this;
  }
  operator Picture() const { return Picture{resourceId, designName, data}; }
  bool Empty() const { return !data.Get(); }
  friend bool operator==(const PictureProperty& a, const PictureProperty& b) {
    return Picture(a) == Picture(b);
  }
  friend bool operator==(const PictureProperty& a, const Picture& b) { return Picture(a) == b; }

  Property<int, kChangePicture> resourceId;
  Property<std::string, kChangePicture> designName;
  Property<PictureBytes, kChangePicture> data;
};

// One edit of a list box's items, as a mirror replays it.
struct ItemEdit {
  enum class Kind { Insert, Remove, Reload } kind;
  size_t index = 0;
  std::string text;  // the inserted item
};

// The items of a list box. While the control is mirrored, each edit is also kept in a short
// journal, so that the mirror can apply the edits instead of the whole list: a long list
// that grows by one item costs one item.
class ItemList {
 public:
  explicit ItemList(Control* owner) : owner_(owner) {}
  ItemList(const ItemList&) = delete;

  ItemList& operator=(const ItemList& other) { return *this = other.items_; }
  ItemList& operator=(std::vector<std::string> items);
  ItemList& operator=(std::initializer_list<std::string> items) {
    return *this = std::vector<std::string>(items);
  }
  void push_back(std::string item) { insert(items_.size(), std::move(item)); }
  void emplace_back(std::string item = {}) { push_back(std::move(item)); }
  // Inserts before index, which is at most the size; removes the item at index; replaces
  // the item at index. An index out of range raises the client's index error.
  void insert(size_t index, std::string item);
  void erase(size_t index);
  void Set(size_t index, std::string item);
  void pop_back() { erase(items_.size() - 1); }
  void clear();
  // Several items at once, before a place in the list (begin() to end()).
  using const_iterator = std::vector<std::string>::const_iterator;
  template <typename It>
  void insert(const_iterator at, It first, It last) {
    size_t index = static_cast<size_t>(at - items_.cbegin());
    for (; first != last; ++first) insert(index++, std::string(*first));
  }
  void insert(const_iterator at, std::initializer_list<std::string> items) {
    insert(at, items.begin(), items.end());
  }
  void insert(const_iterator at, size_t count, const std::string& item) {
    const size_t index = static_cast<size_t>(at - items_.cbegin());
    for (size_t k = 0; k < count; ++k) insert(index, item);
  }
  template <typename It>
  void assign(It first, It last) {
    *this = std::vector<std::string>(first, last);
  }

  operator const std::vector<std::string>&() const { return items_; }
  const std::vector<std::string>& Get() const { return items_; }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const std::string& operator[](size_t i) const {
    Check(i, items_.size());
    return items_[i];
  }
  const std::string& front() const { return (*this)[0]; }
  const std::string& back() const { return (*this)[items_.size() - 1]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  friend bool operator==(const ItemList& a, const std::vector<std::string>& b) {
    return a.items_ == b;
  }
  friend std::ostream& operator<<(std::ostream& out, const ItemList& list);

  // The edits since the last call, oldest first. A Reload, when present, is the only edit:
  // the items as they are now replace all.
  std::vector<ItemEdit> TakeEdits() { return std::exchange(edits_, {}); }

 private:
  // Raises the client's index error unless index < limit.
  static void Check(size_t index, size_t limit) {
    if (index >= limit)
      ThrowIndexError("items", static_cast<long>(index), 0, static_cast<long>(limit) - 1);
  }
  void Record(ItemEdit edit);

  Control* owner_;
  std::vector<std::string> items_;
  std::vector<ItemEdit> edits_;
};

}  // namespace varlemo
