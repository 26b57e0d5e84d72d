#include "windows/table_windows.h"

namespace varlemo {

std::vector<Form*> WindowsHiddenByDragBar(TableWindows& windows) {
  ChatWindows& chat = windows.chat;
  return {&chat.Talk, &chat.huifu, &windows.boards.Score, &windows.boards.Hero, &windows.VosSet};
}

void HideSideWindows(TableWindows& windows) {
  for (Form* window : WindowsHiddenByDragBar(windows)) {
    window->Load();  // a window never opened starts up hidden
    window->Visible = false;
  }
}

}  // namespace varlemo
