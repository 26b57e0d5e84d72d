#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <sstream>

#include "mirror_fixture.h"

namespace varlemo::qt::testing {
namespace {

// Records a control's events as text: "down 1 0 5,7", "up ...", "move ...", "click",
// "dbl", "key 112 0", "press 65".
struct Recorder {
  std::vector<std::string> seen;

  void Watch(Control& control) {
    auto mouse = [this](const char* what) {
      return [this, what](MouseButton button, int shift, double x, double y) {
        std::ostringstream line;
        line << what << ' ' << static_cast<int>(button) << ' ' << shift << ' ' << x << ',' << y;
        seen.push_back(line.str());
      };
    };
    control.events.mouseDown = mouse("down");
    control.events.mouseUp = mouse("up");
    control.events.mouseMove = mouse("move");
    control.events.click = [this] { seen.push_back("click"); };
    control.events.dblClick = [this] { seen.push_back("dbl"); };
    control.events.keyDown = [this](int code, int shift) {
      seen.push_back("key " + std::to_string(code) + ' ' + std::to_string(shift));
    };
    control.events.keyPress = [this](int& character) {
      seen.push_back("press " + std::to_string(character));
    };
  }
  std::vector<std::string> Take() { return std::exchange(seen, {}); }
  // Without the moves that come when the mouse arrives at a point.
  std::vector<std::string> TakeButtons() {
    std::vector<std::string> buttons;
    for (std::string& line : Take())
      if (line.rfind("move", 0) != 0) buttons.push_back(std::move(line));
    return buttons;
  }
};

using Events = MirrorTest;
using Strings = std::vector<std::string>;

QWindow* WindowOf(QWidget* widget) {
  return widget->window()->windowHandle();
}
// A point of a widget in its window's coordinates.
QPoint InWindow(QWidget* widget, QPoint point) {
  return widget->mapTo(widget->window(), point);
}

TEST_F(Events, MouseButtonsShiftAndPositionsReachTheControlUnderTheMouse) {
  Control& below = Add(ControlKind::Image, 0, 0, 100, 100);
  Control& tile = Add(ControlKind::Image, 20.5, 30, 40, 60);
  Recorder tileEvents, belowEvents;
  tileEvents.Watch(tile);
  belowEvents.Watch(below);
  Show();
  QWindow* window = WindowOf(WidgetOf(form));
  const QPoint at = InWindow(WidgetOf(tile), QPoint(5, 7));
  QTest::mouseClick(window, Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, at);
  QTest::mouseClick(window, Qt::RightButton, Qt::AltModifier, at);
  QTest::mouseClick(window, Qt::MiddleButton, {}, at);
  EXPECT_EQ(tileEvents.TakeButtons(),
            (Strings{"down 1 3 5,7", "up 1 3 5,7", "click", "down 2 4 5,7", "up 2 4 5,7",
                     "down 4 0 5,7", "up 4 0 5,7"}));
  EXPECT_TRUE(belowEvents.Take().empty());
}

TEST_F(Events, DoubleClickComesAsDownUpClickDoubleUp) {
  Control& tile = Add(ControlKind::Image, 0, 0, 40, 40);
  Recorder events;
  events.Watch(tile);
  Show();
  QTest::mouseDClick(WindowOf(WidgetOf(tile)), Qt::LeftButton, {},
                     InWindow(WidgetOf(tile), {3, 4}));
  EXPECT_EQ(events.TakeButtons(),
            (Strings{"down 1 0 3,4", "up 1 0 3,4", "click", "dbl", "up 1 0 3,4"}));
}

TEST_F(Events, ReleaseOutsideIsNoClickAndMovesCarryTheHeldButtons) {
  Control& tile = Add(ControlKind::Image, 0, 0, 40, 40);
  Recorder events;
  events.Watch(tile);
  Show();
  QWindow* window = WindowOf(WidgetOf(tile));
  QTest::mouseMove(window, InWindow(WidgetOf(tile), {10, 10}));
  QTest::mousePress(window, Qt::LeftButton, {}, InWindow(WidgetOf(tile), {10, 10}));
  QTest::mouseMove(window, InWindow(WidgetOf(tile), {60, 10}));
  QTest::mouseRelease(window, Qt::LeftButton, {}, InWindow(WidgetOf(tile), {60, 10}));
  // The control keeps the mouse while a button is down, even outside it.
  EXPECT_EQ(events.Take(),
            (Strings{"move 0 0 10,10", "down 1 0 10,10", "move 1 0 60,10", "up 1 0 60,10"}));
}

TEST_F(Events, ControlsOnAFormReportTwipsAndDisabledOnesLeaveTheMouseToTheirContainer) {
  pic.Move(0, 900, 6000, 3600);  // a strip of bare form above the picture box
  Control button(ControlKind::Image, "ImgClose");
  button.SetContainer(&form);
  button.Move(300, 0, 600, 600);  // twips: 20, 0, 40 × 40 pixels, half under the picture box
  Recorder buttonEvents, picEvents;
  buttonEvents.Watch(button);
  picEvents.Watch(pic);
  Show();
  QWindow* window = WindowOf(WidgetOf(form));
  QTest::mousePress(window, Qt::LeftButton, {}, QPoint(22, 3));
  QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(22, 3));
  EXPECT_EQ(buttonEvents.TakeButtons(), (Strings{"down 1 0 30,45", "up 1 0 30,45", "click"}));
  // The picture box is a window: it covers the image, which is drawn on the form.
  QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(22, 62));
  EXPECT_TRUE(buttonEvents.TakeButtons().empty());
  EXPECT_EQ(picEvents.TakeButtons(), (Strings{"down 1 0 22,2", "up 1 0 22,2", "click"}));
  Recorder formEvents;
  formEvents.Watch(form);
  button.Enabled = false;
  mirror.Sync();
  QTest::mousePress(window, Qt::LeftButton, {}, QPoint(22, 3));
  QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(22, 3));
  EXPECT_TRUE(buttonEvents.TakeButtons().empty());
  EXPECT_EQ(formEvents.TakeButtons(), (Strings{"down 1 0 330,45", "up 1 0 330,45", "click"}));
}

