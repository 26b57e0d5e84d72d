/*
 * Handles the chat box under the table: its keys, its text-change event, the send lock, avatar
 * clicks that address a line, the command bar's send button and double-clicked phrases. Typed
 * lines pass through ComposeTypedLine, which builds the message text with the chat_message helpers
 * and clears the address. Enter also closes ChatAllowed and starts TimerChat, whose tick opens it
 * again. A Backspace inside the address is noted by the key handler and acted on by the change
 * event that follows it, so the two must run in that order. The address prefix and the addressee's
 * seat live together in ChatState.
 */
#include "input/chat_composer.h"

#include "core/ignore_errors.h"
#include "core/lobby_exit.h"
#include "input/chat_message.h"
#include "link/client.h"
#include "link/packet_codec.h"
#include "platform/gbk.h"
#include "platform/int_math.h"
#include "windows/chat/canned_phrases.h"
#include "windows/chat/chat_log.h"

namespace varlemo {
namespace {

// Phrase kinds written to value(0) of the message: 2 for a text phrase, 1 for a voice phrase.
constexpr int16_t kTextPhraseKind = 2;
constexpr int16_t kVoicePhraseKind = 1;
constexpr int16_t kVoiceLetter = 97;  // "a", the tail of the voice phrases' files

constexpr int kKeyEnter = 13;
constexpr int kKeyBackspace = 8;
// A log holding more lines than this is emptied on the next key.
constexpr size_t kLongestLog = 100;
// Written to the chat log in place of a line typed while the send lock is closed.
constexpr char kTooFast[] = "（发送消息太快！）";

// Counts UTF-8 characters, not bytes, because the caret position and the address length are
// measured in characters; a Chinese character takes several bytes but only one caret step.
size_t CharCount(const std::string& text) {
  return Utf8Chars(text).size();
}

// Strips only space characters at both ends, not tabs. An empty or all-space text gives an empty
// string, which ComposeTypedLine treats as a blank line.
std::string TrimBlanks(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

void SetCaretToEnd(Control& box) {
  box.SelStart = static_cast<int>(CharCount(box.Caption));
}

// While the lock is closed, Enter sends nothing: a non-empty box is emptied and the notice logged,
// and an empty box is left alone. Otherwise the lock closes before the line is checked, so even a
// line that sends nothing starts the timer. The box is emptied before the saved copy is composed.
void Enter(Client& client) {
  TableState& s = client.state;
  Control& box = client.ui.Chat;
  if (s.chat.ChatAllowed != kTrue) {
    if (!box.Caption.empty()) {
      AddChatLogLine(client.windows.chat, kTooFast);
      box.SetText("");
    }
    return;
  }
  s.chat.ChatAllowed = kFalse;
  client.TimerChat->SetEnabled(true);
  MsgInfo info = NewChatMessage(s);
  const std::string text = box.Caption;
  box.SetText("");
  if (ComposeTypedLine(client, text, info)) SendGameMessage(client, info);
}

}  // namespace

bool ComposeTypedLine(Client& client, const std::string& text, MsgInfo& info) {
  TableState& s = client.state;
  const std::string& prefix = s.chat.ChatPrefix;
  const std::string words = TrimBlanks(text);
  // The prefix's last character is a blank.
  const std::string bareAddress = prefix.empty() ? "" : prefix.substr(0, prefix.size() - 1);
  // Example: with the prefix 你对A说: followed by a blank, a box holding only that prefix trims to
  // 你对A说: without the blank. That equals bareAddress, so nothing is sent.
  if (words.empty() || (!prefix.empty() && words == bareAddress)) return false;
  // The address is tested on the untrimmed text, and when it is found the words are cut from that
  // text by character count, so spaces after the address stay in the words.
  const bool addressed = IsAddressed(s, text);
  ComposeChatText(client, info, addressed, addressed ? WordsAfterPrefix(s, text) : text);
  // Only the prefix is cleared here, so the next line goes to the whole table unless an avatar is
  // clicked again; ChatTarget keeps its value.
  s.chat.ChatPrefix.clear();
  return true;
}

void Chat_KeyPress(Client& client, int& keyAscii) {
  TableState& s = client.state;
  // Every key reseeds the client's random generator from the time of day.
  client.random->Randomize(client.Loop().TimeOfDaySeconds());
  Control& log = ChatLogLines(client.windows.chat);
  if (log.items.size() > kLongestLog) log.items.clear();

  if (keyAscii == kKeyEnter) {
    // Enter returns here in either case; while watching (WatchMode not 0) nothing is sent.
    if (s.login.WatchMode == 0) Enter(client);
    return;
  }
  if (keyAscii == kKeyBackspace && !s.chat.ChatPrefix.empty()) {
    const Control& box = client.ui.Chat;
    // A caret at or before the end of the address means this Backspace cuts into it; for a
    // six-character prefix that is SelStart 6 or less. The text before the change is saved for
    // Chat_Change.
    if (box.SelStart <= static_cast<int>(CharCount(s.chat.ChatPrefix))) {
      s.chat.BackspaceText = box.Caption;
      s.chat.PrefixBackspace = kTrue;
    }
  }
}

void Chat_Change(Client& client) {
  ChatState& chat = client.state.chat;
  // Only a change that follows a Backspace marked by Chat_KeyPress acts. The flag is cleared
  // first, so any further change event from the SetText below returns at once.
  if (chat.PrefixBackspace == 0) return;
  chat.PrefixBackspace = 0;
  Control& box = client.ui.Chat;
  // A text shorter than the address (it was typed over) leaves an empty box.
  box.SetText(WordsAfterPrefix(client.state, chat.BackspaceText));
  chat.ChatPrefix.clear();
  // Both address fields are reset, so the next line is unaddressed.
  chat.ChatTarget = 0;
  SetCaretToEnd(box);
}

void TimerChat_Timer(Client& client) {
  client.TimerChat->SetEnabled(false);
  client.state.chat.ChatAllowed = kTrue;
}

void Tou_Click(Client& client, int index) {
  TableState& s = client.state;
  // Index 0 is the own avatar and cannot be addressed; an avatar without a nickname is ignored
  // too.
  if (s.login.LoginOK == 0 || index == 0) return;
  const std::string& nickname = s.pinfo[index].nickname;
  if (nickname.empty()) return;
  const std::string prefix = "你对" + nickname + "说: ";
  s.chat.ChatTarget = s.custom[index].seat;
  Control& box = client.ui.Chat;
  std::string text = box.Caption;
  // An existing address is cut off using the old prefix's character count, before ChatPrefix is
  // replaced, so switching the addressee keeps the typed words.
  if (!text.empty() && IsAddressed(s, text)) text = WordsAfterPrefix(s, text);
  s.chat.ChatPrefix = prefix;
  box.SetText(prefix + text);
  SetCaretToEnd(box);
  box.SetFocus();
}

void SendChatBoxLine(Client& client) {
  Control& box = client.ui.Chat;
  MsgInfo info = NewChatMessage(client.state);
  if (!ComposeTypedLine(client, box.Caption, info)) return;
  box.SetText("");
  SendGameMessage(client, info);
}

void SendChosenPhrase(Client& client, PhraseList which) {
  Platform& platform = client.platform;
  TableState& s = client.state;
  const bool voice = which == PhraseList::Voice;
  MsgInfo info = NewChatMessage(s);
  if (voice) info.value[2] = kVoiceLetter;
  const std::optional<ChosenPhrase> phrase = PhraseToSend(client.windows.chat, which);
  // With no phrase selected, the box and the phrase window stay as they are.
  if (!phrase) return;

  const int row = phrase->row;
  // Each step is guarded on its own, so an error in one does not stop the later ones; the send
  // still runs even if composing the text failed.
  IgnoreErrors(platform, "phrase kind and row", [&] {
    info.value[0] = voice ? kVoicePhraseKind : kTextPhraseKind;
    // Rows go out 1-based: the list's first row, 0, is sent as 1.
    info.value[3] = ToInt16(row + 1L);
  });
  IgnoreErrors(platform, "phrase text", [&] {
    const std::string box = client.ui.Chat.Caption;
    ComposeChatText(client, info, IsAddressed(s, box), phrase->text);
  });
  IgnoreErrors(platform, "phrase send", [&] {
    client.ui.Chat.SetText("");
    s.chat.ChatPrefix.clear();
    SendGameMessage(client, info);
  });
  // The voice plays here by row, after the message has been sent.
  if (voice) IgnoreErrors(platform, "phrase voice", [&] { PlayPhraseVoice(client, row); });
  IgnoreErrors(platform, "phrase window", [&] { ClosePhraseWindow(client, client.windows.chat); });
}

void InstallChatComposerEvents(Client& client) {
  // The handlers hold a raw pointer to the client, so the client must outlive the chat box, the
  // timer and the avatars.
  Client* c = &client;
  TableControls& ui = client.ui;
  ui.Chat.events.keyPress = [c](int& keyAscii) {
    RunUntrapped(*c, "Chat.KeyPress", [&] { Chat_KeyPress(*c, keyAscii); });
  };
  ui.Chat.events.change = [c] { RunUntrapped(*c, "Chat.Change", [c] { Chat_Change(*c); }); };
  client.TimerChat->onTimer = [c] { RunUntrapped(*c, "TimerChat", [c] { TimerChat_Timer(*c); }); };
  // Each avatar's click handler captures that avatar's own index.
  ui.Tou.InstallEvents([c](Control& avatar) {
    const int index = avatar.Index();
    avatar.events.click = [c, index] {
      RunUntrapped(*c, "Tou.Click", [=] { Tou_Click(*c, index); });
    };
  });
}

}  // namespace varlemo
