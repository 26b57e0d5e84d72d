/*
 * Tests that a ControlMirror turns a Form's model into a top-level Qt window and carries the
 * window system's changes back into the form. Each test sets fields on the fixture's form and
 * calls Show to bind and expose it. It then either changes the model and calls mirror.Sync to push
 * the change, or changes the QWidget and runs processEvents so the form hears of it. Places come
 * back in twips, 15 to a pixel at the fixture's scale, and a counted resize event shows which
 * changes the form took as news. The last test drives WindowEchoes alone: it tells answers to the
 * program's own changes from the user's.
 */
#include <QRegion>
#include <QWindow>

#include "mirror_fixture.h"
#include "platform/qt/window_echoes.h"

namespace varlemo::qt::testing {
namespace {

using Forms = MirrorTest;

TEST_F(Forms, AreBorderlessWindowsWithTheirCaptionOpacityAndStayOnTopFlag) {
  form.Caption = "kestoq";
  form.alpha = 128;
  Show();
  QWidget* window = WidgetOf(form);
  EXPECT_TRUE(window->isWindow());
  EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(window->windowTitle(), "kestoq");
  // The alpha byte maps linearly onto 0..1, so 128 gives about 0.502.
  EXPECT_NEAR(window->windowOpacity(), 128 / 255.0, 0.01);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);

