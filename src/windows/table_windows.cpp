/*
 * Builds the set of windows around the table and lists which of them each hiding action covers.
 * The lists hold pointers into the TableWindows passed in, so they are only good while that object
 * lives. The board windows are reached through the boards' accessors.
 */
#include "windows/table_windows.h"

#include "core/table_core.h"
#include "windows/boards/boards.h"
#include "windows/claim_buttons/claim_button_places.h"

namespace varlemo {

// The video member takes its timers from the core's event loop.
TableWindows::TableWindows(TableCore& core) : video(core.Loop()) {
  PlaceClaimButtons(core, claimButtons);
}

std::vector<Form*> WindowsHiddenByDragBar(TableWindows& windows) {
  ChatWindows& chat = windows.chat;
  return {&chat.Talk, &chat.huifu, &ScoreBoardWindow(windows.boards),
          &HistoryBoardWindow(windows.boards), &windows.VosSet};
}

std::vector<Form*> WindowsHiddenByTableClick(TableWindows& windows) {
  std::vector<Form*> hidden = WindowsHiddenByDragBar(windows);
  // The quit dialog comes last, after the five windows of the drag bar.
  hidden.push_back(&windows.frmExit);
  return hidden;
}

std::vector<Form*> WindowsHiddenByBossKey(TableWindows& windows) {
  return {&windows.Information,
          &windows.chat.Talk,
          &windows.VosSet,
          &windows.frmExit,
          &HistoryBoardWindow(windows.boards),
          &ScoreBoardWindow(windows.boards)};
}

std::vector<Form*> WindowsHiddenByMinimise(TableWindows& windows) {
  return {&HistoryBoardWindow(windows.boards), &ScoreBoardWindow(windows.boards),
          &windows.chat.Talk, &windows.VosSet};
}

void HideSideWindows(TableWindows& windows) {
  for (Form* window : WindowsHiddenByDragBar(windows)) {
    window->Load();  // a window never opened starts up hidden
    window->Visible = false;
  }
}

}  // namespace varlemo
