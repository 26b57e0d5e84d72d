/*
 * Tests the skinned frame of the main form. On a 1280 by 1024 screen the form is painted with
 * pieces cut from the skin picture, and the close, minimise, drag bar, caption and icon controls
 * are placed on the frame; on 1024 by 768 these controls keep their design places. FrameEvents
 * loads such a form, counts close requests and bubble hides through hooks, and drives mouse events
 * to check which picture each button shows and when FrameButtonsNormal is set. The drag bar test
 * checks that only a left press hides the chat windows and asks the system to move the window.
 */
#include <gtest/gtest.h>

#include "core/skin_frame.h"
#include "link/client.h"
#include "main_form_fixture.h"

namespace varlemo {
namespace {

using testing::MainFormFixture;

// Test pictures carry their name as bytes, and an empty picture gives an empty string.
std::string NameOf(const Picture& p) {
  return p.data ? std::string(p.data->begin(), p.data->end()) : "";
}

TEST(SkinFrame, OnALargeScreenTheSecondPaintGivesTheFinalFrame) {
  MainFormFixture f({1280, 1024});
  ASSERT_FALSE(f.Load());
  const TableControls& ui = f.t->ui;
  const auto& painted = ui.MainForm.painted;
  // Two paints of eight pieces each.
  ASSERT_EQ(painted.size(), 16u);
  // The first paint had the design width: its title bar ends 120 twips short of 15360.
  EXPECT_EQ(painted[1].width, 15360 - 240);
  // Each piece gives the destination left, top, width and height, then the source rectangle in the
  // skin. Corners are copied as they are, while each edge stretches a 120-twip source strip, for
  // example a 120 by 2880 side strip drawn over 11520 twips of height.
  const std::vector<PaintedPicture> expected = {
      {ui.Skin.picture, 0, 0, 120, 300, 0, 0, 120, 300},
      {ui.Skin.picture, 120, 0, 15360, 300, 120, 0, 120, 300},
      {ui.Skin.picture, 15480, 0, 120, 300, 570, 0, 120, 300},
      {ui.Skin.picture, 0, 300, 120, 11520, 0, 300, 120, 2880},
      {ui.Skin.picture, 15480, 300, 120, 11520, 570, 300, 120, 2880},
      {ui.Skin.picture, 0, 11820, 120, 120, 0, 3180, 120, 120},
      {ui.Skin.picture, 120, 11820, 15360, 120, 120, 3180, 120, 120},
      {ui.Skin.picture, 15480, 11820, 120, 120, 570, 3180, 120, 120}};
  // Only the second paint, pieces 8 to 15, is compared.
  EXPECT_EQ(std::vector<PaintedPicture>(painted.begin() + 8, painted.end()), expected);
  EXPECT_EQ(NameOf(ui.Skin.picture), "frame_skin");

  // The close button sits 310 twips in from the right edge of the 15600-twip window, and the
  // minimise button sits 270 twips further left.
  EXPECT_EQ(ui.ImgClose(0).Left, 15290);
  EXPECT_EQ(ui.ImgClose(0).Top, 25);
  EXPECT_EQ(NameOf(ui.ImgClose(0).picture), "frame_close_normal");
  EXPECT_EQ(ui.ImgMin(0).Left, 15020);
  EXPECT_EQ(ui.ImgMin(0).Top, 25);
  EXPECT_EQ(NameOf(ui.ImgMin(0).picture), "frame_minimise_normal");
  EXPECT_EQ(ui.LbMove.Left, 290);
  EXPECT_EQ(ui.LbMove.Top, 0);
  EXPECT_EQ(ui.LbMove.Width, 14730);
  EXPECT_EQ(ui.LbMove.Height, 290);
  EXPECT_EQ(ui.lcaption.Left, 300);
  EXPECT_EQ(ui.lcaption.Top, 25);
  EXPECT_EQ(ui.lcaption.ForeColor, kColorWhite);
  EXPECT_EQ(NameOf(ui.ImgIcon.picture), "window_icon");
  EXPECT_TRUE(ui.ImgIcon.Stretch);
  EXPECT_EQ(ui.ImgIcon.Left, 50);
  EXPECT_EQ(ui.ImgIcon.Width, 240);
}

TEST(SkinFrame, WithoutAFrameOrAnIconTheControlsKeepTheirDesignPlaces) {
  {
    // On 1024 by 768 no frame is painted, so the close button stays in its design place with no
    // picture and the caption stays red.
    MainFormFixture f({1024, 768});
    ASSERT_FALSE(f.Load());
    const TableControls& ui = f.t->ui;
    EXPECT_EQ(ui.ImgClose(0).Left, 3570);
    EXPECT_EQ(ui.ImgClose(0).Top, 3240);
    EXPECT_TRUE(ui.ImgClose(0).picture.Empty());
    EXPECT_EQ(ui.lcaption.ForeColor, RGBColor(0xFF, 0, 0));
  }
  MainFormFixture f({1280, 1024});
  // With the form's icon cleared, the icon control keeps its design place even though the frame is
  // drawn.
  f.t->ui.MainForm.Icon = Picture{};
  ASSERT_FALSE(f.Load());
  const Control& icon = f.t->ui.ImgIcon;
  EXPECT_TRUE(icon.picture.Empty());
  EXPECT_EQ(icon.Left, 4050);
  EXPECT_EQ(icon.Top, 1740);
  EXPECT_EQ(f.t->ui.ImgClose(0).Left, 15290);
}

struct FrameEvents : ::testing::Test {
  // Each test starts from a loaded 1280 by 1024 form whose close-request and bubble-hide hooks
  // only count their calls.
  void SetUp() override {
    ASSERT_FALSE(f.Load());
    f.t->tablePorts.closeRequest = [this] { ++closeRequests; };
    f.t->bubbles.hideAll = [this] { ++hidden; };
  }
  TableControls& ui() { return f.t->ui; }
  static void Move(Control& c) { c.events.mouseMove(MouseButton::None, 0, 10, 10); }
  std::string Close() { return NameOf(ui().ImgClose(0).picture); }
  std::string Min() { return NameOf(ui().ImgMin(0).picture); }
  int16_t Normal() { return f.t.state().buttons.FrameButtonsNormal; }