  form.SetTopMost(true);
  form.Caption = "T";
  form.alpha = 300;  // out of range: fully opaque
  // Model changes reach the widget through Sync, after which all three show at once.
  mirror.Sync();
  EXPECT_TRUE(window->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(window->isVisible());  // changing the flag re-creates the window; it shows again
  EXPECT_EQ(window->windowTitle(), "T");
  EXPECT_DOUBLE_EQ(window->windowOpacity(), 1.0);
  form.SetTopMost(false);
  mirror.Sync();
  EXPECT_FALSE(window->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_TRUE(window->isVisible());
}

TEST_F(Forms, AShapedWindowShowsOnlyItsRectangles) {
  form.shape = WindowShape{{0, 0, 10, 1}, {2, 1, 3, 1}};
  Show();
  QWidget* window = WidgetOf(form);
  // The mask is the union of the shape's rectangles, each given as left, top, width and height in
  // pixels.
  EXPECT_EQ(window->mask(), QRegion(0, 0, 10, 1) + QRegion(2, 1, 3, 1));
  form.shape = std::nullopt;
  mirror.Sync();
  // Clearing the shape leaves an empty mask, which Qt treats as no mask at all.
  EXPECT_TRUE(window->mask().isEmpty());
}

TEST_F(Forms, MinimisedAndNormalBothWays) {
  int resizes = 0;
  form.events.resize = [&] { ++resizes; };
  form.windowState = WindowState::Minimized;  // shown minimised, as the table starts
  Show();
  QWidget* window = WidgetOf(form);
  EXPECT_TRUE(window->isMinimized());
  form.SetWindowState(WindowState::Normal);
  mirror.Sync();
  EXPECT_FALSE(window->isMinimized());
  // One resize comes from the program's change of state, raised before any event of the window
  // system has been processed.
  EXPECT_EQ(resizes, 1);
  // The window system minimises it: the form learns it and runs its resize event.
  window->setWindowState(Qt::WindowMinimized);
  // A change made on the widget reaches the form only as an event, so events are processed before
  // the model is read.
  QCoreApplication::processEvents();
  EXPECT_EQ(form.windowState, WindowState::Minimized);
  EXPECT_EQ(resizes, 2);
  window->setWindowState(Qt::WindowNoState);
  QCoreApplication::processEvents();
  EXPECT_EQ(form.windowState, WindowState::Normal);
  EXPECT_EQ(resizes, 3);
}

TEST_F(Forms, SizesAndPlacesFromTheWindowSystemComeBackInTwips) {
  int resizes = 0;
  form.events.resize = [&] { ++resizes; };
  Show();
  QWidget* window = WidgetOf(form);
  window->windowHandle()->setGeometry(QRect(50, 60, 500, 320));
  QCoreApplication::processEvents();
  // 50 pixels × 15 = 750 twips; likewise 60 → 900, and 500 × 320 pixels become 7500 × 4800.
  EXPECT_DOUBLE_EQ(form.Left, 750);
  EXPECT_DOUBLE_EQ(form.Top, 900);
  EXPECT_DOUBLE_EQ(form.Width, 7500);
  EXPECT_DOUBLE_EQ(form.Height, 4800);
  EXPECT_EQ(resizes, 1);
  // Its own changes are no news to the form.
  form.Move(1500, 1500, 6000, 4500);
  mirror.Sync();
  QCoreApplication::processEvents();
  EXPECT_EQ(window->geometry(), QRect(100, 100, 400, 300));
  EXPECT_EQ(resizes, 1);
}

TEST_F(Forms, ClosingTheWindowRunsTheUnloadPathUnlessCancelled) {
  std::vector<std::string> calls;
  bool cancel = true;
  form.onQueryUnload = [&](bool& keep) {
    calls.push_back("query");
    keep = cancel;
  };
  form.onUnload = [&] { calls.push_back("unload"); };
  form.Load();
  Show();
  QWidget* window = WidgetOf(form);
  // With cancel true, the query handler keeps the form, so the close is refused and the window
  // stays.
  window->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(form.loaded);
  cancel = false;
  window->close();
  QCoreApplication::processEvents();
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(form.loaded);
  // Two queries for two closes, and the unload only after the second, uncancelled one.
  EXPECT_EQ(calls, (std::vector<std::string>{"query", "query", "unload"}));
  // Loaded and shown again later, the same window comes back.
  form.Load();
  // The widget pointer taken before the close is checked again, so the reloaded form reuses its
  // old window.
  form.Visible = true;
  mirror.Sync();
  EXPECT_TRUE(window->isVisible());
}

TEST_F(Forms, AFormThatGoesAwayTakesItsWindowAndLeavesTheOthers) {
  auto other = std::make_unique<Form>("Score");
  other->Move(0, 0, 1500, 1500);
  other->Visible = true;
  Show();
  mirror.Bind(*other);
  QPointer<QWidget> window = WidgetOf(*other);
  ASSERT_TRUE(window && window->isVisible());
  other.reset();
  mirror.Sync();
  // The window goes by deferred deletion, so posted deletes are flushed before the QPointer, which
  // nulls itself when its object is destroyed, is checked.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
  EXPECT_TRUE(WidgetOf(form)->isVisible());
}

TEST_F(Forms, QuickChangesOfTheProgramDoNotComeBackAsTheUsers) {
  int resizes = 0;
  form.events.resize = [&] { ++resizes; };
  Show();
  for (WindowState state :
       {WindowState::Minimized, WindowState::Normal, WindowState::Minimized, WindowState::Normal}) {
    form.SetWindowState(state);
    form.Width += 150;
    mirror.Sync();  // no answer of the window system comes in between
  }
  // One resize per iteration, though each iteration changed both the state and the width.
  EXPECT_EQ(resizes, 4);
  QCoreApplication::processEvents();  // now all four answers come
  EXPECT_EQ(resizes, 4);
  // The four late answers, minimised ones among them, are taken as echoes: the model keeps its
  // last state, and a width of 6000 + 4 × 150 = 6600 twips.
  EXPECT_EQ(form.windowState, WindowState::Normal);
  EXPECT_DOUBLE_EQ(form.Width, 6600);
}

TEST(WindowEchoes, AnswersToTheProgramAreNoNewsButTheUsersChangesAre) {
  WindowEchoes<int> echoes;
  // Expect records a value the program set and the time in milliseconds; IsNews is given a value
  // the window reported and the time it came.
  echoes.Expect(1, 0);
  echoes.Expect(2, 0);
  echoes.Expect(3, 0);
  // An answer need not be the next expected one: 3 still matches after 2 was never answered.
  EXPECT_FALSE(echoes.IsNews(1, 10));  // late answers, in order
  EXPECT_FALSE(echoes.IsNews(3, 10));  // the answer to 2 was skipped
  EXPECT_FALSE(echoes.IsNews(3, 10));  // a repeat
  EXPECT_TRUE(echoes.IsNews(5, 20));   // the user
  echoes.Expect(6, 30);
  EXPECT_TRUE(echoes.IsNews(6, 30 + WindowEchoes<int>::kPatienceMs + 1));  // too late to be one
}

}  // namespace
}  // namespace varlemo::qt::testing
