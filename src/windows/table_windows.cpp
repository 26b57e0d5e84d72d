#include "windows/table_windows.h"

#include "core/table_core.h"

namespace varlemo {

std::vector<Form*> WindowsHiddenByDragBar(TableCore& core, TableWindows& windows) {
  ChatWindows& chat = windows.chat;
  return {&chat.Talk, &chat.huifu, &core.boards.Score, &core.boards.Hero, &windows.VosSet};
}

void HideSideWindows(TableCore& core, TableWindows& windows) {
  for (Form* window : WindowsHiddenByDragBar(core, windows)) {
    window->Load();  // a window never opened starts up hidden
    window->Visible = false;
  }
}

}  // namespace varlemo