TEST_F(Events, WhatAHandlerChangesShowsAtOnceAndItsErrorsAreReported) {
  Control& tile = Add(ControlKind::Image, 0, 0, 40, 40);
  tile.events.mouseUp = [](MouseButton, int, double, double) {
    throw ClientError("index out of range");
  };
  tile.events.click = [&] { tile.Visible = false; };
  Show();
  QTest::mouseClick(WindowOf(WidgetOf(tile)), Qt::LeftButton, {}, InWindow(WidgetOf(tile), {5, 5}));
  EXPECT_FALSE(WidgetOf(tile)->isVisible());
  EXPECT_EQ(errors, (Strings{"index out of range"}));
}

TEST_F(Events, KeysReachThePictureBoxOnceATileInItWasClickedWithWindowsCodes) {
  Control& tile = Add(ControlKind::Image, 10, 10, 24, 34);
  Recorder events;
  events.Watch(pic);
  Show();
  QTest::mouseClick(WindowOf(WidgetOf(tile)), Qt::LeftButton, {}, InWindow(WidgetOf(tile), {5, 5}));
  events.Take();
  // The window system hands the keys to the window; the window to the control with focus.
  QTest::keyClick(WindowOf(WidgetOf(pic)), Qt::Key_Escape);
  EXPECT_EQ(events.Take(), (Strings{"key 27 0", "press 27"}));
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Strings expected;  // modifier keys go down first, as on a keyboard
    char typed = 0;    // the character, where the keyboard types another than Qt's default
  };
  const Key keys[] = {
      {Qt::Key_F1, {}, {"key 112 0"}},
      {Qt::Key_A, Qt::ShiftModifier, {"key 16 1", "key 65 1", "press 65"}, 'A'},
      {Qt::Key_A, {}, {"key 65 0", "press 97"}},
      {Qt::Key_Exclam, Qt::ShiftModifier, {"key 16 1", "key 49 1", "press 33"}},
      {Qt::Key_Return, {}, {"key 13 0", "press 13"}},
      {Qt::Key_Escape, {}, {"key 27 0", "press 27"}},
      {Qt::Key_Backspace, {}, {"key 8 0", "press 8"}},
      {Qt::Key_5, Qt::KeypadModifier, {"key 101 0", "press 53"}},
      {Qt::Key_C, Qt::AltModifier, {"key 18 4", "key 67 4", "press 99"}},
      {Qt::Key_Left, {}, {"key 37 0"}},
      {Qt::Key_Semicolon, {}, {"key 186 0", "press 59"}},
  };
  for (const Key& key : keys) {
    if (key.typed)
      QTest::keyClick(WidgetOf(pic), key.typed, key.modifiers);
    else
      QTest::keyClick(WidgetOf(pic), key.key, key.modifiers);
    EXPECT_EQ(events.Take(), key.expected) << key.expected.back();
  }
}

