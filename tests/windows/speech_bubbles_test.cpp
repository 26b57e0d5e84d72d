/*
 * Tests the speech bubbles: one window per seat, made by bubbles.create and filled by bubbles.show
 * with a phrase and the fade arguments 210, 8, 4 and 2000. A shown bubble fades in, holds and
 * fades out on its timer, whose handler tmrFadeIn_Timer the fixture can call tick by tick. At the
 * end, the bubble is cleared and parked off the screen on its seat's side. Other tests cover
 * minimizing and restoring the table window, the shape taken from the bubble picture, reuse of a
 * seat's window, and closing all bubbles when the session resets.
 */
#include <gtest/gtest.h>

#include "link/leave_table.h"
#include "support/test_client.h"
#include "windows/speech_bubbles/speech_bubble_controls.h"
#include "windows/speech_bubbles/speech_bubbles.h"
#include "wiring/main_form.h"
#include "wiring/wire_client.h"

namespace varlemo {
namespace {

using testing::TestClient;

// A table window shown at (1500, 900) twips on a full-size screen, the bubbles wired as the
// program wires them.
struct BubbleFixture {
  // After WireClient, the table window is set to normal and moved, so bubble places can be checked
  // as offsets from 1500 and 900.
  BubbleFixture() {
    WireClient(*t);
    t->ui.MainForm.windowState = WindowState::Normal;
    t->ui.MainForm.Move(1500, 900, 15600, 11940);
  }
  SpeakBoxWindow& Box(int16_t seat) {
    SpeakBoxWindow* box = FindSpeakBox(*t, seat);
    // A missing bubble throws instead of returning null, so the test fails at once.
    if (!box) throw std::logic_error("no bubble for seat " + std::to_string(seat));
    return *box;
  }
  // Runs the fade tick by tick, keeping the alpha after each.
  std::vector<int> Ticks(SpeakBoxWindow& box, int count) {
    std::vector<int> alphas;
    for (int k = 0; k < count; ++k) {
      // The handler is called directly, not through the loop, so each call is exactly one tick.
      tmrFadeIn_Timer(*t, box);
      alphas.push_back(box.alpha);
    }
    return alphas;
  }
  TestClient t;
};

TEST(SpeakBox, FadesInHoldsAndFadesOutOverItsTicks) {
  BubbleFixture f;
  f.t->bubbles.create(1);
  f.t->bubbles.show(1, "大家好！", 210, 8, 4, 2000);
  SpeakBoxWindow& box = f.Box(1);
  EXPECT_EQ(box.alpha, 255);  // opaque until the first tick
  EXPECT_TRUE(box.Visible);
  EXPECT_EQ(std::string(box.labPhrase.Caption), "大家好！");
  // Seat 1 shows 1050 across and 3000 down from the table window's corner.
  EXPECT_EQ(box.Left, 1500 + 1050);
  EXPECT_EQ(box.Top, 900 + 3000);

  std::vector<int> expected;
  // Rising at 8 a tick gives 8 to 208 over ticks 1 to 26; the next step, 216, would pass 210.
  for (int k = 1; k <= 26; ++k) expected.push_back(8 * k);
  // The hold keeps 208 for 250 ticks, ticks 27 to 276.
  for (int k = 27; k <= 276; ++k) expected.push_back(208);
  // Falling at 4 a tick runs from 206 at tick 277 down to 2 at tick 328.
  for (int k = 277; k <= 328; ++k) expected.push_back(206 - 4 * (k - 277));
  expected.push_back(2);  // -2 is refused: the alpha stays
  EXPECT_EQ(f.Ticks(box, 329), expected);
  // Tick 329 ends the bubble: the timer stops, the caption is cleared and seat 1's window moves
  // off to the left while staying visible.
  EXPECT_FALSE(box.tmrFadeIn->Enabled());
  EXPECT_EQ(std::string(box.labPhrase.Caption), "");
  EXPECT_EQ(box.Left, -2 * box.Width);  // parked to the left, Top kept
  EXPECT_EQ(box.Top, 900 + 3000);
  EXPECT_TRUE(box.Visible);
}

TEST(SpeakBox, ItsTimerEndsTheBubbleAfterAboutFiveSeconds) {
  BubbleFixture f;
  f.t->bubbles.create(2);
  f.t->bubbles.show(2, "快点出牌吧！", 210, 8, 4, 2000);
  SpeakBoxWindow& box = f.Box(2);
  // At 0.015 s a tick, 328 ticks take about 4.9 s, and the fade has reached its last alpha of 2.
  f.t.platform.Loop().RunFor(328 * 0.015);
  EXPECT_TRUE(box.tmrFadeIn->Enabled());
  EXPECT_EQ(box.alpha, 2);
  // One more tick ends the bubble; seat 2 parks above the screen instead of to the left.
  f.t.platform.Loop().RunFor(0.015);
  EXPECT_FALSE(box.tmrFadeIn->Enabled());
  EXPECT_EQ(box.Top, -2 * box.Height);  // parked above, Left kept
  EXPECT_EQ(box.Left, 1500 + 6150);
}

TEST(SpeakBox, ASecondPhraseRestartsTheCycleAtTheAlphaLeft) {
  BubbleFixture f;
  f.t->bubbles.create(3);
  f.t->bubbles.show(3, "one", 210, 8, 4, 2000);
  SpeakBoxWindow& box = f.Box(3);
  f.Ticks(box, 300);  // falling
  // Tick 300 is 23 ticks into the fall, so alpha is 206 − 92 = 114.
  EXPECT_EQ(box.alpha, 206 - 4 * 23);
  f.t->bubbles.show(3, "two", 210, 8, 4, 2000);
  EXPECT_EQ(box.alpha, 206 - 4 * 23);  // kept until the next tick
  EXPECT_EQ(std::string(box.labPhrase.Caption), "two");
  // The new cycle rises from 8, not from the 114 it was left at.
  EXPECT_EQ(f.Ticks(box, 2), (std::vector<int>{8, 16}));
  // The 274 further ticks make 276 in this cycle, the last tick of the hold.
  f.Ticks(box, 274);
  EXPECT_EQ(box.alpha, 208);  // the full hold again
  EXPECT_EQ(f.Ticks(box, 1), std::vector<int>{206});
}

TEST(SpeakBox, TheTableWindowHidesAndSettlesTheBubbles) {
  BubbleFixture f;
  TableState& s = f.t.state();
  s.hand.juNum = 1;
  f.t->bubbles.create(0);
  f.t->bubbles.show(0, "hi", 210, 8, 4, 2000);
  SpeakBoxWindow& box = f.Box(0);
  f.Ticks(box, 5);

  // Minimizing only hides the bubble; its timer keeps running.
  f.t->ui.MainForm.SetWindowState(WindowState::Minimized);
  EXPECT_FALSE(box.Visible);
  EXPECT_TRUE(box.tmrFadeIn->Enabled());  // the fade goes on, hidden

  // Restoring settles the bubble: it stays hidden, its timer is off, alpha is 0 and it is kept on
  // top.
  f.t->ui.MainForm.SetWindowState(WindowState::Normal);
  EXPECT_FALSE(box.Visible);
  EXPECT_FALSE(box.tmrFadeIn->Enabled());
  EXPECT_EQ(box.alpha, 0);
  EXPECT_TRUE(box.topMost);
  // The next phrase shows the window again, still clear until its first tick.
  f.t->bubbles.show(0, "again", 210, 8, 4, 2000);
  EXPECT_TRUE(box.Visible);
  EXPECT_EQ(box.alpha, 0);
  // Seat 0 shows at 1500 across and 8550 down from the corner.
  EXPECT_EQ(box.Left, 1500 + 1500);
  EXPECT_EQ(box.Top, 900 + 8550);
}

TEST(SpeakBox, ParkedOffTheScreenOnItsSideWhenMade) {
  BubbleFixture f;
  // At scale 0.78125 the label offsets and the parked side's other coordinate shrink, but the
  // window keeps its pictures' design size.
  f.t.state().ScaleX = f.t.state().ScaleY = 0.78125f;
  struct Case {
    int16_t seat;
    double width, height;  // the pictures' design sizes
    double labelLeft, labelTop;
  };
  const Case cases[] = {{0, 2610, 1380, 260, 180},
                        {1, 2970, 1380, 570, 350},
                        {2, 3120, 1560, 450, 620},
                        {3, 3120, 1560, 270, 470}};
  for (const Case& c : cases) {
    f.t->bubbles.create(c.seat);
    SpeakBoxWindow& box = f.Box(c.seat);
    EXPECT_EQ(box.Width, c.width);
    EXPECT_EQ(box.Height, c.height);
    // Seats 0 and 1 park to the left by their width; seats 2 and 3 park above by their height.
    if (c.seat <= 1)
      EXPECT_EQ(box.Left, -c.width) << c.seat;
    else
      EXPECT_EQ(box.Top, -c.height) << c.seat;
    EXPECT_DOUBLE_EQ(box.labPhrase.Left, c.labelLeft * 0.78125) << c.seat;
    EXPECT_DOUBLE_EQ(box.labPhrase.Top, c.labelTop * 0.78125) << c.seat;
    EXPECT_EQ(std::string(box.labPhrase.Caption), "  ");
    EXPECT_EQ(box.Tag, "speak" + std::to_string(c.seat));
    EXPECT_EQ(std::string(box.Caption), "speakbox");
    EXPECT_TRUE(box.topMost);
    EXPECT_TRUE(box.Visible);
    EXPECT_EQ(box.alpha, 255);
  }
  // Worked through: seat 0's top is 900 + 6679.6875 and seat 3's left is 1500 + 8906.25.
  EXPECT_DOUBLE_EQ(f.Box(0).Top, 900 + 8550 * 0.78125);
  EXPECT_DOUBLE_EQ(f.Box(3).Left, 1500 + 11400 * 0.78125);
}

TEST(SpeakBox, TakesItsShapeFromThePictureOnlyOncePerSeat) {
  BubbleFixture f;
  // The own bubble's picture: 4 x 2 pixels, a clear corner and a clear pixel inside.
  const std::vector<uint8_t> bytes = {'b', 'u', 'b', 'b', 'l', 'e'};
  // The design is stored under its name, and the platform decodes exactly these bytes to the image
  // below, so the shape comes only from these pixels.
  f.t.store->AddDesign("speech_box_own", bytes);
  f.t.platform.decodedPictures[bytes] =
      PixelImage{4,
                 2,
                 {0x00000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,  //
                  0xFFFFFFFF, 0xFFFFFFFF, 0x00000000, 0xFFFFFFFF}};
  f.t->bubbles.create(0);
  SpeakBoxWindow& first = f.Box(0);
  EXPECT_EQ(first.Width, 4 * 15);
  EXPECT_EQ(first.Height, 2 * 15);
  ASSERT_TRUE(first.shape.Get().has_value());
  // The shape is each row's runs of non-clear pixels as left, top, width and height: row 0 runs
  // from x 1 for 3, and row 1 from x 0 for 2 and from x 3 for 1.
  EXPECT_EQ(*first.shape, (WindowShape{{1, 0, 3, 1}, {0, 1, 2, 1}, {3, 1, 1, 1}}));
  // The splash picture ends up empty, and the window's own picture holds the six design bytes.
  EXPECT_TRUE(Picture(first.picSplash.picture).Empty());
  EXPECT_EQ(Picture(first.picture).data->size(), bytes.size());

  // Moving the window shows whether the second create rebuilt it or reused it.
  first.Left = 777;
  f.t->bubbles.create(0);
  EXPECT_EQ(f.t->openWindows.Windows().size(), 1u);
  EXPECT_EQ(&f.Box(0), &first);
  EXPECT_EQ(first.Left, 777);

  SpeakBoxWindow fresh;
  int32_t key = 0;
  EXPECT_FALSE(ShapeSpeakBox(*f.t, fresh, 0, key));
  EXPECT_EQ(fresh.Tag, "");
}

TEST(SpeakBox, LeavingTheTableClosesThemAndTheNextPhraseMakesANewOne) {
  BubbleFixture f;
  f.t->bubbles.create(1);
  f.t->bubbles.create(2);
  ASSERT_EQ(f.t->openWindows.Windows().size(), 2u);
  // Resetting the session closes every bubble window.
  ResetSession(*f.t);
  EXPECT_TRUE(f.t->openWindows.Windows().empty());
  f.t->bubbles.show(1, "gone", 210, 8, 4, 2000);  // no window, nothing shows
  f.t->bubbles.create(1);
  // The new window starts opaque, like any freshly made bubble.
  EXPECT_EQ(f.Box(1).alpha, 255);
}

TEST(SpeakBox, AnUnknownSeatFadesWhereTheWindowStands) {
  BubbleFixture f;
  f.t->bubbles.create(1);
  SpeakBoxWindow& box = f.Box(1);
  box.Move(100, 200);
  // Seat 7 is not one of the four seats, so the bubble stays where it was moved and still runs its
  // fade to the end.
  showMe(*f.t, box, 7, "odd", 210, 8, 4, 2000);
  EXPECT_EQ(box.Left, 100);
  f.Ticks(box, 329);
  EXPECT_EQ(box.Left, 100);
  EXPECT_EQ(box.Top, 200);
  EXPECT_FALSE(box.tmrFadeIn->Enabled());
}

}  // namespace
}  // namespace varlemo
