#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/client_error.h"
#include "platform/control_properties.h"
#include "platform/window_shape.h"

namespace varlemo {

enum class ControlKind {
  Form,
  PictureBox,
  Image,
  Label,
  ListBox,
  TextBox,
  Button,
  Shape,
  Video,
  Browser
};

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

// Colours as 0x00BBGGRR: red in the low byte, blue in the third.
constexpr uint32_t RGBColor(int r, int g, int b) {
  return static_cast<uint32_t>(r) | (static_cast<uint32_t>(g) << 8) |
         (static_cast<uint32_t>(b) << 16);
}
constexpr uint32_t kColorBlack = 0x000000;
constexpr uint32_t kColorWhite = 0xFFFFFF;
constexpr uint32_t kColorRed = 0x0000FF;
constexpr uint32_t kColorGreen = 0x00FF00;

class Control;

// A windowing backend's mirror of one control (its widget). The control owns it, so the
// mirror goes away with the control; the headless backend attaches none.
class ControlBinding {
 public:
  virtual ~ControlBinding() = default;
};

// Hears which controls changed, for a backend that mirrors them.
class ControlListener {
 public:
  virtual ~ControlListener() = default;
  // The control has a change marked and is not yet on the listener's list: it goes there
  // once, until the listener takes its changes.
  virtual void ControlChanged(Control& control) = 0;
  // A control on the listener's list goes away.
  virtual void ControlGone(Control& control) = 0;
};

// Units of the positions of a container's children: forms place their controls in twips,
// picture boxes in pixels.
enum class ScaleUnits { Twips, Pixels };

// A picture painted into the persistent image of a form or picture box: it stays under the
// children until the image is cleared. Destination and source are in the painted control's
// own units (twips on a form, pixels in a picture box); a source of width or height 0 is the
// whole picture. A source of another size than its destination is stretched into it.
struct PaintedPicture {
  Picture picture;
  double left = 0, top = 0, width = 0, height = 0;
  double srcLeft = 0, srcTop = 0, srcWidth = 0, srcHeight = 0;
  bool operator==(const PaintedPicture&) const = default;
};

// Event callbacks set by the subsystems; the backends call them.
struct ControlEvents {
  std::function<void()> click;
  std::function<void()> dblClick;
  std::function<void(MouseButton, int shift, double x, double y)> mouseDown;
  std::function<void(MouseButton, int shift, double x, double y)> mouseMove;
  std::function<void(MouseButton, int shift, double x, double y)> mouseUp;
  std::function<void(int keyCode, int shift)> keyDown;
  std::function<void(int& keyAscii)> keyPress;
  std::function<void()> resize;
  // A text box's text changed, typed or set by the program.
  std::function<void()> change;
};

// One control of the model. Positions are doubles: pixels of the table picture for
// controls inside it, twips for forms, so fractional design positions survive.
class Control {
 public:
  Control(ControlKind kind, std::string name, int index = -1);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  ControlKind Kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  int Index() const { return index_; }
  Control* Container() const { return container_; }
  // From the back to the front.
  const std::vector<Control*>& Children() const;

  // Places this control inside another, in front of its siblings.
  void SetContainer(Control* container);
  // Places this control inside the container of `sibling`, just behind it: a control built
  // later can take its stacking place among controls built before it.
  void SetContainerBehind(Control& sibling);
  void BringToFront();
  void SendToBack();
  // Position among the container's children: 0 is the back.
  int ZIndex() const;

  void Move(double left, double top) {
    Left = left;
    Top = top;
  }
  void Move(double left, double top, double width, double height) {
    Left = left;
    Top = top;
    Width = width;
    Height = height;
  }