TEST_F(Events, TextBoxesTakeTypingAndKeyPressMaySwallowOrChangeIt) {
  Control& chat = Add(ControlKind::TextBox, 0, 0, 200, 24);
  chat.Caption = "hi";
  chat.events.keyPress = [](int& character) {
    if (character == 'x') character = 0;
    if (character == 'a') character = 'b';
  };
  Show();
  auto* edit = static_cast<QLineEdit*>(WidgetOf(chat));
  EXPECT_EQ(edit->text(), "hi");
  edit->setFocus();
  edit->end(false);
  QTest::keyClicks(edit, " xay");
  EXPECT_EQ(chat.Caption, "hi by");
  chat.Caption.clear();
  mirror.Sync();
  EXPECT_EQ(edit->text(), "");
}

TEST_F(Events, TextBoxesReportTheirChangesAndTheCaretBothWays) {
  Control& chat = Add(ControlKind::TextBox, 0, 0, 200, 24);
  chat.SetText("你对张三说: W");
  std::vector<std::string> changes;
  int caretAtBackspace = -1;
  chat.events.keyPress = [&](int& character) {
    if (character == 8) {
      caretAtBackspace = chat.SelStart;
      EXPECT_EQ(caretAtBackspace, 3);
    }
  };
  // Like the chat box: a change after a Backspace replaces the text and puts the caret at 1.
  chat.events.change = [&] {
    changes.push_back(chat.Caption);
    if (caretAtBackspace >= 0 && chat.Caption != "W") {
      caretAtBackspace = -2;
      chat.SetText("W");
      chat.SelStart = 1;
    }
  };
  Show();
  auto* edit = static_cast<QLineEdit*>(WidgetOf(chat));
  edit->setFocus();
  edit->setCursorPosition(3);  // the user puts the caret after 张
  EXPECT_EQ(chat.SelStart, 3);
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(caretAtBackspace, -2);  // it was 3 at the Backspace
  EXPECT_EQ(changes, (std::vector<std::string>{"你对三说: W", "W"}));
  EXPECT_EQ(edit->text(), "W");
  EXPECT_EQ(edit->cursorPosition(), 1);

  // The program's own changes run the change event too, and its caret and focus requests
  // reach the box.
  chat.SetText("abc");
  chat.SelStart = 1;
  edit->clearFocus();
  chat.SetFocus();
  mirror.Sync();
  EXPECT_EQ(changes.back(), "abc");
  EXPECT_EQ(edit->text(), "abc");
  EXPECT_EQ(edit->cursorPosition(), 1);
  EXPECT_TRUE(edit->hasFocus());
}

TEST_F(Events, ListBoxesShowItemsAndReportTheRowTheUserPicks) {
  Control& list = Add(ControlKind::ListBox, 0, 0, 200, 120);
  list.items = {"正在连接服务器...", "second", "third"};
  std::vector<int> clicks;
  list.events.click = [&] { clicks.push_back(list.ListIndex); };
  Show();
  auto* widget = static_cast<QListWidget*>(WidgetOf(list));
  ASSERT_EQ(widget->count(), 3);
  EXPECT_EQ(widget->item(0)->text(), QString::fromUtf8("正在连接服务器..."));
  const QRect row = widget->visualItemRect(widget->item(1));
  QTest::mouseClick(WindowOf(widget), Qt::LeftButton, {},
                    widget->viewport()->mapTo(widget->window(), row.center()));
  EXPECT_EQ(list.ListIndex, 1);
  EXPECT_EQ(clicks, (std::vector<int>{1}));
  list.ListIndex = 2;  // the program's own choice runs no event
  list.items.push_back("fourth");
  mirror.Sync();
  EXPECT_EQ(widget->count(), 4);
  EXPECT_EQ(widget->currentRow(), 2);
  EXPECT_EQ(clicks.size(), 1u);
}

// A press in a list is heard once the list has selected the row under it; the program
// scrolls a row to the top of the view.
TEST_F(Events, ListBoxesHearAPressAfterSelectingTheRowAndScrollToTheirTopRow) {
  Control& list = Add(ControlKind::ListBox, 0, 0, 200, 60);
  for (int i = 0; i < 30; ++i) list.items.push_back("row " + std::to_string(i));
  std::vector<int> pressed;
  list.events.mouseDown = [&](MouseButton, int, double, double) {
    pressed.push_back(list.ListIndex);
  };
  Show();
  auto* widget = static_cast<QListWidget*>(WidgetOf(list));
  const QRect row = widget->visualItemRect(widget->item(1));
  QTest::mouseClick(WindowOf(widget), Qt::LeftButton, {},
                    widget->viewport()->mapTo(widget->window(), row.center()));
  QTRY_COMPARE(pressed, (std::vector<int>{1}));
  list.TopIndex = 20;
  mirror.Sync();
  EXPECT_EQ(widget->indexAt(QPoint(5, 2)).row(), 20);
  list.items.push_back("one more");  // new items keep the program's top row
  mirror.Sync();
  EXPECT_EQ(widget->indexAt(QPoint(5, 2)).row(), 20);
}

