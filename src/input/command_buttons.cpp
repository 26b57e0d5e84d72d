/*
 * Runs the command bar under the table. Each button's click is dispatched by its index, and a
 * pointer move over a button picks its hover picture from the ResButton table and sets its
 * tooltip. The start button doubles as continue and, once the table has closed, as the way back to
 * the lobby, which is put off until any running event waits are over. The hover flags live in
 * ButtonState, while ButtonLookEntry reads juNum and FirstStart to choose the start button's pair.
 */
#include "input/command_buttons.h"

#include <array>

#include "core/event_waits.h"
#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/seat_reset.h"
#include "core/table_reset.h"
#include "core/web_host.h"
#include "input/chat_composer.h"
#include "link/buffer_reset.h"
#include "link/client.h"
#include "link/lobby_return.h"
#include "link/packet_codec.h"
#include "platform/int_math.h"
#include "play/hand_history.h"
#include "protocol/client_frames.h"
#include "windows/boards/boards.h"
#include "windows/boards/last_hand_sheets.h"
#include "windows/chat/chat_log.h"
#include "windows/quit_dialog/quit_dialog.h"
#include "windows/sound_settings/sound_settings.h"
#include "windows/table_windows.h"
#include "windows/window_places.h"

namespace varlemo {
namespace {

constexpr std::array<const char*, 9> kToolTips = {"发送信息，快捷键为回车键",
                                                  "点击打开聊天窗口",
                                                  "点击开始新一局游戏",
                                                  "游戏的基本设置",
                                                  "最小化窗口，快捷键为F1",
                                                  "可以查看当前牌局详细结果",
                                                  "可以查看本次游戏的所有牌局详细结果",
                                                  "点击这里了解游戏规则",
                                                  "退出游戏"};

// The ResButton entry of the continue look, which the start button takes once pressed.
constexpr long kContinueEntry = 6;
constexpr char kRulesPath[] = "/gameinfo/kestoq/index.php";

void ShowLook(Client& client, int index, long entry) {
  LoadResPicture(client.pictures, client.ui.AnNiu(index), ResId(client.images.ResButton[entry]));
}

// Loading before hiding makes sure a window that was never opened exists and stays hidden.
Form& Hidden(Form& window) {
  window.Load();
  window.Visible = false;
  return window;
}

// The rules page on the game's web site; without a configured host nothing opens.
void OpenRulesPage(Client& client) {
  const std::string host = WebHost(client);
  if (host.empty()) return;
  client.platform.ShellOpen("http://" + host + kRulesPath);
}

void StartOrContinue(Client& client) {
  TableState& s = client.state;
  TableControls& ui = client.ui;
  HideLastHandSheets(client.windows.boards);
  // A closed table turns this button into the way back to the lobby.
  if (s.login.TableClosed != 0) {
    // Back to the lobby is a leave: during a wait it runs once the waits are over.
    RunOutsideWaits(client, HeldKind::Leave, [&client] {
      // TableClosed is read again when the action runs, because it can change between the click
      // and the end of the waits.
      if (client.state.login.TableClosed == 0) return;
      ResetForLobby(client);
      client.ui.Label3.Visible = false;
      ReturnToLobby(client);
    });
    return;
  }
  // A repeated press is ignored while the flag for the start button stays set.
  if (s.buttons.AnNiuPressed[kStartButton] != 0) return;
  s.login.FirstStart = 0;
  // From now on the button shows continue, and the ready countdown and its digits are hidden.
  ShowLook(client, kStartButton, kContinueEntry);
  ui.OK(0).Visible = true;
  ui.OK(0).BringToFront();
  ui.Label3.Visible = false;
  s.countdown.ReadyCountdownOn = false;
  ui.Time_Img.Visible = false;
  ui.Number.Visible = false;
  s.buttons.AnNiuPressed[kStartButton] = kTrue;
  // The resets run only while NewHandReady is 0, and they set it, so they happen at most once
  // until it is cleared.
  if (s.login.NewHandReady == 0) {
    ResetHand(client);
    ResetTable(client);
    ResetSeatsAndBuffers(client);
    s.login.NewHandReady = kTrue;
  }
  // The ready message goes out on every accepted press, whether or not a reset ran.
  SendGameMessage(client, ReadyMessage(s.custom[0].seat));
}

void ToggleScoreBoard(Client& client) {
  const TableState& s = client.state;
  Boards& boards = client.windows.boards;
  // When OpenScoreBoardOverTable returns false, nothing is loaded or shown.
  if (!OpenScoreBoardOverTable(client, boards)) return;
  // While a hand runs, the last finished one.
  LoadHandRecord(client, ToInt16(s.hand.juNum - (s.hand.HandInProgress != 0 ? 1L : 0L)));
  ShowScoreBoard(boards);
}

}  // namespace

// Entries come in pairs, with the hover look one above the normal look. The start button uses 4/5
// before the first hand while FirstStart is set, and 6/7 otherwise. Buttons before it use 2 ×
// index (send 0/1, chat log 2/3). Buttons after it skip the start pairs with 2 × index + 2
// (settings 8/9, quit 18/19).
long ButtonLookEntry(const TableState& s, int index, bool hover) {
  const long look = hover ? 1 : 0;
  if (index == kStartButton) {
    const bool start = s.hand.juNum < 1 && s.login.FirstStart != 0;
    return (start ? 4 : 6) + look;
  }
  return (index < kStartButton ? 2L * index : 2L * index + 2) + look;
}

void ShowButtonLook(Client& client, int index, bool hover) {
  ShowLook(client, index, ButtonLookEntry(client.state, index, hover));
}

void AnNiu_Click(Client& client, int index) {
  switch (index) {
    case kSendButton:
      SendChatBoxLine(client);
      break;
    case kChatLogButton:
      Lbchat_Click(client, client.windows.chat);
      break;
    case kStartButton:
      StartOrContinue(client);
      break;
    case kSettingsButton:
      ToggleSoundSettings(client, client.windows.VosSet);
      break;
    case kMinimiseButton:
      client.ui.MainForm.SetWindowState(WindowState::Minimized);
      // Minimising also hides the listed windows, loading any that were never opened.
      for (Form* window : WindowsHiddenByMinimise(client.windows)) Hidden(*window);
      break;
    case kScoreButton:
      ToggleScoreBoard(client);
      break;
    case kHistoryButton:
      ToggleHistoryBoard(client, client.windows.boards);
      break;
    case kRulesButton:
      OpenRulesPage(client);
      break;
    case kQuitButton:
      ToggleQuitDialogOverTable(client, client.windows.frmExit);
      break;
    default:
      break;
  }
}

void AnNiu_MouseMove(Client& client, int index) {
  TableState& s = client.state;
  // Indexes outside the nine buttons are ignored, which also keeps the tooltip lookup in range.
  if (index < kSendButton || index > kQuitButton) return;
  // The hover picture loads only on the first move over the button; later moves only set the
  // tooltip again.
  if (s.buttons.AnNiuHover[index] == 0) {
    s.buttons.AnNiuHover[index] = kTrue;
    ShowButtonLook(client, index, true);
  }
  client.ui.AnNiu(index).ToolTipText = kToolTips[static_cast<size_t>(index)];
}

void InstallCommandButtons(Client& client) {
  // The handlers hold a raw pointer to the client, which must outlive the buttons. Each button's
  // handlers capture its own index.
  Client* c = &client;
  client.ui.AnNiu.InstallEvents([c](Control& button) {
    const int index = button.Index();
    button.events.click = [c, index] {
      RunUntrapped(*c, "AnNiu.Click", [=] { AnNiu_Click(*c, index); });
    };
    button.events.mouseMove = [c, index](MouseButton, int, double, double) {
      RunUntrapped(*c, "AnNiu.MouseMove", [=] { AnNiu_MouseMove(*c, index); });
    };
  });
}

}  // namespace varlemo