  // Properties: setting one to another value marks what it affects (see ControlChange).
  Property<double, kChangePlace> Left{this}, Top{this}, Width{this}, Height{this};
  Property<bool, kChangeVisibility> Visible{this, true};
  Property<bool, kChangeLook> Enabled{this, true};
  PictureProperty picture{this};
  Property<bool, kChangePicture> Stretch{this};
  // Caption of labels, buttons and forms; text of text boxes.
  Property<std::string, kChangeText> Caption{this};
  Property<uint32_t, kChangeLook> ForeColor{this, kColorBlack};
  Property<uint32_t, kChangeLook> BackColor{this, kColorWhite};
  Property<bool, kChangeLook> BackTransparent{this};
  FontProperty font{this};
  Property<std::string, kChangeLook> ToolTipText{this};
  // 0 default, 99 custom (MouseIcon), others the system pointers.
  Property<int, kChangeLook> MousePointer{this};
  PictureProperty MouseIcon{this};
  Property<int, kChangeLook> Alignment{this};  // 0 left, 1 right, 2 centre
  // Labels: shown at the size of their text, from Left and Top.
  Property<bool, kChangePlace> AutoSize{this};
  // Text boxes: the most characters the user may type (0 no limit), and read-only.
  Property<int, kChangeLook> MaxLength{this};
  Property<bool, kChangeLook> Locked{this};
  // Text boxes: the caret, in characters from the start of the text.
  Property<int, kChangeText> SelStart{this};
  // Sets a text box's text; a new text runs the change event and keeps the caret inside it.
  void SetText(const std::string& text);
  // Asks for the keyboard focus; the backend gives it at its next pass.
  void SetFocus() { focusRequests = focusRequests + 1; }
  Property<unsigned, kChangeText> focusRequests{this};
  std::string Tag;
  ItemList items{this};  // list boxes
  Property<int, kChangeItems> ListIndex{this, -1};
  Property<int, kChangeItems> TopIndex{this};  // first item in view
  // Units of the children's positions; a change moves every child.
  Property<ScaleUnits, kChangePlace | kChangeChildPlaces> ScaleMode{this, ScaleUnits::Pixels};
  // The persistent image of forms and picture boxes, painted in this order over the picture.
  ListProperty<PaintedPicture, kChangePicture> painted{this};
  ControlEvents events;

  // Change tracking for a backend that mirrors the controls. The listener hears of the first
  // change of a control after the listener last took its changes; a control's listener is
  // its container's, so listening to a form listens to everything inside it.
  void MarkChanged(unsigned changes);
  // The changes marked since the last call, cleared.
  unsigned TakeChanges();
  unsigned PendingChanges() const { return pending_; }
  ControlListener* Listener() const { return listener_; }
  // Sets the listener of this control and everything inside it.
  void SetListener(ControlListener* listener);

  std::unique_ptr<ControlBinding> binding;  // last, so it is destroyed before the fields

 private:
  void MoveAmongSiblings(bool toFront);

  ControlKind kind_;
  std::string name_;
  int index_;
  Control* container_ = nullptr;
  // A z-order move only renumbers the control; the children are put in order when next read.
  // A control's place is its zKey_; the container's backKey_ and frontKey_ are the least and
  // the greatest key of its children.
  mutable std::vector<Control*> children_;
  mutable bool childrenUnordered_ = false;
  long long zKey_ = 0;
  long long backKey_ = 0;
  long long frontKey_ = 0;
  ControlListener* listener_ = nullptr;
  ControlListener* listedBy_ = nullptr;  // the listener that holds this control on its list
  unsigned pending_ = 0;
};

inline void MarkChanged(Control& control, unsigned changes) {
  control.MarkChanged(changes);
}
inline bool IsListened(const Control& control) {
  return control.Listener() != nullptr;
}

enum class WindowState { Normal = 0, Minimized = 1, Maximized = 2 };

// A top-level window. Its own position and size are in twips (15 per pixel), and so are
// the positions of the controls placed directly on it.
class Form : public Control {
 public:
  explicit Form(std::string name) : Control(ControlKind::Form, std::move(name)) {
    Visible = false;
    ScaleMode = ScaleUnits::Twips;
  }

  // Loads the form on first use: marks it loaded, then runs onLoad.
  void Load();
  // Marks a loaded form unloaded and runs onUnload; hides the form in any case.
  void Unload();
  // The window system asks to close the window (close box, window manager): onQueryUnload
  // may cancel; otherwise the form unloads. Returns true when it unloaded.
  bool RequestClose();
  // Changes the window state and runs the resize event when it changed, as a state change
  // by the window system does.
  void SetWindowState(WindowState state);
  // Puts the window on top of all others or lets it go back among them; either way it is
  // brought to the front once, so switching on and off again just raises it.
  void SetTopMost(bool on);
  // Lets the window system move the window with the mouse until the button is released;
  // called from a mouse-down handler.
  void StartSystemMove() { ++systemMoveRequests; }

