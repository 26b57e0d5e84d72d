/*
 * Checks where table start-up leaves each control, comparing a table built at full scale with one
 * built at kReducedScale through the LaidOutTable helper. A place table is checked field by field.
 * Further tests cover the countdown against the wild tile, button looks and pressed marks, fonts,
 * visibility, stacking and the camera start sequence recorded in platform.video.calls. The
 * status-line test drives AddStatusText on a plain TestClient. The design test loads named
 * pictures into a client built with false, then runs InitTableLayout and InitTablePanels itself.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/status_lines.h"
#include "core/table_design.h"
#include "laid_out_table.h"

namespace varlemo {
namespace {

using testing::kReducedScale;
using testing::LaidOutTable;

// Expected Left, Top, Width and Height of one control.
struct Rect {
  double left, top, width, height;
};

// One expected placement; control picks the control out of a TableControls, so the same case can
// be read from both the full and the reduced table.
struct Placed {
  const char* name;
  std::function<Control&(TableControls&)> control;
  Rect full, reduced;
};

// Compares exactly with EXPECT_DOUBLE_EQ, so an expected value must be the exact scaled product,
// not a rounded one; what names the control and scale in any failure.
void ExpectAt(const Control& c, const Rect& r, const std::string& what) {
  EXPECT_DOUBLE_EQ(c.Left, r.left) << what;
  EXPECT_DOUBLE_EQ(c.Top, r.top) << what;
  EXPECT_DOUBLE_EQ(c.Width, r.width) << what;
  EXPECT_DOUBLE_EQ(c.Height, r.height) << what;
}

// Where start-up leaves the controls at both scales: scaled and unrounded, except where a
// place or size is kept fixed or read back from another control.
TEST(TableLayout, PlacesAtBothScales) {
  // Most reduced values are the full values times 0.78125, e.g. Tou(0) left 10 becomes 7.8125.
  // Fixed sizes such as QuenZ's 76 by 105 stay as they are. Read-back places keep unscaled
  // offsets: QZ_Image sits 20 right of and 59 below QuenZ (712.5 + 20 = 732.5, 85.9375 + 59 =
  // 144.9375), and WebBrowser1 sits 2 right of and 2 below Bird at both scales.
  const std::vector<Placed> cases = {
      {"imgCircle",
       [](TableControls& u) -> Control& { return u.imgCircle; },
       {936, 144, 33, 41},
       {735.9375, 120.3125, 33, 41}},
      {"QuenZ",
       [](TableControls& u) -> Control& { return u.QuenZ; },
       {912, 110, 76, 105},
       {712.5, 85.9375, 76, 105}},
      {"QZ_Image",
       [](TableControls& u) -> Control& { return u.QZ_Image; },
       {932, 169, 36, 56},
       {732.5, 144.9375, 36, 56}},
      {"OK(0)",
       [](TableControls& u) -> Control& { return u.OK(0); },
       {460, 610, 45, 61},
       {359.375, 476.5625, 45, 61}},
      {"OK(3)",
       [](TableControls& u) -> Control& { return u.OK(3); },
       {900, 280, 45, 61},
       {703.125, 218.75, 45, 61}},
      {"Tou(0)",
       [](TableControls& u) -> Control& { return u.Tou(0); },
       {10, 666, 85, 90},
       {7.8125, 520.3125, 66.40625, 70.3125}},
      {"Tou(2)",
       [](TableControls& u) -> Control& { return u.Tou(2); },
       {350, 15, 70, 62},
       {273.4375, 11.71875, 54.6875, 48.4375}},
      {"AnNiu(0)",
       [](TableControls& u) -> Control& { return u.AnNiu(0); },
       {573, 730, 50, 30},
       {447.65625, 570.3125, 39.0625, 23.4375}},
      {"AnNiu(4)",
       [](TableControls& u) -> Control& { return u.AnNiu(4); },
       {858, 699, 60, 30},
       {670.3125, 546.09375, 46.875, 23.4375}},
      {"AnNiu(8)",
       [](TableControls& u) -> Control& { return u.AnNiu(8); },
       {858, 731, 60, 30},
       {670.3125, 571.09375, 46.875, 23.4375}},
      {"Nid(3)",
       [](TableControls& u) -> Control& { return u.Nid(3); },
       {852, 15, 161, 25},
       {665.625, 11.71875, 161, 25}},
      {"Level(0)",
       [](TableControls& u) -> Control& { return u.Level(0); },
       {181, 744, 161, 17},
       {141.40625, 581.25, 161, 17}},
      {"Location",
       [](TableControls& u) -> Control& { return u.Location; },
       {760, 668, 161, 25},
       {593.75, 521.875, 161, 25}},
      {"imgLocation",
       [](TableControls& u) -> Control& { return u.imgLocation; },
       {632, 654, 394, 39},
       {493.75, 510.9375, 307.8125, 30.46875}},
      {"ImgKuang(2)",
       [](TableControls& u) -> Control& { return u.ImgKuang(2); },
       {342, 3, 126, 105},
       {267.1875, 3, 98.4375, 82.03125}},
      {"PicLocal(0)",
       [](TableControls& u) -> Control& { return u.PicLocal(0); },
       {9, 742, 87, 17},
       {7.03125, 579.6875, 67.96875, 13.28125}},
      {"PicLocal(2)",
       [](TableControls& u) -> Control& { return u.PicLocal(2); },
       {468, 88, 145, 17},
       {365.625, 68.75, 113.28125, 13.28125}},
      {"vshow1(3)",
       [](TableControls& u) -> Control& { return u.vshow1(3); },
       {690, 8, 116, 95},
       {539.0625, 6.90625, 90.625, 74.21875}},
      {"ImgShow(3)",
       [](TableControls& u) -> Control& { return u.ImgShow(3); },
       {720, 80, 16, 14},
       {562.5, 62.5, 12.5, 10.9375}},
      {"ZhiNan",
       [](TableControls& u) -> Control& { return u.ZhiNan; },
       {6, 110, 81, 79},
       {4.6875, 85.9375, 81, 79}},
      {"Time_Img",
       [](TableControls& u) -> Control& { return u.Time_Img; },
       {912, 225, 81, 38},
       {712.5, 200.9375, 63.28125, 29.6875}},
      {"Number",
       [](TableControls& u) -> Control& { return u.Number; },
       {960, 230, 24, 24},
       {752, 204.84375, 18.75, 18.75}},
      {"Sysmsg(0)",
       [](TableControls& u) -> Control& { return u.Sysmsg(0); },
       {312, 696, 281, 13},
       {243.75, 541.75, 219.53125, 12.15625}},
      {"Sysmsg(1)",
       [](TableControls& u) -> Control& { return u.Sysmsg(1); },
       {312, 709, 281, 13},
       {243.75, 553.90625, 219.53125, 12.15625}},
      {"Lbchat",
       [](TableControls& u) -> Control& { return u.Lbchat; },
       {594, 694, 25, 33},
       {464.0625, 542.1875, 19.53125, 25.78125}},
      {"Chat",
       [](TableControls& u) -> Control& { return u.Chat; },
       {318, 729, 244, 18},
       {248.4375, 569.53125, 190.625, 14.0625}},
      {"Bird",
       [](TableControls& u) -> Control& { return u.Bird; },
       {936, 680, 82, 80},
       {731.25, 531.25, 64.0625, 62.5}},
      {"WebBrowser1",
       [](TableControls& u) -> Control& { return u.WebBrowser1; },
       {938, 682, 82, 80},
       {733.25, 533.25, 64.0625, 62.5}},
      {"vcap1",
       [](TableControls& u) -> Control& { return u.vcap1; },
       {10, 666, 85, 83},
       {7.8125, 520.3125, 66.40625, 64.84375}},
      {"ImCmd(1)",
       [](TableControls& u) -> Control& { return u.ImCmd(1); },
       {24, 0, 16, 14},
       {18.75, 0, 12.5, 10.9375}},
      {"ImCmd(7)",
       [](TableControls& u) -> Control& { return u.ImCmd(7); },
       {104, 0, 16, 14},
       {81.25, 0, 12.5, 10.9375}},
  };
  // One table laid out at full scale and one at kReducedScale, compared case by case.
  LaidOutTable full;
  LaidOutTable reduced(kReducedScale);
  for (const Placed& c : cases) {
    ExpectAt(c.control(full->ui), c.full, std::string(c.name) + " at full scale");
    ExpectAt(c.control(reduced->ui), c.reduced, std::string(c.name) + " at reduced scale");
  }
}

// Uses strict inequalities, so rectangles that only share an edge do not overlap; the countdown
// plate meets the wild tile's bottom edge exactly.
bool Overlap(const Control& a, const Control& b) {
  return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
         b.Top < a.Top + a.Height;
}

// The clock stands under the wild tile, which reaches below its panel: the plate and its
// number leave the whole tile in view, and the plate still hangs at the panel's left edge.
TEST(TableLayout, TheCountdownLeavesTheWildTileWhole) {
  for (float scale : {1.0f, kReducedScale}) {
    LaidOutTable t(scale);
    const TableControls& ui = t->ui;
    EXPECT_FALSE(Overlap(ui.Time_Img, ui.QZ_Image)) << scale;
    EXPECT_FALSE(Overlap(ui.Number, ui.QZ_Image)) << scale;
    // At full scale 169 + 56 = 225 is the plate's top; Number starts at 230, below the tile.
    EXPECT_DOUBLE_EQ(ui.Time_Img.Top, ui.QZ_Image.Top + ui.QZ_Image.Height) << scale;
    EXPECT_DOUBLE_EQ(ui.Time_Img.Left, ui.QuenZ.Left) << scale;
  }
}

TEST(TableLayout, CommandButtonsLookAndPressedMarks) {
  for (float scale : {1.0f, kReducedScale}) {
    LaidOutTable t(scale);
    const auto& buttons = t->images.ResButton;
    const long looks[9] = {0, 2, 4, 8, 10, 12, 14, 16, 18};  // the continue pair is skipped
    for (long i = 0; i <= 8; ++i) {
      EXPECT_EQ(t->ui.AnNiu(i).picture.resourceId, ResId(buttons[looks[i]])) << i;
      // Only AnNiu(2) starts with its pressed mark at -1; every other button, and every hover
      // mark, starts at 0.
      EXPECT_EQ(t.state().buttons.AnNiuPressed[i], i == 2 ? -1 : 0) << i;
      EXPECT_EQ(t.state().buttons.AnNiuHover[i], 0) << i;
    }
  }
  LaidOutTable full;
  // The loop below does not read index 0; AnNiu(0) at 573 is checked in the place table. Buttons 1
  // to 4 and 5 to 8 form two rows, at 699 and 731, sharing columns 70 apart.
  const double left[9] = {573, 648, 718, 788, 858, 648, 718, 788, 858};
  for (long i = 1; i <= 8; ++i) {
    EXPECT_DOUBLE_EQ(full->ui.AnNiu(i).Left, left[i]) << i;
    EXPECT_DOUBLE_EQ(full->ui.AnNiu(i).Top, i <= 4 ? 699 : 731) << i;
  }
}

TEST(TableLayout, ReducedScaleFontsAndToolbarIcons) {
  LaidOutTable full;
  LaidOutTable reduced(kReducedScale);
  const Font design = full->ui.Cash(0).font;
  // At the reduced scale Cash(0) keeps its design font unchanged, while Cash(1) to Cash(3) drop to
  // size 8.
  EXPECT_EQ(reduced->ui.Cash(0).font, design);
  for (long i = 0; i <= 3; ++i) {
    EXPECT_EQ(reduced->ui.Nid(i).font, full->ui.Nid(i).font) << i;
    EXPECT_EQ(reduced->ui.Level(i).font.size, 8) << i;
    EXPECT_EQ(full->ui.Level(i).font.size, 10.5) << i;
    if (i > 0) {
      EXPECT_EQ(reduced->ui.Cash(i).font.size, 8) << i;
    }
  }
  EXPECT_EQ(reduced->ui.Number.font.size, 12);
  EXPECT_EQ(full->ui.Number.font.size, 18);

  // The icons shrink inside their toolbars only at the reduced scale; all share one cursor.
  for (long i = 0; i <= 15; ++i) {
    EXPECT_FALSE(full->ui.ImCmd(i).Stretch) << i;
    EXPECT_TRUE(reduced->ui.ImCmd(i).Stretch) << i;
    // Icon places are scaled with no rounding, e.g. ImCmd(1) left 24 becomes 18.75.
    EXPECT_DOUBLE_EQ(reduced->ui.ImCmd(i).Left, full->ui.ImCmd(i).Left * kReducedScale) << i;
    EXPECT_EQ(full->ui.ImCmd(i).MousePointer, full->ui.ImCmd(0).MousePointer) << i;
  }
}

TEST(TableLayout, WhatStartUpLeavesShownAndHidden) {
  LaidOutTable t;
  TableControls& ui = t->ui;
  // Only seats 1 to 3 are checked here for frame, video view and icon.
  for (long k = 1; k <= 3; ++k) {
    EXPECT_FALSE(ui.ImgKuang(k).Visible) << k;
    EXPECT_FALSE(ui.vshow1(k).Visible) << k;
    EXPECT_FALSE(ui.ImgShow(k).Visible) << k;
  }
  for (long k = 0; k <= 3; ++k) {
    EXPECT_FALSE(ui.PicLocal(k).Visible) << k;  // no camera
    EXPECT_TRUE(ui.Tou(k).Visible) << k;
    EXPECT_TRUE(ui.Nid(k).Visible && ui.Cash(k).Visible && ui.Level(k).Visible) << k;
    EXPECT_FALSE(ui.OK(k).Visible) << k;
  }
  for (long i = 0; i <= 8; ++i) EXPECT_TRUE(ui.AnNiu(i).Visible) << i;
  // All 144 tile images and all 32 flower slots start hidden.
  for (long i = 0; i <= 143; ++i) EXPECT_FALSE(ui.MJ_Image(i).Visible) << i;
  for (long i = 0; i <= 31; ++i) EXPECT_FALSE(ui.imgHua(i).Visible) << i;
  EXPECT_FALSE(ui.ZhiNan.Visible || ui.Time_Img.Visible || ui.Number.Visible);
  EXPECT_FALSE(ui.QuenZ.Visible || ui.QZ_Image.Visible || ui.imgCircle.Visible);
  EXPECT_TRUE(ui.Sysmsg(0).Visible && ui.Sysmsg(1).Visible);
  EXPECT_TRUE(ui.Chat.Visible && ui.Lbchat.Visible && ui.Bird.Visible);
  EXPECT_FALSE(ui.WebBrowser1.Visible);
  EXPECT_EQ(t.state().seating.WindPickPending, 0);
  EXPECT_EQ(t.state().hand.HandInProgress, 0);
  EXPECT_EQ(ui.MainForm.font.size, 10);
}

TEST(TableLayout, GrownArraysAndTheDiceStore) {
  LaidOutTable t;
  TableControls& ui = t->ui;
  // Tile images: a higher index lies above a lower one.
  for (long i = 1; i <= 143; ++i)
    EXPECT_GT(ui.MJ_Image(i).ZIndex(), ui.MJ_Image(i - 1).ZIndex()) << i;
  // imgHua is grown to exactly 32 elements, indices 0 to 31.
  EXPECT_TRUE(ui.imgHua.IsLoaded(31));
  EXPECT_FALSE(ui.imgHua.IsLoaded(32));
  // The sixteen dice pictures take consecutive resource ids starting at 161.
  for (long i = 0; i <= 15; ++i) EXPECT_EQ(ui.SZ_Image(i).picture.resourceId, 161 + i) << i;
  // The dice store lies on the form behind the table picture, so it never shows.
  EXPECT_EQ(ui.SZ_Image(15).Container(), &ui.MainForm);
  EXPECT_LT(ui.SZ_Image(15).ZIndex(), ui.Pic1.ZIndex());
}

TEST(TableLayout, VideoViewsAreSwitchedOnBeforeTheyArePlaced) {
  LaidOutTable t;
  const auto& calls = t.platform.video.calls;
  // Each call is matched by its exact recorded text, so changing the wording of the switch call
  // fails this test.
  for (int k = 1; k <= 3; ++k)
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "ViewSwitchB vshow1(" + std::to_string(k) + ") = true"),
              calls.end())
        << k;
}

TEST(TablePanels, CameraStartOrderAndOutcome) {
  {
    LaidOutTable t;  // the headless machine has no camera
    // The three view switches come first, so the six calls from index 3 on are the camera start,
    // in order.
    EXPECT_EQ(t.platform.video.calls.size(), 9u);
    const std::vector<std::string> camera(t.platform.video.calls.begin() + 3,
                                          t.platform.video.calls.end());
    EXPECT_EQ(camera, (std::vector<std::string>{"Initialize vcap1", "CaptureSwitchA = true",
                                                "CaptureSwitchB = true", "CaptureMode = 2",
                                                "CaptureSwitchC = false", "StartCapture"}));
    // The failed capture leaves CameraOn at 0, hides the camera picture and its toolbar, and puts
    // one notice in the first status line.
    EXPECT_EQ(t.state().login.CameraOn, 0);
    EXPECT_FALSE(t->ui.vcap1.Visible);
    EXPECT_FALSE(t->ui.PicLocal(0).Visible);
    EXPECT_EQ(t->ui.Sysmsg(0).items,
              (std::vector<std::string>{"您没有视频设备或您的视频源正在使用。"}));
  }
  {
    // startCaptureResult is set before the two init calls so the capture start reports success;
    // CameraOn then reads -1.
    testing::TestClient t(false);
    t.platform.video.startCaptureResult = 0;
    InitTableLayout(*t);
    InitTablePanels(*t);
    TableControls& ui = t->ui;
    EXPECT_EQ(t.state().login.CameraOn, -1);
    EXPECT_TRUE(ui.vcap1.Visible);
    EXPECT_TRUE(ui.PicLocal(0).Visible);
    EXPECT_TRUE(ui.Sysmsg(0).items.empty());
    // Both end up in front, the toolbar over the camera picture.
    const long top = static_cast<long>(ui.Pic1.Children().size()) - 1;
    EXPECT_EQ(ui.PicLocal(0).ZIndex(), top);
    EXPECT_EQ(ui.vcap1.ZIndex(), top - 1);
  }
}

TEST(StatusLines, TextGoesToTheFreeLineOrPushesTheSecondUp) {
  struct Case {
    std::vector<std::string> before0, before1, after0, after1;
  };
  const std::vector<Case> cases = {
      {{}, {}, {"new"}, {}},
      {{"a"}, {}, {"a"}, {"new"}},
      {{"a"}, {"b"}, {"b"}, {"new"}},
      {{}, {"b"}, {"b"}, {"new"}},
  };
  for (const Case& c : cases) {
    // A fresh client for each case, so no lines carry over from the previous one.
    testing::TestClient t;
    t->ui.Sysmsg(0).items = c.before0;
    t->ui.Sysmsg(1).items = c.before1;
    AddStatusText(*t, "new");
    EXPECT_EQ(t->ui.Sysmsg(0).items, c.after0);
    EXPECT_EQ(t->ui.Sysmsg(1).items, c.after1);
  }
}

TEST(TableDesign, DesignPicturesLoadByNameAndGrownElementsCopyThem) {
  testing::TestClient t(false);
  // Only three named designs exist; any other name the loader asks for stays unloaded, as ZhiNan
  // shows.
  t.store->AddDesign("wild_panel", {1, 2, 3});
  t.store->AddDesign("tile_default", {4});
  t.store->AddDesign("cursor_hand", {5});
  LoadTableDesignPictures(*t.store, t->ui);
  TableControls& ui = t->ui;
  EXPECT_EQ(ui.QuenZ.picture.designName, "wild_panel");
  EXPECT_TRUE(ui.ZhiNan.picture.Empty());  // not in this store
  EXPECT_EQ(ui.MJ_Image(0).MouseIcon.designName, "cursor_hand");
  // The hand cursor is stored as MouseIcon but MousePointer is left at 0; AnNiu(0) is expected at
  // 99 after loading.
  EXPECT_EQ(ui.MJ_Image(0).MousePointer, 0);  // stored, not switched to
  EXPECT_EQ(ui.AnNiu(0).MousePointer, 99);
  // Layout and panel start-up run after the loader here, so elements grown during them, such as
  // MJ_Image(143), must copy the picture and cursor icon already loaded.
  InitTableLayout(*t);
  InitTablePanels(*t);
  EXPECT_EQ(ui.MJ_Image(143).picture.designName, "tile_default");
  EXPECT_EQ(ui.MJ_Image(143).MouseIcon.designName, "cursor_hand");
}

}  // namespace
}  // namespace varlemo
