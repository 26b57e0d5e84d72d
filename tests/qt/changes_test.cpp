#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <functional>
#include <set>

#include "mirror_fixture.h"
#include "platform/qt/qt_event_loop.h"

namespace varlemo::qt::testing {
namespace {

// Counts the events Qt sends to the widgets of a window while it is installed.
class WidgetEvents : public QObject {
 public:
  explicit WidgetEvents(QWidget* window) : window_(window) {
    QCoreApplication::instance()->installEventFilter(this);
  }
  ~WidgetEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
  std::set<QWidget*> touched;

 protected:
  bool eventFilter(QObject* watched, QEvent*) override {
    auto* widget = qobject_cast<QWidget*>(watched);
    if (widget && (widget == window_ || window_->isAncestorOf(widget))) touched.insert(widget);
    return false;
  }

 private:
  QWidget* window_;
};

// The next pass is the one the first change scheduled on the Qt loop.
void RunScheduledPass() {
  QCoreApplication::processEvents();
}

class Changes : public MirrorTest {
 protected:
  // An image showing a picture of one colour at its natural size.
  Control& Colored(double left, double top, int width, int height, QColor color) {
    Control& image = Add(ControlKind::Image, left, top, width, height);
    image.picture = PictureOf(EncodedPicture(width, height, color));
    return image;
  }
};

TEST_F(Changes, EachKindOfChangeReachesItsWidgetInTheNextPass) {
  Control& image = Colored(0, 0, 20, 20, Qt::green);
  Control& cover = Colored(0, 0, 10, 10, Qt::blue);
  Control& text = Add(ControlKind::TextBox, 100, 0, 80, 20);
  Control& list = Add(ControlKind::ListBox, 200, 0, 80, 60);
  Show();
  struct Case {
    const char* name;
    std::function<void()> change;
    std::function<bool()> shown;
  };
  const Case cases[] = {
      {"place", [&] { image.Move(30, 40, 20, 20); },
       [&] { return WidgetOf(image)->geometry() == QRect(30, 40, 20, 20); }},
      {"look", [&] { image.ToolTipText = "东"; },
       [&] { return WidgetOf(image)->toolTip() == QString::fromUtf8("东"); }},
      {"text", [&] { text.Caption = "typed"; },
       [&] { return static_cast<QLineEdit*>(WidgetOf(text))->text() == "typed"; }},
      {"picture", [&] { image.picture = PictureOf(EncodedPicture(20, 20, Qt::red)); },
       [&] { return ColorAt(35, 45) == QColor(Qt::red); }},
      {"order", [&] { cover.Move(30, 40, 10, 10); },  // cover lies over the image
       [&] { return ColorAt(35, 45) == QColor(Qt::blue); }},
      {"order back", [&] { image.BringToFront(); },
       [&] { return ColorAt(35, 45) == QColor(Qt::red); }},
      {"visibility", [&] { image.Visible = false; },
       [&] { return !WidgetOf(image)->isVisible() && ColorAt(45, 55) == QColor(kGrey); }},
      {"items", [&] { list.items.push_back("第一"); },
       [&] { return static_cast<QListWidget*>(WidgetOf(list))->count() == 1; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change();
    EXPECT_TRUE(mirror.PassScheduled());
    RunScheduledPass();
    EXPECT_EQ(mirror.ListedControls(), 0u);
    EXPECT_TRUE(c.shown());
  }
}

TEST_F(Changes, TheSameValueAgainSchedulesNothing) {
  Control& image = Add(ControlKind::Image, 10.5, 20, 30, 40);
  image.picture = PictureOf(EncodedPicture(8, 8, Qt::green), 201);
  image.Caption = "东";
  image.font.bold = true;
  Control& list = Add(ControlKind::ListBox, 50, 0, 80, 60);
  list.items = {"a", "b"};
  Show();
  ASSERT_EQ(mirror.ListedControls(), 0u);
  image.Move(10.5, 20, 30, 40);
  image.picture = Picture(image.picture);
  image.Caption = std::string("东");
  image.font = Font(image.font);
  image.Visible = true;
  list.BringToFront();  // in front already
  list.items = {"a", "b"};
  list.ListIndex = -1;
  EXPECT_FALSE(mirror.PassScheduled());
  EXPECT_EQ(mirror.ListedControls(), 0u);
}

TEST_F(Changes, APassTouchesTheChangedWidgetsAloneAndWithNothingListedNone) {
  Control& moved = Add(ControlKind::Image, 0, 0, 20, 20);
  for (int i = 1; i < 20; ++i) Add(ControlKind::Label, i * 20, 0, 20, 20).Caption = "字";
  Show();
  RunScheduledPass();
  {
    WidgetEvents events(WidgetOf(form));
    mirror.Sync();
    EXPECT_TRUE(events.touched.empty());
  }
  WidgetEvents events(WidgetOf(form));
  moved.Move(5, 5, 30, 30);
  mirror.Sync();
  EXPECT_EQ(events.touched, std::set<QWidget*>{WidgetOf(moved)});
}

// Changes of one pass end as the last of them says, whatever came between.
TEST_F(Changes, OrderAndVisibilityChangesKeepTheirOrderWithinAPass) {
  Control& red = Colored(0, 0, 20, 20, Qt::red);
  Control& green = Colored(0, 0, 20, 20, Qt::green);
  Control& blue = Colored(0, 0, 20, 20, Qt::blue);
  Show();
  EXPECT_EQ(ColorAt(5, 5), QColor(Qt::blue));
  red.BringToFront();
  green.BringToFront();
  blue.SendToBack();
  mirror.Sync();
  EXPECT_EQ(ColorAt(5, 5), QColor(Qt::green));
  green.Visible = false;
  red.Visible = false;
  green.Visible = true;
  green.SendToBack();
  mirror.Sync();
  EXPECT_FALSE(WidgetOf(red)->isVisible());
  EXPECT_TRUE(WidgetOf(green)->isVisible());
  EXPECT_EQ(ColorAt(5, 5), QColor(Qt::blue));
}

TEST_F(Changes, AControlRemovedWhileListedIsSkipped) {
  Control& kept = Add(ControlKind::Image, 0, 0, 20, 20);
  auto removed = std::make_unique<Control>(ControlKind::Image, "removed");
  removed->SetContainer(&pic);
  Show();
  removed->Move(40, 40, 10, 10);
  kept.Left = 50;
  auto added = std::make_unique<Control>(ControlKind::Label, "added");
  added->SetContainer(&pic);
  added->Caption = "新";
  EXPECT_EQ(mirror.ListedControls(), 4u);  // removed, kept, the picture box, added
  removed.reset();
  added.reset();
  mirror.Sync();
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(WidgetOf(kept)->x(), 50);
  EXPECT_EQ(mirror.ListedControls(), 0u);
}

// A long chat grows by one row a line: the rows already there stay as they are.
// Counts the paint events a widget receives.
class Paints : public QObject {
 public:
  explicit Paints(QWidget* widget) { widget->installEventFilter(this); }
  int count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    return false;
  }
};

// A blocking pause runs no event, so the changes made before it are applied and painted
// first: what the pause is there to show is on the screen during it. What did not change
// is not painted again.
TEST_F(Changes, APauseShowsTheChangesMadeBeforeIt) {
  Control& image = Colored(0, 0, 20, 20, Qt::green);
  Control& elsewhere = Colored(200, 200, 10, 10, Qt::red);
  pic.BackTransparent = true;  // the window paints under it
  Show();
  QCoreApplication::processEvents();  // the first paint of the window
  QtEventLoop loop;
  loop.beforeSleep = [this] { mirror.ShowNow(); };
  Paints paints(WidgetOf(image));
  Paints unchanged(WidgetOf(elsewhere));
  bool eventRan = false;
  QTimer due;  // an event due at once, which the pause must not run
  due.setSingleShot(true);
  QObject::connect(&due, &QTimer::timeout, [&] { eventRan = true; });
  due.start(0);
  image.Move(30, 40, 20, 20);
  image.picture = PictureOf(EncodedPicture(20, 20, Qt::blue));
  loop.Sleep(0.01);
  EXPECT_EQ(WidgetOf(image)->geometry(), QRect(30, 40, 20, 20));
  EXPECT_GT(paints.count, 0);
  EXPECT_EQ(unchanged.count, 0);
  EXPECT_FALSE(eventRan);  // still nothing else ran
  EXPECT_FALSE(mirror.PassScheduled());
}

TEST_F(Changes, ListBoxesApplyAddedAndRemovedItemsNotTheWholeList) {
  Control& log = Add(ControlKind::ListBox, 0, 0, 200, 100);
  for (int i = 0; i < 1000; ++i) log.items.push_back("line " + std::to_string(i));
  Show();
  auto* rows = static_cast<QListWidget*>(WidgetOf(log));
  ASSERT_EQ(rows->count(), 1000);
  QListWidgetItem* first = rows->item(0);
  log.items.push_back("line 1000");
  log.items.erase(1);
  log.items.insert(0, "top");
  mirror.Sync();
  EXPECT_EQ(rows->item(1), first);
  ASSERT_EQ(rows->count(), 1001);
  EXPECT_EQ(rows->item(0)->text(), "top");
  EXPECT_EQ(rows->item(2)->text(), "line 2");
  EXPECT_EQ(rows->item(1000)->text(), "line 1000");
  log.items = {"only"};
  mirror.Sync();
  ASSERT_EQ(rows->count(), 1);
  EXPECT_EQ(rows->item(0)->text(), "only");
}

// A picture is decoded when its control is first shown, once for every control that shows it.
TEST_F(Changes, PicturesAreDecodedWhenFirstShown) {
  const PictureBytes face = EncodedPicture(8, 8, Qt::green);
  Control& hidden = Colored(0, 0, 8, 8, Qt::red);
  hidden.Visible = false;
  for (int i = 1; i <= 5; ++i) Add(ControlKind::Image, i * 10, 0, 8, 8).picture = PictureOf(face);
  Show();
  EXPECT_EQ(mirror.Pictures().Decodes(), 1);
  hidden.Visible = true;
  mirror.Sync();
  EXPECT_EQ(ColorAt(3, 3), QColor(Qt::red));
  EXPECT_EQ(mirror.Pictures().Decodes(), 2);
}

}  // namespace
}  // namespace varlemo::qt::testing
