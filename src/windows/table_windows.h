#pragma once

#include <vector>

#include "windows/boards/boards_controls.h"
#include "windows/chat/chat_controls.h"
#include "windows/claim_buttons/claim_button_controls.h"
#include "windows/notice/notice_controls.h"
#include "windows/player_card/player_card_controls.h"
#include "windows/quit_dialog/quit_dialog_controls.h"
#include "windows/sound_settings/sound_settings_controls.h"
#include "windows/video/remote_video.h"

namespace varlemo {

class TableCore;

// The windows around the table, each from its own folder under src/windows. Referring to a
// window loads it (its onLoad runs once) without showing it. The claim buttons are controls on
// the table picture of `core`, which takes them at their places.
struct TableWindows {
  explicit TableWindows(TableCore& core);
  TableWindows(const TableWindows&) = delete;
  TableWindows& operator=(const TableWindows&) = delete;

  QuitDialog frmExit;            // the quit dialog
  OtherExitDialog frmOtherExit;  // the game-over and server-notice window
  SoundSettingsWindow VosSet;    // the sound settings
  PlayerCardWindow Information;  // the player card
  ChatWindows chat;              // the chat log Talk and the phrase window huifu
  Boards boards;                 // the score board Score and the history board Hero
  RemoteVideo video;             // the video windows frm_Local, frm_Remote1..3 and their state
  // The claim buttons and their option thumbnails, on the table picture.
  ClaimButtonControls claimButtons;
};

// The windows the drag bar of the window frame hides, in this order: Talk, huifu, Score,
// Hero, VosSet.
std::vector<Form*> WindowsHiddenByDragBar(TableWindows& windows);
// Hides the drag bar's windows; a window never opened starts up hidden.
void HideSideWindows(TableWindows& windows);
// The windows a click on the bare table hides: the drag bar's, then the quit dialog.
std::vector<Form*> WindowsHiddenByTableClick(TableWindows& windows);
// The windows the boss key hides, in this order: Information, Talk, VosSet, frmExit, Hero,
// Score.
std::vector<Form*> WindowsHiddenByBossKey(TableWindows& windows);
// The windows the command bar's minimise button hides, in this order: Hero, Score, Talk,
// VosSet.
std::vector<Form*> WindowsHiddenByMinimise(TableWindows& windows);

}  // namespace varlemo
