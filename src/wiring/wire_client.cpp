/*
 * Wires the client by filling its callback ports with lambdas that hold a pointer to the Client,
 * so the Client must outlive every port and handler set here. Table, link, tick, window and
 * speech-bubble ports are each filled by their own helper. WireClient then runs every event
 * installer. Server frames flow from LinkPorts into the dispatcher, timer ticks reach the
 * countdown, blink and bubble steps, and window clicks that leave the table are held back until
 * any waits have finished.
 */
#include "wiring/wire_client.h"

#include <string>

#include "core/event_waits.h"
#include "core/lobby_exit.h"
#include "dispatch/dispatcher.h"
#include "input/auto_play.h"
#include "input/chat_composer.h"
#include "input/claim_buttons.h"
#include "input/command_buttons.h"
#include "input/hand_tiles.h"
#include "input/robot_play.h"
#include "input/side_bet.h"
#include "input/table_hover.h"
#include "input/table_keys.h"
#include "input/web_banner_events.h"
#include "link/client.h"
#include "link/link_check.h"
#include "link/lobby_return.h"
#include "media/video_relay.h"
#include "media/video_toolbar.h"
#include "play/bubble_timer.h"
#include "play/countdowns.h"
#include "play/discard_blink.h"
#include "play/hand_history.h"
#include "windows/boards/boards.h"
#include "windows/chat/chat_filter.h"
#include "windows/chat/chat_log.h"
#include "windows/claim_buttons/claim_buttons.h"
#include "windows/notice/notice.h"
#include "windows/player_card/player_card.h"
#include "windows/quit_dialog/quit_dialog.h"
#include "windows/sound_settings/sound_settings.h"
#include "windows/speech_bubbles/speech_bubbles.h"
#include "windows/table_windows.h"
#include "windows/video/video_windows.h"
#include "wiring/main_form.h"

namespace varlemo {
namespace {

void WireTablePorts(Client& client) {
  Client* c = &client;
  TablePorts& ports = client.tablePorts;
  // The table's close request is handled as a click on the quit command button.
  ports.closeRequest = [c] { AnNiu_Click(*c, kQuitButton); };
  ports.turnTimedOut = [c] { PlayTimedOutTurn(*c); };
  // The boss key is served by replaying an F1 key press on the table picture.
  ports.bossKey = [c] { Pic1_KeyDown(*c, kKeyF1, 0); };
  ports.hideSideWindows = [c] { HideSideWindows(c->windows); };
  ports.hideChatLog = [c] { HideChatLog(c->windows.chat); };
  ports.hideClaimButtons = [c] { HideClaimButtonsAndThumbnails(c->windows.claimButtons); };
  ports.withdrawClaimButtons = [c] { WithdrawClaimButtons(c->windows.claimButtons); };
  ports.layOutClaimButtons = [c] { LayOutClaimButtons(*c, c->windows.claimButtons); };
}

void WireTickPorts(Client& client) {
  Client* c = &client;
  TickPorts& ticks = client.tickPorts;
  ticks.count = [c] {
    // A single count tick advances both the blink counter and the bubble counter.
    CountBlinkTick(c->state.hand);
    CountBubbleTick(c->state.claim);
  };
  ticks.blink = [c] { BlinkStep(*c); };
  ticks.turnCountdown = [c] { TurnCountdownStep(*c); };
  ticks.readyCountdown = [c] { ReadyCountdownStep(*c); };
  ticks.bubble = [c] { BubbleStep(*c); };
}

void WireWindowPorts(Client& client) {
  Client* c = &client;
  // A click during a wait (a leave's, a frame handler's) leaves once the waits are over,
  // unless its dialog has closed meanwhile (a leave before it took it down).
  client.windows.frmExit.ports.leave = [c] {
    // The leave is run outside the waits as a HeldKind::Leave, and the dialog is checked again
    // when it finally runs.
    RunOutsideWaits(*c, HeldKind::Leave, [c] {
      if (!QuitDialogOpen(c->windows.frmExit)) return;
      // The quit dialog's OK click runs under its control's name, and the notice's back-to-lobby
      // port below follows the same pattern.
      RunUntrapped(*c, "frmExit.pbCloseMe.Click", [c] { LeaveByQuitDialog(*c); });
    });
  };
  client.windows.boards.ports.openHand = [c](int16_t hand) { LoadHandRecord(*c, hand); };
  client.windows.chat.ports.sendPhrase = [c](PhraseList list) { SendChosenPhrase(*c, list); };
  // Filtering needs no client state, so this lambda captures nothing.
  client.windows.chat.ports.filterChat = [](const std::string& line) { return FilterChat(line); };
  NoticePorts& notice = client.windows.frmOtherExit.ports;
  notice.backToLobby = [c] {
    RunOutsideWaits(*c, HeldKind::Leave, [c] {
      if (!NoticeOpen(c->windows.frmOtherExit)) return;
      RunUntrapped(*c, "frmOtherExit.imgOK.Click", [c] { LeaveByNotice(*c); });
    });
  };
  // Staying to view only stops the link check and does not leave the table.
  notice.stayToView = [c] { StopLinkCheck(*c); };
}

void WireLinkPorts(Client& client) {
  Client* c = &client;
  LinkPorts& ports = client.linkPorts;
  // Every frame from the server goes to the command dispatcher.
  ports.serverMessage = [c](const Frame& frame) { DispatchServerCommand(*c, frame); };
}

void WireSpeechBubblePorts(Client& client) {
  Client* c = &client;
  SpeechBubblePorts& bubbles = client.bubbles;
  bubbles.create = [c](int16_t seat) { CreateSpeakBox(*c, seat); };
  // The bubble parameters are forwarded unchanged to ShowSpeakBox for the given seat.
  bubbles.show = [c](int16_t seat, const std::string& phrase, int16_t perc, int16_t fadeIn,
                     int16_t fadeOut, int32_t showTime) {
    ShowSpeakBox(*c, seat, phrase, perc, fadeIn, fadeOut, showTime);
  };
  bubbles.closeAll = [c] { CloseSpeakBoxes(*c); };
  bubbles.hideAll = [c] { HideSpeakBoxes(*c); };
  bubbles.settleAll = [c] { SettleSpeakBoxes(*c); };
}

}  // namespace

// All ports are filled before any events are installed. Each window installer receives its own
// window object from client.windows.
void WireClient(Client& client) {
  WireTablePorts(client);
  WireLinkPorts(client);
  WireTickPorts(client);
  WireWindowPorts(client);
  WireSpeechBubblePorts(client);
  // This connects the table window's load, resize, unload and frame events; Form_Load runs the
  // start-up only once the window is loaded.
  InstallMainFormEvents(client);
  InstallQuitDialog(client, client.windows.frmExit);
  InstallNotice(client, client.windows.frmOtherExit);
  InstallScoreBoards(client, client.windows.boards);
  InstallSoundSettings(client, client.windows.VosSet);
  InstallPlayerCard(client, client.windows.Information);
  InstallVideoRelay(client);
  // Connects the four seat video windows' loads, presses and button clicks.
  InstallVideoWindows(client, client.windows.video);
  InstallVideoToolbar(client);
  InstallHandTileEvents(client);
  InstallClaimButtonEvents(client);
  InstallSideBetEvents(client);
  InstallCommandButtons(client);
  InstallTableHover(client);
  InstallChatWindowEvents(client, client.windows.chat);
  InstallChatComposerEvents(client);
  InstallTableKeyEvents(client);
  // The web banner's events are the last to be connected.
  InstallWebBannerEvents(client);
}

}  // namespace varlemo
