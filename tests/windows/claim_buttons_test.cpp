/*
 * Checks the claim buttons, the Operation array, and their Chi and Gang thumbnails on the table
 * picture Pic1. It covers where they sit in Pic1's child stack before and after the layout, their
 * design places and cursor, and their laid-out places at full and reduced scale. It also covers
 * the pictures and state the layout leaves, and shows that the table and seat resets hide them.
 * StackRuns turns a child list into short names, so a whole stack can be compared as one vector.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/laid_out_table.h"
#include "core/seat_reset.h"
#include "core/table_reset.h"
#include "link/buffer_reset.h"
#include "windows/claim_buttons/claim_button_controls.h"

namespace varlemo {
namespace {

using testing::kReducedScale;
using testing::LaidOutTable;
using testing::TestClient;

// A container's children from the back, an element run of an array as one entry:
// "Chi(0..5)"; a control outside any array by its name alone.
std::vector<std::string> StackRuns(const Control& container) {
  std::vector<std::string> runs;
  std::string name;
  // first and last start below zero and name starts empty, so the first close call adds nothing. A
  // negative first means the control has no array index and is listed by its name alone.
  int first = -1, last = -2;
  auto close = [&] {
    if (name.empty()) return;
    if (first < 0)
      runs.push_back(name);
    else if (first == last)
      runs.push_back(name + "(" + std::to_string(first) + ")");
    else
      runs.push_back(name + "(" + std::to_string(first) + ".." + std::to_string(last) + ")");
  };
  for (const Control* c : container.Children()) {
    // A child extends the current run only if it has the same name, an array index, and exactly
    // the next index. Chi 0 to 5 in order becomes one entry, while Nid(1), Cash(1), Nid(2) stay
    // three entries because other names come between.
    if (c->Name() == name && c->Index() >= 0 && c->Index() == last + 1) {
      last = c->Index();
      continue;
    }
    // Flush the run that just ended before a new one starts with this child's name and index.
    close();
    name = c->Name();
    first = last = c->Index();
  }
  // Flush the final run. With no children, name stays empty and the result is an empty vector.
  close();
  return runs;
}

// The claim buttons and their thumbnails are built with the windows, after the table; they
// still stack in front of the command buttons and behind the tiles, and the buttons loaded by
// the layout come to the front with the other grown arrays.
TEST(ClaimButtonWindow, StackOnTheTablePictureBetweenTheCommandButtonsAndTheTiles) {
  // Before the layout, the claim controls Operation(0), Chi and Gang come right after AnNiu(0) and
  // behind the first tile, MJ_Image(0).
  const std::vector<std::string> built = {
      "Tou(0)",      "Nid(0)",       "Cash(0)",       "Level(0)",
      "OK(0)",       "AnNiu(0)",     "Operation(0)",  "Chi(0..5)",
      "Gang(0..4)",  "MJ_Image(0)",  "imgHua(0)",     "Sai_Image(0..1)",
      "Image1",      "Image2",       "Image3",        "Image4",
      "QuenZ",       "QZ_Image",     "imgCircle",     "Label3",
      "ZhiNan",      "Host",         "Zhuang",        "Time_Img",
      "Number",      "Speak(0..2)",  "tsSpeak(0..2)", "Words",
      "Location",    "imgLocation",  "imgword1",      "imgword2",
      "Lbchat",      "Sysmsg(0..1)", "Chat",          "Bird",
      "WebBrowser1", "vcap1",        "ImgKuang(1)",   "vshow1(1)",
      "ImgShow(1)",  "ImgKuang(2)",  "vshow1(2)",     "ImgShow(2)",
      "ImgKuang(3)", "vshow1(3)",    "ImgShow(3)",    "PicLocal(0..3)",
      "Tiplbl",      "Pic2"};
  // This client is built without the layout, unlike the LaidOutTable below.
  TestClient fresh(false);
  EXPECT_EQ(StackRuns(fresh->ui.Pic1), built);

  // After the layout, QZ_Image and Bird move toward the front. The loaded array elements follow
  // Pic2 in loading order: the Nid, Cash and Level elements interleave seat by seat, and
  // Operation(1..4) lands between OK and MJ_Image. Chi and Gang keep their places.
  const std::vector<std::string> laidOut = {"Tou(0)",
                                            "Nid(0)",
                                            "Cash(0)",
                                            "Level(0)",
                                            "OK(0)",
                                            "AnNiu(0)",
                                            "Operation(0)",
                                            "Chi(0..5)",
                                            "Gang(0..4)",
                                            "MJ_Image(0)",
                                            "imgHua(0)",
                                            "Sai_Image(0..1)",
                                            "Image1",
                                            "Image2",
                                            "Image3",
                                            "Image4",
                                            "QuenZ",
                                            "imgCircle",
                                            "Label3",
                                            "ZhiNan",
                                            "Host",
                                            "Zhuang",
                                            "Time_Img",
                                            "Number",
                                            "Speak(0..2)",
                                            "tsSpeak(0..2)",
                                            "Words",
                                            "Location",
                                            "imgLocation",
                                            "imgword1",
                                            "imgword2",
                                            "Lbchat",
                                            "Sysmsg(0..1)",
                                            "Chat",
                                            "WebBrowser1",
                                            "vcap1",
                                            "ImgKuang(1)",
                                            "vshow1(1)",
                                            "ImgShow(1)",
                                            "ImgKuang(2)",
                                            "vshow1(2)",
                                            "ImgShow(2)",
                                            "ImgKuang(3)",
                                            "vshow1(3)",
                                            "ImgShow(3)",
                                            "PicLocal(0..3)",
                                            "Tiplbl",
                                            "Pic2",
                                            "QZ_Image",
                                            "Tou(1..3)",
                                            "AnNiu(1..8)",
                                            "Nid(1)",
                                            "Cash(1)",
                                            "Level(1)",
                                            "Nid(2)",
                                            "Cash(2)",
                                            "Level(2)",
                                            "Nid(3)",
                                            "Cash(3)",
                                            "Level(3)",
                                            "OK(1..3)",
                                            "Operation(1..4)",
                                            "MJ_Image(1..143)",
                                            "imgHua(1..31)",
                                            "Bird"};
  LaidOutTable t;
  EXPECT_EQ(StackRuns(t->ui.Pic1), laidOut);
}

// The design places of the buttons and thumbnails, with the hand cursor on the buttons.
TEST(ClaimButtonWindow, DesignPlacesAndCursor) {
  TestClient t(false);
  const ClaimButtonControls& buttons = t->windows.claimButtons;
  // Operation(0) is the only Operation element built at design time. It sits directly on Pic1,
  // visible, with pointer 99.
  const Control& chi = buttons.Operation(0);
  EXPECT_EQ(chi.Container(), &t->ui.Pic1);
  EXPECT_DOUBLE_EQ(chi.Left, 320);
  EXPECT_DOUBLE_EQ(chi.Top, 266);
  EXPECT_DOUBLE_EQ(chi.Width, 65);
  EXPECT_DOUBLE_EQ(chi.Height, 33);
  EXPECT_TRUE(chi.Visible);
  EXPECT_EQ(chi.MousePointer, 99);
  // The Chi thumbnails form two columns and three rows, 24 apart each way, so Chi(3) is at Left
  // 528, Top 280. All start stretched and hidden.
  for (long k = 0; k <= 5; ++k) {
    const Control& c = buttons.Chi(k);
    EXPECT_DOUBLE_EQ(c.Left, 504 + 24 * (k % 2)) << k;
    EXPECT_DOUBLE_EQ(c.Top, 256 + 24 * (k / 2)) << k;
    EXPECT_TRUE(c.Stretch && !c.Visible) << k;
  }
  // The Gang thumbnails share one column and climb 24 per index, so Gang(4) is at Top 328 - 96 =
  // 232.
  for (long k = 0; k <= 4; ++k) {
    const Control& g = buttons.Gang(k);
    EXPECT_DOUBLE_EQ(g.Left, 600) << k;
    EXPECT_DOUBLE_EQ(g.Top, 328 - 24 * k) << k;
    EXPECT_DOUBLE_EQ(g.Width, 33) << k;
    EXPECT_TRUE(g.Stretch && !g.Visible) << k;
  }
}

// The layout sets the five buttons side by side at either scale.
TEST(ClaimButtonWindow, LayoutAtBothScales) {
  // full and reduced each hold Left, Top, Width and Height, in that order.
  struct Case {
    long button;
    double full[4], reduced[4];
  };
  // Buttons step 50 across with width 50, so button 4 is at 358 + 4 * 50 = 558. Each reduced value
  // is the full one times 0.78125; for example, 358 gives 279.6875.
  const Case cases[] = {
      {0, {358, 461, 50, 71}, {279.6875, 360.15625, 39.0625, 55.46875}},
      {4, {558, 461, 50, 71}, {435.9375, 360.15625, 39.0625, 55.46875}},
  };
  LaidOutTable full;
  LaidOutTable reduced(kReducedScale);
  for (const Case& c : cases) {
    // Each button is checked on both tables, and the trace names the button and scale that failed.
    for (auto [t, at] : {std::pair{&full, c.full}, std::pair{&reduced, c.reduced}}) {
      const Control& b = (*t)->windows.claimButtons.Operation(c.button);
      SCOPED_TRACE(std::to_string(c.button) + (t == &full ? " full" : " reduced"));
      EXPECT_DOUBLE_EQ(b.Left, at[0]);
      EXPECT_DOUBLE_EQ(b.Top, at[1]);
      EXPECT_DOUBLE_EQ(b.Width, at[2]);
      EXPECT_DOUBLE_EQ(b.Height, at[3]);
    }
  }
}

TEST(ClaimButtonWindow, LayoutSkipsTheUnusedPictureGroup) {
  LaidOutTable t;
  // Resource ids step by 3 from 141 but jump from 147 to 153, so the group at 150 is never
  // assigned.
  const int pictures[5] = {141, 144, 147, 153, 156};
  for (long i = 0; i <= 4; ++i) {
    const Control& b = t->windows.claimButtons.Operation(i);
    EXPECT_EQ(b.picture.resourceId, pictures[i]) << i;
    // The layout leaves every button disabled as well as hidden.
    EXPECT_FALSE(b.Enabled) << i;
    EXPECT_FALSE(b.Visible) << i;
  }
}

// The table reset hides the buttons and thumbnails; the seat reset of a new hand, with or
// without the link's buffers, withdraws the buttons, hidden and disabled.
TEST(ClaimButtonWindow, TableAndSeatResetsPutThemAway) {
  {
    LaidOutTable t;
    ClaimButtonControls& buttons = t->windows.claimButtons;
    // The last element of each array is shown, so the reset has to reach the ends of the arrays.
    for (Control* c : {&buttons.Chi(5), &buttons.Gang(4), &buttons.Operation(3)}) c->Visible = true;
    ResetTable(*t);
    for (Control* c : {&buttons.Chi(5), &buttons.Gang(4), &buttons.Operation(3)})
      EXPECT_FALSE(c->Visible) << c->Name() << c->Index();
  }
  const std::vector<std::function<void(Client&)>> seatResets = {
      [](Client& c) { ResetSeats(c); }, [](Client& c) { ResetSeatsAndBuffers(c); }};
  for (const auto& seatReset : seatResets) {
    LaidOutTable t;
    ClaimButtonControls& buttons = t->windows.claimButtons;
    for (long i = 0; i <= 4; ++i)
      buttons.Operation(i).Visible = buttons.Operation(i).Enabled = true;
    // The hand and table resets run first and the seat reset last. The check follows all three,
    // with every button shown and enabled beforehand.
    ResetHand(*t);
    ResetTable(*t);
    seatReset(*t);
    for (long i = 0; i <= 4; ++i)
      EXPECT_FALSE(buttons.Operation(i).Visible || buttons.Operation(i).Enabled) << i;
  }
}

}  // namespace
}  // namespace varlemo