  MainFormFixture f{{1280, 1024}};
  int closeRequests = 0;
  int hidden = 0;
};

// A button's hover look is undone only by a move over the form or the drag bar, which also sets
// FrameButtonsNormal to -1; entering a button sets it to 0.
TEST_F(FrameEvents, HoverLooksComeBackOnlyOverTheDragBarOrTheFrame) {
  Move(ui().ImgClose(0));
  EXPECT_EQ(Close(), "frame_close_hover");
  EXPECT_EQ(Normal(), 0);
  // Straight to the other button without a move over the gap: it stays normal.
  Move(ui().ImgMin(0));
  EXPECT_EQ(Min(), "frame_minimise_normal");
  EXPECT_EQ(Close(), "frame_close_hover");
  Move(ui().MainForm);
  EXPECT_EQ(Close(), "frame_close_normal");
  EXPECT_EQ(Normal(), -1);

  Move(ui().ImgMin(0));
  EXPECT_EQ(Min(), "frame_minimise_hover");
  // A right press also shows the pressed look.
  ui().ImgMin(0).events.mouseDown(MouseButton::Right, 0, 1, 1);
  EXPECT_EQ(Min(), "frame_minimise_pressed");
  ui().ImgMin(0).events.mouseUp(MouseButton::Right, 0, 1, 1);
  EXPECT_EQ(Min(), "frame_minimise_hover");
  EXPECT_EQ(Normal(), 0);  // pressing and releasing leave the flag

  // A move over the drag bar resets its pointer from 15 to 1.
  ui().LbMove.MousePointer = 15;
  Move(ui().LbMove);
  EXPECT_EQ(ui().LbMove.MousePointer, 1);
  EXPECT_EQ(Min(), "frame_minimise_normal");
  EXPECT_EQ(Close(), "frame_close_normal");
  EXPECT_EQ(Normal(), -1);
}

// The close button only raises a close request, so the form stays loaded and the button goes back
// to its hover look.
TEST_F(FrameEvents, TheCloseButtonAsksForTheQuitDialogAndKeepsItsHover) {
  Move(ui().ImgClose(0));
  ui().ImgClose(0).events.mouseDown(MouseButton::Left, 0, 1, 1);
  EXPECT_EQ(Close(), "frame_close_pressed");
  ui().ImgClose(0).events.mouseUp(MouseButton::Left, 0, 1, 1);
  ui().ImgClose(0).events.click();
  EXPECT_EQ(closeRequests, 1);
  EXPECT_EQ(Close(), "frame_close_hover");
  EXPECT_EQ(Normal(), 0);
  EXPECT_TRUE(f.t->ui.MainForm.loaded);  // the window stays
}

TEST_F(FrameEvents, TheMinimiseButtonMinimisesTheWindow) {
  ui().MainForm.windowState = WindowState::Normal;
  ui().ImgMin(0).events.click();
  EXPECT_EQ(ui().MainForm.windowState, WindowState::Minimized);
  EXPECT_EQ(hidden, 1);  // the resize handler ran
}

TEST_F(FrameEvents, OnlyTheLeftButtonOnTheDragBarMovesTheWindow) {
  ChatWindows& chat = f.t->windows.chat;
  chat.Talk.Visible = chat.huifu.Visible = true;
  // A right press leaves the chat windows, the pointer and the move request count alone.
  ui().LbMove.events.mouseDown(MouseButton::Right, 0, 5, 5);
  EXPECT_TRUE(chat.Talk.Visible);
  EXPECT_EQ(ui().MainForm.systemMoveRequests, 0u);
  EXPECT_NE(ui().LbMove.MousePointer, 15);

  // A left press hides both chat windows, sets pointer 15 and asks the system once to move the
  // window.
  ui().LbMove.events.mouseDown(MouseButton::Left, 0, 5, 5);
  EXPECT_FALSE(chat.Talk.Visible);
  EXPECT_FALSE(chat.huifu.Visible);
  EXPECT_EQ(ui().LbMove.MousePointer, 15);
  EXPECT_EQ(ui().MainForm.systemMoveRequests, 1u);
}

}  // namespace
}  // namespace varlemo
