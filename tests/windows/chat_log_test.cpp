/*
 * Exercises the chat log window Talk and the phrase window huifu on a ChatTable fixture. It checks
 * the translucency they load with, where Talk is placed over the table picture, and how the chat
 * bar label and Talk's Label1 show and hide it. It also checks that Alt followed by C in Talk's
 * text box hides it. Each case builds its own fixture, so no state carries over between cases.
 */
#include <gtest/gtest.h>

#include "support/chat_table.h"
#include "windows/chat/chat_log.h"

namespace varlemo {
namespace {

using testing::ChatTable;

TEST(ChatLog, LoadsTranslucentOnlyOnTheVersionThatShowsIt) {
  // Only system version 2.5 loads the windows at alpha 200. Versions 2.6 and 2.4, and 1.5 below,
  // all stay opaque at 255.
  for (int major : {5, 6, 4}) {
    ChatTable f;
    f.t.platform.systemVersion = {2, major};
    Loaded(f.t->windows.chat.Talk);
    Loaded(f.t->windows.chat.huifu);
    const int expected = major == 5 ? 200 : 255;
    EXPECT_EQ(f.t->windows.chat.Talk.alpha, expected) << major;
    EXPECT_EQ(f.t->windows.chat.huifu.alpha, expected) << major;
    // The first place, by the table window's size only.
    EXPECT_DOUBLE_EQ(f.t->windows.chat.Talk.Top, 11940 * 0.66);
    EXPECT_DOUBLE_EQ(f.t->windows.chat.Talk.Left, 15600 * 0.3);
  }
  ChatTable other;
  other.t.platform.systemVersion = {1, 5};
  Loaded(other.t->windows.chat.Talk);
  EXPECT_EQ(other.t->windows.chat.Talk.alpha, 255);
}

TEST(ChatLog, TheChatBarLabelTogglesItOverTheTable) {
  ChatTable f;
  Form& talk = f.t->windows.chat.Talk;
  f.t->ui.Lbchat.events.click();
  EXPECT_TRUE(talk.Visible);
  EXPECT_TRUE(talk.topMost);
  // The place is an offset plus fractions of the table picture's 11520 x 15360 twips: 1200 +
  // 7603.2 down and 1620 + 4608 across.
  EXPECT_DOUBLE_EQ(talk.Top, 900 + 300 + 11520 * 0.66);
  EXPECT_DOUBLE_EQ(talk.Left, 1500 + 120 + 15360 * 0.3);
  f.t->ui.Lbchat.events.click();
  EXPECT_FALSE(talk.Visible);

  // At the reduced scale the table window's own size places it.
  f.t.state().ScaleY = 0.78125f;
  // Moving the form and the picture to the origin removes the offsets, so at this scale Top is
  // 9000 * 0.6 = 5400 and Left is 12000 * 0.22 = 2640.
  f.t->ui.MainForm.Move(0, 0, 12000, 9000);
  f.t->ui.Pic1.Move(0, 0, 12000, 9000);
  f.t->ui.Lbchat.events.click();
  EXPECT_DOUBLE_EQ(talk.Top, 9000 * 0.6);
  EXPECT_DOUBLE_EQ(talk.Left, 12000 * 0.22);

  f.t->windows.chat.Talk.Label1.events.click();
  EXPECT_FALSE(talk.Visible);
  // Label1 hides Talk without unloading it.
  EXPECT_TRUE(talk.loaded);
}

TEST(ChatLog, AltAndCTogetherHideIt) {
  const struct {
    std::vector<int> keys;
    bool hidden;
  } cases[] = {
      {{18, 67}, true},     {{67, 18}, true},  {{18, 65, 67}, false},
      {{18, 18, 67}, true}, {{67, 67}, false},
  };
  for (const auto& c : cases) {
    ChatTable f;
    ChatLogWindow& talk = f.t->windows.chat.Talk;
    f.t->ui.Lbchat.events.click();
    // Key codes 18 and 67 are Alt and C, accepted in either order. Any other key between them
    // breaks the pair, a repeated Alt does not, and C pressed twice never hides.
    for (int key : c.keys) talk.Text1.events.keyDown(key, 0);
    EXPECT_EQ(!talk.Visible, c.hidden) << c.keys.size();
    if (c.hidden) {
      // A hide leaves both hotkey flags cleared.
      EXPECT_EQ(f.t.state().chat.HotKeyState[0], 0);
      EXPECT_EQ(f.t.state().chat.HotKeyState[1], 0);
    }
  }
}

}  // namespace
}  // namespace varlemo