  Property<WindowState, kChangeVisibility> windowState{this, WindowState::Normal};
  Property<bool, kChangePlace> topMost{this};
  Property<int, kChangeLook> alpha{this, 255};  // layered-window opacity 0..255
  // The part of the window that shows; without one the whole rectangle does.
  Property<std::optional<WindowShape>, kChangeLook> shape{this};
  PictureProperty Icon{this};  // the window's icon; empty for none
  // A window without a taskbar entry (a tool window on the desktop).
  Property<bool, kChangePlace> ShowInTaskbar{this, true};
  bool loaded = false;
  std::function<void()> onLoad;
  std::function<void()> onUnload;
  std::function<void(bool& cancel)> onQueryUnload;
  // Requests the backend carries out at its next pass; only their changes count.
  Property<unsigned, kChangeVisibility> raiseRequests{this};
  Property<unsigned, kChangeVisibility> systemMoveRequests{this};
};

constexpr double kTwipsPerPixel = 15.0;
constexpr double UnitsPerPixel(ScaleUnits units) {
  return units == ScaleUnits::Twips ? kTwipsPerPixel : 1.0;
}

// A control array grown at run time from element 0: a new element copies element 0's
// container, place, size, picture, stretching, cursor, font and colours and starts hidden.
template <typename T = Control>
class ControlArray {
 public:
  ControlArray(ControlKind kind, std::string name) : kind_(kind), name_(std::move(name)) {
    items_.push_back(std::make_unique<T>(kind_, name_, 0));
  }

  T& operator()(long i) const {
    if (i < 0 || i >= static_cast<long>(items_.size()) || !items_[static_cast<size_t>(i)])
      ThrowIndexError(name_.c_str(), i, 0, static_cast<long>(items_.size()) - 1);
    return *items_[static_cast<size_t>(i)];
  }

  bool IsLoaded(long i) const {
    return i >= 0 && i < static_cast<long>(items_.size()) && items_[static_cast<size_t>(i)];
  }

  // Loads element i; loading an element that is loaded already is an error.
  T& Load(long i) {
    if (i <= 0) ThrowIndexError(name_.c_str(), i, 1, 32767);
    if (IsLoaded(i)) throw ClientError(name_ + " element already loaded");
    if (static_cast<size_t>(i) >= items_.size()) items_.resize(static_cast<size_t>(i) + 1);
    auto item = std::make_unique<T>(kind_, name_, static_cast<int>(i));
    const T& first = *items_[0];
    item->SetContainer(first.Container());
    item->Move(first.Left, first.Top, first.Width, first.Height);
    item->picture = first.picture;
    item->Stretch = first.Stretch;
    item->MousePointer = first.MousePointer;
    item->MouseIcon = first.MouseIcon;
    item->font = first.font;
    item->ForeColor = first.ForeColor;
    item->BackColor = first.BackColor;
    item->BackTransparent = first.BackTransparent;
    item->Visible = false;
    items_[static_cast<size_t>(i)] = std::move(item);
    for (const auto& install : installers_) install(*items_[static_cast<size_t>(i)]);
    return *items_[static_cast<size_t>(i)];
  }

  // Event handlers of the array: `install` gives them to every element loaded now and to each
  // element loaded later; the handlers tell the elements apart by Index(). Each subsystem
  // installs the events it handles; later installers run after the earlier ones.
  void InstallEvents(std::function<void(T&)> install) {
    for (const auto& item : items_)
      if (item) install(*item);
    installers_.push_back(std::move(install));
  }

  // Number of slots (the highest loaded index + 1).
  long UBoundPlusOne() const { return static_cast<long>(items_.size()); }
  const std::string& Name() const { return name_; }

 private:
  ControlKind kind_;
  std::string name_;
  std::vector<std::unique_ptr<T>> items_;
  std::vector<std::function<void(T&)>> installers_;
};

}  // namespace varlemo
