/*
 * Tests control arrays, sibling z-order, list selection and form lifetime. A ControlArray starts
 * with element zero; each loaded element copies layout and look from it and starts hidden, and
 * event installers reach every element present or loaded later. Children are kept back to front
 * with ZIndex as the position, and a control joins at the front or just behind a sibling. A form
 * loads once, asks onQueryUnload before closing and unloads only when not cancelled.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/controls.h"

namespace varlemo {
namespace {

TEST(ControlArray, NewElementCopiesElementZeroAndStartsHidden) {
  Control pic(ControlKind::PictureBox, "Pic1");
  ControlArray<> tiles(ControlKind::Image, "MJ_Image");
  // Element zero exists without a Load, which is why Load(0) is refused below.
  Control& first = tiles(0);
  first.SetContainer(&pic);
  first.Move(10.5, 20.25, 48, 78);
  first.picture = Picture{201, "", std::make_shared<const std::vector<uint8_t>>(1, 1)};
  first.Stretch = true;
  first.MousePointer = 99;
  first.ForeColor = kColorRed;
  // Caption is the one property set here that a loaded element does not take from element zero.
  first.Caption = "not copied";

  // The new element is shown false whatever element zero's Visible is, and keeps its own index 5.
  Control& next = tiles.Load(5);
  EXPECT_EQ(next.Container(), &pic);
  EXPECT_DOUBLE_EQ(next.Left, 10.5);
  EXPECT_DOUBLE_EQ(next.Top, 20.25);
  EXPECT_DOUBLE_EQ(next.Width, 48);
  EXPECT_EQ(next.picture, first.picture);
  EXPECT_TRUE(next.Stretch);
  EXPECT_EQ(next.MousePointer, 99);
  EXPECT_EQ(next.ForeColor, kColorRed);
  EXPECT_FALSE(next.Visible);
  EXPECT_EQ(next.Caption, "");
  EXPECT_EQ(next.Index(), 5);
}

TEST(ControlArray, UnloadedOrRepeatedElementsAreErrors) {
  ControlArray<> a(ControlKind::Image, "A");
  a.Load(2);
  // Only 0 and 2 exist now: the gaps 1, the unloaded 3 and the negative -1 all throw.
  EXPECT_THROW(a(1), ClientError);
  EXPECT_THROW(a(3), ClientError);
  EXPECT_THROW(a(-1), ClientError);
  EXPECT_THROW(a.Load(2), ClientError);
  // Loading an index that already exists throws, element zero included.
  EXPECT_THROW(a.Load(0), ClientError);
  EXPECT_NO_THROW(a(2));
}

TEST(ControlArray, EventHandlersReachEveryElementLoadedBeforeOrAfter) {
  ControlArray<> tiles(ControlKind::Image, "MJ_Image");
  tiles.Load(1);
  std::vector<int> clicked;
  // Runs at once on elements 0 and 1, and again on every element loaded later.
  tiles.InstallEvents([&](Control& tile) {
    const int index = tile.Index();
    tile.events.click = [&clicked, index] { clicked.push_back(index); };
  });
  // A second subsystem handles another event of the same array; the first keeps its own.
  std::vector<int> moved;
  // Sets only mouseMove, so the click handler set by the first installer stays in place.
  tiles.InstallEvents([&](Control& tile) {
    const int index = tile.Index();
    tile.events.mouseMove = [&moved, index](MouseButton, int, double, double) {
      moved.push_back(index);
    };
  });
  tiles.Load(7);
  for (long i : {0, 1, 7}) {
    tiles(i).events.click();
    tiles(i).events.mouseMove(MouseButton::None, 0, 0, 0);
  }
  EXPECT_EQ(clicked, (std::vector<int>{0, 1, 7}));
  EXPECT_EQ(moved, (std::vector<int>{0, 1, 7}));
}

TEST(Controls, ZOrderAmongSiblings) {
  Control pic(ControlKind::PictureBox, "Pic1");
  Control a(ControlKind::Image, "a"), b(ControlKind::Image, "b"), c(ControlKind::Image, "c");
  for (Control* x : {&a, &b, &c}) x->SetContainer(&pic);
  // Children are ordered back to front; the last one to join is at the front, index 2.
  EXPECT_EQ(c.ZIndex(), 2);
  // a moves to the front, leaving b, c, a, so b drops to index 0.
  a.BringToFront();
  EXPECT_EQ(a.ZIndex(), 2);
  EXPECT_EQ(b.ZIndex(), 0);
  c.SendToBack();
  EXPECT_EQ(c.ZIndex(), 0);
  EXPECT_EQ(pic.Children(), (std::vector<Control*>{&c, &b, &a}));
}

// A control built after others joins their container at a given sibling's place: behind it and
// in front of what was behind it; later joiners still come to the front.
TEST(Controls, JoiningBehindASiblingTakesItsPlace) {
  Control pic(ControlKind::PictureBox, "Pic1");
  Control a(ControlKind::Image, "a"), b(ControlKind::Image, "b"), c(ControlKind::Image, "c");
  Control x(ControlKind::Image, "x"), y(ControlKind::Image, "y"), z(ControlKind::Image, "z");
  for (Control* control : {&a, &b, &c}) control->SetContainer(&pic);
  // Joining behind b gives a, x, b, c; y then goes between x and b, giving a, x, y, b, c.
  x.SetContainerBehind(b);
  y.SetContainerBehind(b);
  EXPECT_EQ(pic.Children(), (std::vector<Control*>{&a, &x, &y, &b, &c}));
  EXPECT_EQ(y.ZIndex(), 2);
  // z goes behind the backmost child, so it becomes index 0: z, a, x, y, b, c.
  z.SetContainerBehind(a);  // behind the back one
  z.SetContainer(&pic);     // already inside: stays
  // c goes to the back and b is already in front, leaving c, z, a, x, y, b.
  c.SendToBack();
  b.BringToFront();
  EXPECT_EQ(pic.Children(), (std::vector<Control*>{&c, &z, &a, &x, &y, &b}));
  Control late(ControlKind::Image, "late");
  late.SetContainer(&pic);
  // Six children already, so a plain join lands at the front with index 6.
  EXPECT_EQ(late.ZIndex(), 6);
}

TEST(Controls, JoiningBehindAControlOutsideAnyContainerIsAnError) {
  Control loose(ControlKind::Image, "loose"), x(ControlKind::Image, "x");
  // Neither a sibling without a container nor the control itself gives a place, and the failed
  // call leaves x outside.
  EXPECT_THROW(x.SetContainerBehind(loose), ClientError);
  EXPECT_THROW(x.SetContainerBehind(x), ClientError);
  EXPECT_EQ(x.Container(), nullptr);
}

// Filling a list afresh takes its selection away; growing it keeps the selection.
TEST(Controls, AListFilledAfreshHasNoSelection) {
  struct Case {
    const char* edit;
    void (*apply)(Control&);
    int listIndex;
  };
  const Case cases[] = {
      {"clear", [](Control& c) { c.items.clear(); }, -1},
      {"clear and fill", [](Control& c) { c.items.clear(), c.items.push_back("x"); }, -1},
      {"new items",
       [](Control& c) {
         c.items = {"x", "y"};
       },
       -1},
      {"the same items again",
       [](Control& c) {
         // The same contents assigned anew still clear the selection.
         c.items = {"a", "b", "c"};
       },
       -1},
      {"one more item", [](Control& c) { c.items.push_back("d"); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    Control list(ControlKind::ListBox, "State");
    list.items = {"a", "b", "c"};
    list.ListIndex = 1;
    c.apply(list);
    EXPECT_EQ(list.ListIndex, c.listIndex);
  }
}

// Moves to the front and to the back mixed with controls leaving and joining the container,
// at the front or just behind a sibling, keep the order that removing and reinserting in a
// list gives, step by step.
TEST(Controls, ZOrderFollowsMovesLeavingAndJoining) {
  Control pic(ControlKind::PictureBox, "Pic1");
  // Declared after pic, so these controls are destroyed while pic still exists.
  std::vector<std::unique_ptr<Control>> pool;
  for (int i = 0; i < 6; ++i) pool.push_back(std::make_unique<Control>(ControlKind::Image, "x", i));
  // Back to front, the same order Children() reports.
  std::vector<Control*> order;  // the list the container must match
  uint32_t seed = 12345;
  // A fixed-seed linear congruential generator keeps the 400 steps the same on every run; the high
  // bits are used as the low ones repeat quickly.
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  for (int step = 0; step < 400; ++step) {
    Control* x = pool[next(6)].get();
    const bool inside = x->Container() == &pic;
    switch (next(5)) {
      case 0:
        x->BringToFront();
        if (inside) {
          std::erase(order, x);
          order.push_back(x);
        }
        break;
      case 1:
        x->SendToBack();
        if (inside) {
          std::erase(order, x);
          order.insert(order.begin(), x);
        }
        break;
      case 2:
        // Leaving from outside changes nothing, and erasing an absent pointer is a no-op too.
        x->SetContainer(nullptr);
        std::erase(order, x);
        break;
      case 3: {
        Control* sibling = pool[next(6)].get();
        // A step is skipped when the sibling is x itself or is outside pic, as SetContainerBehind
        // would throw.
        if (sibling == x || sibling->Container() != &pic) break;
        x->SetContainerBehind(*sibling);
        std::erase(order, x);
        // x is removed first, so find locates the sibling's place in what remains and x is put
        // just before it.
        order.insert(std::find(order.begin(), order.end(), sibling), x);
        break;
      }
      default:
        // Joining a container already joined keeps the place; only a newcomer is added at the
        // front.
        x->SetContainer(&pic);
        if (!inside) order.push_back(x);
    }
    ASSERT_EQ(pic.Children(), order) << "step " << step;
    // ZIndex must equal the position at every step, not only the order of Children().
    for (size_t i = 0; i < order.size(); ++i) ASSERT_EQ(order[i]->ZIndex(), static_cast<int>(i));
  }
}

TEST(Form, LoadsOnceAndUnloadsOnCloseUnlessCancelled) {
  Form form("Talk");
  std::vector<std::string> calls;
  // onLoad runs once loaded is already true, which the recorded "load(loaded)" shows.
  form.onLoad = [&] { calls.push_back(form.loaded ? "load(loaded)" : "load"); };
  form.onUnload = [&] { calls.push_back("unload"); };
  bool keep = true;
  form.onQueryUnload = [&](bool& cancel) {
    calls.push_back("query");
    cancel = keep;
  };
  // The second Load runs no onLoad.
  form.Load();
  form.Load();
  form.Visible = true;
  // onQueryUnload cancels, so the close is refused and the form stays visible and loaded.
  EXPECT_FALSE(form.RequestClose());
  EXPECT_TRUE(form.Visible);
  EXPECT_TRUE(form.loaded);
  keep = false;
  // Not cancelled: the form is hidden, onUnload runs and loaded becomes false.
  EXPECT_TRUE(form.RequestClose());
  EXPECT_FALSE(form.Visible);
  EXPECT_FALSE(form.loaded);
  form.Unload();  // already unloaded: no second unload event
  EXPECT_EQ(calls, (std::vector<std::string>{"load(loaded)", "query", "query", "unload"}));
}

TEST(Form, StateChangeRunsResizeAndTopMostAlwaysRaises) {
  Form form("MainForm");
  int resizes = 0;
  form.events.resize = [&] { ++resizes; };
  // The second call leaves the state as it is, so resize runs only once.
  form.SetWindowState(WindowState::Minimized);
  form.SetWindowState(WindowState::Minimized);
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(form.windowState, WindowState::Minimized);
  // Each call raises, whether it turns topMost on or off.
  form.SetTopMost(true);
  form.SetTopMost(false);
  EXPECT_FALSE(form.topMost);
  EXPECT_EQ(form.raiseRequests, 2u);
  // A form measures in twips by default, a picture box in pixels.
  EXPECT_EQ(form.ScaleMode, ScaleUnits::Twips);
  EXPECT_EQ(Control(ControlKind::PictureBox, "Pic1").ScaleMode, ScaleUnits::Pixels);
}

}  // namespace
}  // namespace varlemo