// Focus makes a row current without selecting it: no choice of the user. A list the program
// fills afresh shows no selection, whatever the user picked before.
TEST_F(Events, ListBoxesShowNoSelectionTheUserDidNotMake) {
  Control& list = Add(ControlKind::ListBox, 0, 0, 200, 120);
  list.items = {"一", "二", "三"};
  int clicks = 0;
  list.events.click = [&] { ++clicks; };
  Show();
  auto* widget = static_cast<QListWidget*>(WidgetOf(list));
  const auto focusIn = [&] {
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QCoreApplication::sendEvent(widget, &in);
    QCoreApplication::processEvents();
  };
  focusIn();
  EXPECT_EQ(list.ListIndex, -1);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(widget->selectedItems().isEmpty());

  const QRect row = widget->visualItemRect(widget->item(1));
  QTest::mouseClick(WindowOf(widget), Qt::LeftButton, {},
                    widget->viewport()->mapTo(widget->window(), row.center()));
  EXPECT_EQ(list.ListIndex, 1);
  EXPECT_EQ(clicks, 1);
  list.items = {"四", "五", "六"};
  mirror.Sync();
  focusIn();
  EXPECT_EQ(list.ListIndex, -1);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(widget->selectedItems().isEmpty());
}

// A window that comes up hands its list the focus: no row becomes current, so no focus frame
// shows on the first row until the player tabs or clicks into the list.
TEST_F(Events, ListBoxesShowNoFocusFrameUntilThePlayerMovesTheFocusIn) {
  Control& list = Add(ControlKind::ListBox, 0, 0, 200, 120);
  list.items = {"第一局", "第二局", "第三局"};
  Control& button = Add(ControlKind::Button, 0, 2000, 900, 400);
  Show();
  auto* widget = static_cast<QListWidget*>(WidgetOf(list));
  QWidget* window = widget->window();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  WidgetOf(button)->setFocus(Qt::OtherFocusReason);
  const QImage unfocused = widget->viewport()->grab().toImage();

  for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::OtherFocusReason}) {
    widget->setFocus(reason);
    ASSERT_TRUE(widget->hasFocus()) << reason;
    EXPECT_FALSE(widget->currentIndex().isValid()) << reason;
    EXPECT_EQ(widget->viewport()->grab().toImage(), unfocused) << reason;
    WidgetOf(button)->setFocus(Qt::OtherFocusReason);
  }
  widget->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(widget->currentRow(), 0);
  EXPECT_NE(widget->viewport()->grab().toImage(), unfocused);
  EXPECT_EQ(list.ListIndex, -1);  // a frame, no choice
}

// A row wider than its list is cut at the edge, never ended with an ellipsis: a row of dashes
// reaches the edge at the dashes' height.
TEST_F(Events, ListBoxesCutRowsAtTheirEdge) {
  Control& list = Add(ControlKind::ListBox, 0, 0, 120, 60);
  list.items = {std::string(80, '-')};
  Show();
  auto* widget = static_cast<QListWidget*>(WidgetOf(list));
  const QImage shot = widget->viewport()->grab().toImage();
  const QRect row = widget->visualItemRect(widget->item(0)).intersected(shot.rect());
  ASSERT_FALSE(row.isEmpty());
  const auto dark = [&](int x, int y) { return shot.pixelColor(x, y).lightness() < 128; };
  std::vector<int> dashRows;  // the heights the dashes are drawn at, from the row's start
  for (int y = row.top(); y <= row.bottom(); ++y)
    for (int x = row.left(); x < row.left() + 30; ++x)
      if (dark(x, y)) {
        dashRows.push_back(y);
        break;
      }
  ASSERT_FALSE(dashRows.empty());
  bool dashAtEdge = false;
  for (int y : dashRows)
    for (int x = row.right() - 8; x <= row.right(); ++x) dashAtEdge = dashAtEdge || dark(x, y);
  EXPECT_TRUE(dashAtEdge);
}

TEST_F(Events, ButtonsClickOnceWhenReleasedOverThem) {
  Control& button = Add(ControlKind::Button, 10, 10, 80, 30);
  button.Caption = "OK";
  Recorder events;
  events.Watch(button);
  Show();
  auto* widget = static_cast<QPushButton*>(WidgetOf(button));
  EXPECT_EQ(widget->text(), "OK");
  QTest::mouseClick(WindowOf(widget), Qt::LeftButton, {}, InWindow(widget, {40, 15}));
  EXPECT_EQ(events.TakeButtons(), (Strings{"down 1 0 40,15", "up 1 0 40,15", "click"}));
}

}  // namespace
}  // namespace varlemo::qt::testing
