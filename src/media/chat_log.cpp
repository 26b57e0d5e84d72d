/*
 * Runs the chat log window Talk. Its load step makes it translucent and gives it its panel picture
 * and the hand cursor on the title strip. The chat bar's button shows or hides it, and it is
 * placed over the table each time it is shown. AddChatLogLine appends incoming lines. The title
 * strip or Alt followed by C in the list hides it. InstallChatWindowEvents wires these handlers
 * through RunUntrapped and installs the phrase window's events too.
 */
#include "media/chat_log.h"

#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/window_alpha.h"
#include "link/client.h"
#include "media/canned_phrases.h"

namespace varlemo {
namespace {

constexpr int kKeyAlt = 18;
constexpr int kKeyC = 67;
constexpr int kCustomCursor = 99;

}  // namespace

void LoadChatPanelPictures(Client& client, Form& window, Control& titleStrip) {
  LoadDesignPicture(client.pictures, window, "dialog_panel");
  if (PictureBytes cursor = client.pictures.FindDesign("cursor_hand"))
    titleStrip.MouseIcon = Picture{0, "cursor_hand", std::move(cursor)};
  titleStrip.MousePointer = kCustomCursor;
}

void PlaceOverTable(Client& client, Form& window) {
  SetTopMost(window, -1);
  const Form& table = client.ui.MainForm;
  const Control& pic1 = client.ui.Pic1;
  // On a scaled-down screen the offsets are fractions of the whole table window, otherwise of
  // Pic1. For example, a table Height of 600 with ScaleY below 1 gives Top = table.Top + Pic1.Top
  // + 360.
  if (client.state.ScaleY < 1) {
    window.Top = table.Top + pic1.Top + table.Height * 0.6;
    window.Left = table.Left + pic1.Left + table.Width * 0.22;
  } else {
    window.Top = table.Top + pic1.Top + pic1.Height * 0.66;
    window.Left = table.Left + pic1.Left + pic1.Width * 0.3;
  }
}

void Talk_Form_Load(Client& client) {
  ChatLogWindow& talk = client.chatWindows.Talk;
  MakeDialogTranslucent(client.platform, talk);
  LoadChatPanelPictures(client, talk, talk.Label1);
  const Form& table = client.ui.MainForm;
  talk.Top = table.Height * 0.66;
  talk.Left = table.Width * 0.3;
}

void Talk_Label1_Click(Client& client) {
  client.chatWindows.Talk.Visible = false;
}

// Alt sets the first flag, C sets the second, and any other key clears both. The result is true
// only when both flags are set, and both are then cleared. Alt then C fires once, and so does C
// then Alt. Alt, X, C does not, because X clears the flags.
bool HotKeyStep(Client& client, int keyCode) {
  Checked<int16_t, 0, 1>& keys = client.state.chat.HotKeyState;
  if (keyCode == kKeyAlt) {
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

void Talk_Text1_KeyDown(Client& client, int keyCode, int /*shift*/) {
  if (HotKeyStep(client, keyCode)) client.chatWindows.Talk.Visible = false;
}

void ShowChatLog(Client& client) {
  Form& talk = Loaded(client.chatWindows.Talk);
  talk.Visible = true;
  PlaceOverTable(client, talk);
}

void Lbchat_Click(Client& client) {
  Form& talk = Loaded(client.chatWindows.Talk);
  if (talk.Visible) {
    talk.Visible = false;
    return;
  }
  ShowChatLog(client);
}

void AddChatLogLine(Client& client, const std::string& line) {
  ChatLogWindow& talk = client.chatWindows.Talk;
  // Loaded is called for its effect only; the list is reached through talk.
  Loaded(talk);
  talk.Text1.items.push_back(line);
  // Setting TopIndex to the last index scrolls the newest line into view; nothing here trims the
  // list.
  talk.Text1.TopIndex = static_cast<int>(talk.Text1.items.size()) - 1;
}

void InstallChatWindowEvents(Client& client) {
  Client* c = &client;
  ChatWindows& w = client.chatWindows;
  w.Talk.onLoad = [c] { Talk_Form_Load(*c); };
  w.Talk.Label1.events.click = [c] {
    RunUntrapped(*c, "Talk.Label1", [c] { Talk_Label1_Click(*c); });
  };
  w.Talk.Text1.events.keyDown = [c](int keyCode, int shift) {
    RunUntrapped(*c, "Talk.Text1", [=] { Talk_Text1_KeyDown(*c, keyCode, shift); });
  };
  client.ui.Lbchat.events.click = [c] { RunUntrapped(*c, "Lbchat", [c] { Lbchat_Click(*c); }); };
  InstallPhraseWindowEvents(client);
}

}  // namespace varlemo
