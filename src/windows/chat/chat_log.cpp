/*
 * Runs the chat log window: its load, where it and the phrase window sit over the table, the Alt
 * and C hot key that hides it, and adding, reading and clearing its lines. Each accessor calls
 * Loaded before touching the list, so onLoad has placed the list and set its font first.
 * InstallChatWindowEvents wires the log and the chat bar's label, then the phrase window's events
 * as well.
 */
#include "windows/chat/chat_log.h"

#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/table_core.h"
#include "core/window_alpha.h"
#include "windows/chat/canned_phrases.h"

namespace varlemo {
namespace {

// Key codes that HotKeyStep compares with keyDown's keyCode.
constexpr int kKeyAlt = 18;
constexpr int kKeyC = 67;
// MousePointer value set on the title strip together with its MouseIcon.
constexpr int kCustomCursor = 99;

// The log's lines are wrapped at 46 units, a double-byte character counting two. A Latin
// letter comes from a font of half the Chinese width, Chinese from the table's own font, and
// the list reaches to the panel's frame: the widest wrapped line (a leading space and 47
// units) fits beside the scroll bar. Twips.
constexpr double kLinesLeft = 60;
constexpr double kLinesWidth = 4680;
constexpr const char* kLatinFont = "Inconsolata";

void FitLogLines(Control& lines) {
  // Keeps the list's top and height; only its left and width follow the frame.
  lines.Move(kLinesLeft, lines.Top, kLinesWidth, lines.Height);
  // A comma list of fonts: the Latin font first, then the default Font's name for the remaining
  // characters.
  lines.font.name = std::string(kLatinFont) + "," + Font{}.name;
}

}  // namespace

void LoadChatPanelPictures(TableCore& client, Form& window, Control& titleStrip) {
  LoadDesignPicture(client.pictures, window, "dialog_panel");
  // A missing cursor picture leaves MouseIcon as it was; MousePointer is set either way.
  if (PictureBytes cursor = client.pictures.FindDesign("cursor_hand"))
    titleStrip.MouseIcon = Picture{0, "cursor_hand", std::move(cursor)};
  titleStrip.MousePointer = kCustomCursor;
}

void PlaceOverTable(TableCore& client, Form& window) {
  SetTopMost(window, -1);
  const Form& table = client.ui.MainForm;
  const Control& pic1 = client.ui.Pic1;
  // Worked example at full scale: table Top 1000, Pic1.Top 300 and Pic1.Height 9000 give
  // window.Top = 1000 + 300 + 5940 = 7240.
  if (client.state.ScaleY < 1) {
    window.Top = table.Top + pic1.Top + table.Height * 0.6;
    window.Left = table.Left + pic1.Left + table.Width * 0.22;
  } else {
    window.Top = table.Top + pic1.Top + pic1.Height * 0.66;
    window.Left = table.Left + pic1.Left + pic1.Width * 0.3;
  }
}

void Talk_Form_Load(TableCore& client, ChatWindows& chat) {
  ChatLogWindow& talk = chat.Talk;
  MakeDialogTranslucent(client.platform, talk);
  LoadChatPanelPictures(client, talk, talk.Label1);
  FitLogLines(talk.Text1);
  const Form& table = client.ui.MainForm;
  // This first place uses only the table's size, not its position; ShowChatLog later moves the log
  // over the table.
  talk.Top = table.Height * 0.66;
  talk.Left = table.Width * 0.3;
}

void Talk_Label1_Click(ChatWindows& chat) {
  chat.Talk.Visible = false;
}

bool HotKeyStep(TableCore& client, int keyCode) {
  Checked<int16_t, 0, 1>& keys = client.state.chat.HotKeyState;
  if (keyCode == kKeyAlt) {
    // Example: Alt sets {1,0} and returns false; C then sets {1,1}, returns true and clears both.
    // Alt, Shift, C clears both at Shift and ends at {0,1}. A repeated Alt keeps its half set.
    keys[0] = 1;
  } else if (keyCode == kKeyC) {
    keys[1] = 1;
  } else {
    keys[0] = 0;
    keys[1] = 0;
  }
  if (keys[0] != 1 || keys[1] != 1) return false;
  keys[0] = 0;
  keys[1] = 0;
  return true;
}

void Talk_Text1_KeyDown(TableCore& client, ChatWindows& chat, int keyCode, int /*shift*/) {
  if (HotKeyStep(client, keyCode)) chat.Talk.Visible = false;
}

void ShowChatLog(TableCore& client, ChatWindows& chat) {
  Form& talk = Loaded(chat.Talk);
  talk.Visible = true;
  PlaceOverTable(client, talk);
}

void Lbchat_Click(TableCore& client, ChatWindows& chat) {
  Form& talk = Loaded(chat.Talk);
  if (talk.Visible) {
    talk.Visible = false;
    return;
  }
  ShowChatLog(client, chat);
}

void AddChatLogLine(ChatWindows& chat, const std::string& line) {
  ChatLogWindow& talk = chat.Talk;
  Loaded(talk);
  talk.Text1.items.push_back(line);
  // Setting TopIndex to the last line scrolls the list so the newest line is in view.
  talk.Text1.TopIndex = static_cast<int>(talk.Text1.items.size()) - 1;
}

Control& ChatLogLines(ChatWindows& chat) {
  Loaded(chat.Talk);
  return chat.Talk.Text1;
}

void HideChatLog(ChatWindows& chat) {
  chat.Talk.Visible = false;
}

void ClearChatLog(ChatWindows& chat) {
  // Going through ChatLogLines loads the log first, so clearing a log that was never opened still
  // runs its onLoad.
  ChatLogLines(chat).items.clear();
}

void InstallChatWindowEvents(TableCore& client, ChatWindows& chat) {
  TableCore* c = &client;
  ChatWindows* w = &chat;
  chat.Talk.onLoad = [c, w] { Talk_Form_Load(*c, *w); };
  chat.Talk.Label1.events.click = [c, w] {
    RunUntrapped(*c, "Talk.Label1", [w] { Talk_Label1_Click(*w); });
  };
  chat.Talk.Text1.events.keyDown = [c, w](int keyCode, int shift) {
    RunUntrapped(*c, "Talk.Text1", [=] { Talk_Text1_KeyDown(*c, *w, keyCode, shift); });
  };
  client.ui.Lbchat.events.click = [c, w] {
    RunUntrapped(*c, "Lbchat", [c, w] { Lbchat_Click(*c, *w); });
  };
  // One call thus wires both chat windows; the phrase window's events need no separate install.
  InstallPhraseWindowEvents(client, chat);
}

}  // namespace varlemo
