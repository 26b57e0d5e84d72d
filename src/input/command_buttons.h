#pragma once

namespace varlemo {

class Client;
struct TableState;

// The command bar under the table, the nine buttons AnNiu(0..8): send the chat line, the chat
// log, start or continue, the sound settings, minimise, the score board of the hand, the
// history board, the rules page and the quit dialog. Each shows a normal picture and, under
// the pointer, a hover picture; the bare table puts the normal one back.

// A click on button `index` runs its command; other indexes do nothing.
void AnNiu_Click(Client& client, int index);
// The pointer over button `index`: its hover picture, once, and its tooltip.
void AnNiu_MouseMove(Client& client, int index);

// The nine command buttons under the table, by their index in the `AnNiu` array.
enum CommandButton : int {
  kSendButton = 0,
  kChatLogButton = 1,
  kStartButton = 2,
  kSettingsButton = 3,
  kMinimiseButton = 4,
  kScoreButton = 5,
  kHistoryButton = 6,
  kRulesButton = 7,
  kQuitButton = 8
};

// The picture table entry (ResButton) of button `index` in its normal or hover look. The
// start button shows the start pair before the first hand since the login or the last reset
// and while it has not been used, the continue pair afterwards.
long ButtonLookEntry(const TableState& s, int index, bool hover);
// Gives button `index` the picture of its normal or hover look by that rule.
void ShowButtonLook(Client& client, int index, bool hover);

// Connects the buttons, present and grown at start-up.
void InstallCommandButtons(Client& client);

}  // namespace varlemo
