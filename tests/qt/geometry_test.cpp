/*
 * Tests how the mirror maps model coordinates onto widget geometry, visibility, stacking and
 * parenting. Forms and the controls placed directly on a form use twips, 15 to a pixel at the
 * fixture's scale, while children of a picture box use pixels. Values stay fractional in the model
 * and are rounded only into the QWidget rectangles. Each test builds controls in the fixture's
 * picture box with Add or SetContainer and calls Show once. It then alters the model and calls
 * mirror.Sync before reading the widgets back, and Hits checks the stacking by asking Qt which
 * child lies under a point.
 */
#include <QApplication>
#include <QTimer>

#include "mirror_fixture.h"

namespace varlemo::qt::testing {
namespace {

using Geometry = MirrorTest;

TEST_F(Geometry, FormsAndTheirControlsAreInTwipsPictureBoxChildrenInPixels) {
  form.Move(1507.5, 3000, 15360, 11520);
  pic.Move(120, 300, 15360 - 240, 11520 - 420);
  Control label(ControlKind::Label, "lcaption");
  label.SetContainer(&form);
  label.Move(4050, 1380, 1350, 210);
  Control& tile = Add(ControlKind::Image, 10.4, 20.6, 30.2, 40.5);
  Show();
  // 1507.5 / 15 = 100.5 rounds to 101; 3000, 15360 and 11520 give 200, 1024 and 768.
  EXPECT_EQ(WidgetOf(form)->geometry(), QRect(101, 200, 1024, 768));
  // 120 and 300 twips give 8 and 20; 15120 × 11100 twips give 1008 × 740 pixels.
  EXPECT_EQ(WidgetOf(pic)->geometry(), QRect(8, 20, 1008, 740));
  // The label sits on the form, so its 4050, 1380, 1350 and 210 twips become 270, 92, 90 and 14
  // pixels.
  EXPECT_EQ(WidgetOf(label)->geometry(), QRect(270, 92, 90, 14));
  // Edges round, not sizes: 10.4..40.6 covers pixels 10..40, 20.6..61.1 covers 21..60.
  EXPECT_EQ(WidgetOf(tile)->geometry(), QRect(10, 21, 31, 40));
}

TEST_F(Geometry, ALabelThatSizesItselfTakesTheSizeOfItsText) {
  Control label(ControlKind::Label, "lcaption");
  label.SetContainer(&form);
  label.Move(300, 25, 1350, 210);
  label.Caption = "Varlemo麻将 Varlemo麻将";
  label.font = Font{"宋体", 10.5, true};
  label.AutoSize = true;
  Show();
  const QRect shown = WidgetOf(label)->geometry();
  // The place still follows the model: 300 / 15 = 20, and 25 / 15 ≈ 1.67 rounds to 2. Only the
  // size comes from the text.
  EXPECT_EQ(shown.topLeft(), QPoint(20, 2));
  EXPECT_GT(shown.width(), 90);  // wider than its design size: the whole text shows
  const int before = shown.width();
  // A shorter caption must shrink the widget again, so AutoSize applies on later syncs too.
  label.Caption = "V";
  mirror.Sync();
  EXPECT_LT(WidgetOf(label)->width(), before);
}

TEST_F(Geometry, FractionalPlacesAddUpInTheModelAndRoundOnlyOnScreen) {
  Control& tile = Add(ControlKind::Image, 10, 0, 20, 20);
  Control& next = Add(ControlKind::Image, 30, 0, 20, 20);
  Show();
  std::vector<int> seen;
  for (int step = 0; step < 4; ++step) {
    tile.Left += 0.3;
    // The neighbour starts exactly at the tile's right edge in model units, 20 pixels on.
    next.Left = tile.Left + tile.Width;
    mirror.Sync();
    seen.push_back(WidgetOf(tile)->x());
    // Neighbours that touch in the model touch on the screen.
    EXPECT_EQ(WidgetOf(tile)->geometry().right() + 1, WidgetOf(next)->x());
  }
  // Lefts 10.3, 10.6, 10.9 and 11.2 round to 10, 11, 11 and 11. Right edges 30.3 to 31.2 round to
  // 30, 31, 31 and 31, so the pair keeps touching.
  EXPECT_EQ(seen, (std::vector<int>{10, 11, 11, 11}));
  // Four additions of 0.3 leave the model at 11.2, not at a rounded pixel; DOUBLE_EQ allows for
  // the rounding error of the sums.
  EXPECT_DOUBLE_EQ(tile.Left, 11.2);
}

TEST_F(Geometry, WildValuesNeitherOverflowNorCrash) {
  // Left and top lie far past int's range, the width is negative and the height is NaN.
  Control& tile = Add(ControlKind::Image, 1e300, -1e300, -5, std::nan(""));
  Show();
  const QRect rect = WidgetOf(tile)->geometry();
  EXPECT_GE(rect.width(), 0);
  // The NaN height ends as zero and the negative width as no less than zero.
  EXPECT_EQ(rect.height(), 0);
}

TEST_F(Geometry, VisibilityFollowsTheModelAndTheContainer) {
  Control& tile = Add(ControlKind::Image, 0, 0, 10, 10);
  Show();
  EXPECT_TRUE(WidgetOf(tile)->isVisible());
  tile.Visible = false;
  mirror.Sync();
  EXPECT_FALSE(WidgetOf(tile)->isVisible());
  tile.Visible = true;
  pic.Visible = false;
  mirror.Sync();
  // Hiding the container hides the tile on screen, though the tile's own Visible stays true.
  EXPECT_FALSE(WidgetOf(tile)->isVisible());
  EXPECT_FALSE(WidgetOf(tile)->isHidden());  // shows again with its container
  form.Visible = false;
  mirror.Sync();
  EXPECT_FALSE(WidgetOf(form)->isVisible());
}

TEST_F(Geometry, ChangesMadeBetweenEventsShowWithinAFewFrames) {
  Control& tile = Add(ControlKind::Image, 0, 0, 10, 10);
  Show();
  // A timer of the program moves the tile; no event of the tile's own follows.
  QTimer::singleShot(5, [&] { tile.Move(50.5, 60); });
  // 50.5 pixels rounds to 51. qWaitFor keeps the event loop running until the condition holds or
  // its timeout passes.
  EXPECT_TRUE(QTest::qWaitFor([&] { return WidgetOf(tile)->pos() == QPoint(51, 60); }));
}

// Whether the mouse at a point of a container hits the widget (or a part of it).
bool Hits(QWidget* container, int x, int y, QWidget* widget) {
  // childAt returns the deepest visible child at the point, so a hit on an inner part of the
  // widget still counts through isAncestorOf.
  QWidget* hit = container->childAt(x, y);
  return hit && (hit == widget || widget->isAncestorOf(hit));
}

TEST_F(Geometry, StackingFollowsTheChildrenOrderWithWindowsAboveDrawnControls) {
  Control& list = Add(ControlKind::ListBox, 0, 0, 40, 40);
  Control& a = Add(ControlKind::Image, 10, 10, 40, 40);
  Control& b = Add(ControlKind::Image, 20, 20, 40, 40);
  Show();
  QWidget* box = WidgetOf(pic);
  // At (45, 45) a and b overlap but the list does not, since it ends at 40; b, added last, is on
  // top.
  EXPECT_TRUE(Hits(box, 45, 45, WidgetOf(b)));
  a.BringToFront();
  mirror.Sync();
  EXPECT_TRUE(Hits(box, 45, 45, WidgetOf(a)));
  a.SendToBack();
  mirror.Sync();
  // SendToBack puts a under b again.
  EXPECT_TRUE(Hits(box, 45, 45, WidgetOf(b)));
  // A list box is a window: drawn controls never cover it, whatever their order.
  b.BringToFront();
  mirror.Sync();
  // At (30, 30) all three overlap, and the list wins although b was brought to the front.
  EXPECT_TRUE(Hits(box, 30, 30, WidgetOf(list)));
}

TEST_F(Geometry, AControlJoiningBehindASiblingIsDrawnUnderItAndOverWhatWasBehind) {
  Control& back = Add(ControlKind::Image, 0, 0, 40, 40);
  Control& front = Add(ControlKind::Image, 20, 20, 40, 40);
  Show();
  Control middle(ControlKind::Image, "middle");
  middle.Move(10, 10, 40, 40);
  // middle joins the picture box just behind front, so it lies between back and front in the
  // order.
  middle.SetContainerBehind(front);
  mirror.Sync();
  QWidget* box = WidgetOf(pic);
  // (15, 15) lies in back and middle only, and middle is drawn over back. (45, 45) lies in middle
  // and front, and front stays over it. (5, 5) lies in back alone.
  EXPECT_TRUE(Hits(box, 15, 15, WidgetOf(middle)));
  EXPECT_TRUE(Hits(box, 45, 45, WidgetOf(front)));
  EXPECT_TRUE(Hits(box, 5, 5, WidgetOf(back)));
}

TEST_F(Geometry, ControlsFollowTheirContainerAndLeaveWithIt) {
  Control other(ControlKind::PictureBox, "Pic2");
  other.SetContainer(&form);
  other.Move(3000, 0, 3000, 1500);
  Control& tile = Add(ControlKind::Image, 5, 5, 10, 10);
  Show();
  tile.SetContainer(&other);
  mirror.Sync();
  // Moving to another container puts the tile's widget under the other picture box's widget.
  EXPECT_EQ(WidgetOf(tile)->parentWidget(), WidgetOf(other));
  EXPECT_TRUE(WidgetOf(tile)->isVisible());
  tile.SetContainer(nullptr);
  mirror.Sync();
  // With no container, the control's widget is not shown.
  EXPECT_FALSE(WidgetOf(tile)->isVisible());
  tile.SetContainer(&pic);
  mirror.Sync();
  EXPECT_EQ(WidgetOf(tile)->parentWidget(), WidgetOf(pic));
  EXPECT_TRUE(WidgetOf(tile)->isVisible());
}

TEST_F(Geometry, ArrayElementsAppearHiddenAndDestroyedControlsTakeTheirWidgets) {
  ControlArray<> tiles(ControlKind::Image, "MJ_Image");
  tiles(0).SetContainer(&pic);
  tiles(0).Move(1, 2, 30, 40);
  Show();
  Control& loaded = tiles.Load(1);
  mirror.Sync();
  const QWidget* hidden = WidgetOf(loaded);
  // A newly loaded array element may have no widget yet or a hidden one; either passes.
  EXPECT_TRUE(!hidden || !hidden->isVisible());  // nothing of it shows
  loaded.Visible = true;
  mirror.Sync();
  ASSERT_NE(WidgetOf(loaded), nullptr);
  EXPECT_TRUE(WidgetOf(loaded)->isVisible());
  // The loaded element takes element 0's place and size, in pixels of the picture box.
  EXPECT_EQ(WidgetOf(loaded)->geometry(), QRect(1, 2, 30, 40));

  QPointer<QWidget> gone;
  {
    Control doomed(ControlKind::Label, "doomed");
    doomed.SetContainer(&pic);
    mirror.Sync();
    gone = WidgetOf(doomed);
    ASSERT_TRUE(gone);
  }
  // The control ends with its block; Sync and the flushed deferred deletes take its widget with
  // it.
  mirror.Sync();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(gone.isNull());
}

TEST_F(Geometry, AContainerThatGoesAwayLeavesItsChildrenToThemselves) {
  auto box = std::make_unique<Control>(ControlKind::PictureBox, "box");
  box->SetContainer(&pic);
  box->Move(0, 0, 50, 50);
  Control tile(ControlKind::Image, "tile");
  tile.SetContainer(box.get());
  Show();
  QPointer<QWidget> tileWidget = WidgetOf(tile);
  box.reset();
  // In Qt, deleting a parent widget deletes its children, so this checks that the tile's widget
  // outlives the box.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  ASSERT_TRUE(tileWidget);  // still the tile's own
  tile.SetContainer(&pic);
  mirror.Sync();
  // The tile keeps the very same widget, now under the picture box.
  EXPECT_EQ(WidgetOf(tile), tileWidget.data());
  EXPECT_EQ(tileWidget->parentWidget(), WidgetOf(pic));
  EXPECT_TRUE(tileWidget->isVisible());
}

}  // namespace
}  // namespace varlemo::qt::testing
