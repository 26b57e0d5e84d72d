/*
 * Drives the chat box as a player would, through its key-press and change handlers and the
 * avatars' clicks, and checks the lines sent, the address prefix, the send lock and the chat log.
 * The Composer fixture stands in for the one-line text box. Each key goes to the handler first,
 * and the edit the box would then make is written back through SetText. That edit is an insert at
 * the caret or a deletion before it, so the change handler sees every edit in the order a real box
 * makes them. Caret positions are counted in characters, not bytes, so each Chinese character of
 * an address counts as one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "input/chat_composer.h"
#include "platform/gbk.h"
#include "support/chat_table.h"

namespace varlemo {
namespace {

using testing::kLeftSeat;
using testing::kRightSeat;

constexpr int kEnter = 13;
constexpr int kBackspace = 8;

// The chat box as the player uses it: keys go to its key-press handler first, then the box
// edits its text as a one-line text box does.
struct Composer : testing::ChatTable {
  Control& Box() { return t->ui.Chat; }
  std::string Text() { return Box().Caption; }
  int Press(int key) {
    Box().events.keyPress(key);
    return key;
  }
  void Type(const std::string& words) {
    for (const std::string& ch : Utf8Chars(words)) {
      // Only the first byte of a character's UTF-8 form is pressed as its key; the whole character
      // is still inserted into the text.
      int key = static_cast<unsigned char>(ch[0]);
      if (Press(key) == 0) continue;
      std::vector<std::string> chars = Utf8Chars(Text());
      // The caret is clamped to the text's length, since a handler may have shortened the text
      // while leaving SelStart past its end.
      const int caret = std::min(static_cast<int>(Box().SelStart), static_cast<int>(chars.size()));
      chars.insert(chars.begin() + caret, ch);
      SetText(chars, caret + 1);
    }
  }
  void Enter() { Press(kEnter); }
  // Backspace with the caret at `caret` (characters from the start).
  void Backspace(int caret) {
    Box().SelStart = caret;
    Press(kBackspace);
    // With the caret at the start there is nothing before it to delete, so only the key press
    // reaches the handler and the text stays as it was.
    if (caret == 0) return;
    std::vector<std::string> chars = Utf8Chars(Text());
    chars.erase(chars.begin() + caret - 1);
    SetText(chars, caret - 1);
  }
  void SetText(const std::vector<std::string>& chars, int caret) {
    std::string text;
    for (const std::string& ch : chars) text += ch;
    // Setting the text fires the box's change handler, which may rewrite it, for example by taking
    // the address away.
    Box().SetText(text);
    // The box keeps its caret unless the change handler put it elsewhere.
    if (Text() == text) Box().SelStart = caret;
  }
  void ClickAvatar(int i) { t->ui.Tou(i).events.click(); }
  ChatState& Chat() { return t.state().chat; }
};

TEST(ChatComposer, ATypedLineGoesToEverybody) {
  Composer f;
  f.Type("hello");
  f.Enter();
  const auto sent = f.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].info.itype, 19);
  EXPECT_EQ(sent[0].info.seat, testing::kOwnSeat);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(sent[0].info.value[k], 0);
  EXPECT_EQ(sent[0].text, "小明说道: hello");
  EXPECT_EQ(f.Text(), "");
}

TEST(ChatComposer, AnAvatarClickAddressesTheNextLineOnly) {
  Composer f;
  f.ClickAvatar(1);
  EXPECT_EQ(f.Text(), "你对张三说: ");
  // The address "你对张三说: " is seven characters (five Chinese ones, the colon and the space), so the
  // caret lands at 7, just after it.
  EXPECT_EQ(f.Box().SelStart, 7);
  f.Type("hi");
  f.Enter();
  // Waits out the 0.8-second lock that the first line started, so the second line is not refused.
  f.t.platform.Loop().RunFor(0.8);
  f.Type("all");
  f.Enter();
  const auto sent = f.Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].text, "小明对张三说: hi");
  EXPECT_EQ(sent[0].info.value[1], kLeftSeat);
  EXPECT_EQ(sent[1].text, "小明说道: all");
  EXPECT_EQ(sent[1].info.value[1], 0);
  EXPECT_EQ(f.Chat().ChatPrefix, "");
}

TEST(ChatComposer, AnotherAvatarReplacesTheAddressAndKeepsTheWords) {
  Composer f;
  f.ClickAvatar(1);
  f.Type("W");
  f.ClickAvatar(3);
  EXPECT_EQ(f.Text(), "你对李四说: W");
  EXPECT_EQ(f.Chat().ChatTarget, kRightSeat);
  // The seven address characters plus W put the caret at 8.
  EXPECT_EQ(f.Box().SelStart, 8);
  // The own avatar, an empty seat and a client not logged in address nobody.
  f.ClickAvatar(0);
  f.t.state().pinfo[2].nickname = "";
  f.ClickAvatar(2);
  f.t.state().login.LoginOK = 0;
  f.ClickAvatar(1);
  EXPECT_EQ(f.Text(), "你对李四说: W");
}

TEST(ChatComposer, BackspaceInsideTheAddressTakesItAllAway) {
  // Carets 1, 4 and 7 lie inside or at the end of the seven-character address; each takes away the
  // whole address rather than one character.
  for (int caret : {1, 4, 7}) {
    Composer f;
    f.ClickAvatar(1);
    f.Type("W");
    f.Backspace(caret);
    EXPECT_EQ(f.Text(), "W") << caret;
    EXPECT_EQ(f.Box().SelStart, 1) << caret;
    EXPECT_EQ(f.Chat().ChatPrefix, "") << caret;
    EXPECT_EQ(f.Chat().ChatTarget, 0) << caret;
    f.Enter();
    EXPECT_EQ(f.Sent()[0].text, "小明说道: W") << caret;
  }
  // Behind the address a Backspace is an ordinary one.
  Composer f;
  f.ClickAvatar(1);
  f.Type("WX");
  // Caret 9 sits after X (the address ends at 7, W at 8, X at 9), so only X goes.
  f.Backspace(9);
  EXPECT_EQ(f.Text(), "你对张三说: W");
  EXPECT_EQ(f.Chat().ChatTarget, kLeftSeat);
}

TEST(ChatComposer, ABackspaceAtTheStartWaitsForTheNextChange) {
  Composer f;
  f.ClickAvatar(1);
  f.Type("W");
  f.Backspace(0);  // nothing to delete
  EXPECT_EQ(f.Text(), "你对张三说: W");
  f.Box().SelStart = 8;
  // Typing X is that next change; the handler replaces the whole text, so X itself is lost too.
  f.Type("X");
  EXPECT_EQ(f.Text(), "W");  // the text from before the Backspace, without the address
  EXPECT_EQ(f.Chat().ChatPrefix, "");
}

TEST(ChatComposer, ABackspaceAfterTheBoxWasTypedOverEmptiesIt) {
  Composer f;
  f.ClickAvatar(1);
  f.Box().SetText("ab");  // everything selected and typed over; the address stays set
  f.Backspace(2);
  EXPECT_EQ(f.Text(), "");
  EXPECT_EQ(f.Chat().ChatPrefix, "");
  EXPECT_EQ(f.Chat().ChatTarget, 0);
}

TEST(ChatComposer, BlankAndAddressOnlyLinesSendNothingButStartTheLock) {
  // ADDRESS stands for clicking the left avatar; the rest of each line, nothing or two spaces, is
  // typed after it.
  for (const std::string line : {"", "   ", "ADDRESS", "ADDRESS  "}) {
    Composer f;
    if (line.starts_with("ADDRESS")) {
      f.ClickAvatar(1);
      f.Type(line.substr(7));
    } else {
      f.Type(line);
    }
    f.Enter();
    EXPECT_TRUE(f.Sent().empty()) << line;
    EXPECT_EQ(f.Text(), "") << line;
    EXPECT_EQ(f.Chat().ChatAllowed, 0) << line;
    EXPECT_TRUE(f.t->TimerChat->Enabled()) << line;
    if (line.starts_with("ADDRESS")) {
      // The address stays set; the next line counts as addressed only if it holds it again.
      EXPECT_EQ(f.Chat().ChatPrefix, "你对张三说: ");
      f.t.platform.Loop().RunFor(0.8);
      f.Type("later");
      f.Enter();
      EXPECT_EQ(f.Sent()[0].text, "小明说道: later");
    }
  }
}

TEST(ChatComposer, ASecondLineWithin800MsIsRefused) {
  Composer f;
  f.Type("one");
  f.Enter();
  // Half a second in, the lock from the first line still holds.
  f.t.platform.Loop().RunFor(0.5);
  f.Enter();  // an empty box: nothing at all
  EXPECT_TRUE(f.t->windows.chat.Talk.Text1.items.empty());
  f.Type("two");
  f.Enter();
  EXPECT_EQ(f.Text(), "");
  ChatLogWindow& talk = f.t->windows.chat.Talk;
  EXPECT_EQ(std::vector<std::string>(talk.Text1.items),
            std::vector<std::string>{"（发送消息太快！）"});
  EXPECT_EQ(talk.Text1.TopIndex, 0);
  // At 0.5 + 0.3 = 0.8 seconds after the first line, the timer ends the lock, setting ChatAllowed
  // to -1 and disabling itself.
  f.t.platform.Loop().RunFor(0.3);
  EXPECT_EQ(f.Chat().ChatAllowed, -1);
  EXPECT_FALSE(f.t->TimerChat->Enabled());
  f.Type("three");
  f.Enter();
  const auto sent = f.Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1].text, "小明说道: three");
}

TEST(ChatComposer, ALongLineIsCutTo100CharactersOnTheWire) {
  Composer f;
  f.t.state().pinfo[0].nickname = "一二三四五六七八九十";
  f.Box().SetText(std::string(100, 'x'));
  f.Enter();
  const auto sent = f.Sent();
  ASSERT_EQ(sent.size(), 1u);
  // The ten-character nickname, 说道, the colon and the space take 14 characters, leaving 86 of the
  // 100 for the x's. On the wire each Chinese character takes two bytes, so 20 + 4 + 2 + 86 = 112.
  EXPECT_EQ(sent[0].text, "一二三四五六七八九十说道: " + std::string(86, 'x'));
  EXPECT_EQ(sent[0].textBytes, 20u + 4u + 2u + 86u);
}

TEST(ChatComposer, WatchingEnterDoesNothingButAddressingWorks) {
  Composer f;
  f.t.state().login.WatchMode = -1;
  f.ClickAvatar(1);
  f.Type("W");
  f.Enter();
  EXPECT_TRUE(f.Sent().empty());
  EXPECT_EQ(f.Text(), "你对张三说: W");
  EXPECT_EQ(f.Chat().ChatAllowed, -1);
}

TEST(ChatComposer, EveryKeyReseedsAndEmptiesALongLog) {
  Composer f;
  ChatLogWindow& talk = f.t->windows.chat.Talk;
  talk.Text1.items = std::vector<std::string>(100, "line");
  f.t.platform.Loop().SetTimeOfDay(3600.5);
  f.Type("a");
  // A log of 100 lines is kept as it is; one more line makes the next key empty it.
  EXPECT_EQ(talk.Text1.items.size(), 100u);
  talk.Text1.items.push_back("one more");
  f.Type("b");
  EXPECT_TRUE(talk.Text1.items.empty());
  // The random numbers start again from the time of day.
  auto seeded = std::make_unique<MersenneRandom>();
  seeded->Randomize(f.t.platform.Loop().TimeOfDaySeconds());
  EXPECT_EQ(f.t->random->Rnd(), seeded->Rnd());
}

TEST(ChatComposer, TheSendButtonSendsAtAnyPaceAndKeepsALineItCannotSend) {
  Composer f;
  // Watch mode stops Enter from sending, as the test above shows, but not the Send button.
  f.t.state().login.WatchMode = -1;
  f.ClickAvatar(3);
  SendChatBoxLine(*f.t);  // only the address: nothing, the box untouched
  EXPECT_EQ(f.Text(), "你对李四说: ");
  f.Type("hi");
  SendChatBoxLine(*f.t);
  f.Type("again");
  SendChatBoxLine(*f.t);
  const auto sent = f.Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].text, "小明对李四说: hi");
  EXPECT_EQ(sent[0].info.value[1], kRightSeat);
  EXPECT_EQ(sent[1].text, "小明说道: again");
  EXPECT_EQ(f.Text(), "");
  EXPECT_EQ(f.Chat().ChatAllowed, -1);
}

}  // namespace
}  // namespace varlemo
