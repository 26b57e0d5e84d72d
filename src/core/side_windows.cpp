#include "core/side_windows.h"

#include "core/table_core.h"

namespace varlemo {

std::vector<Form*> WindowsHiddenByDragBar(TableCore& client) {
  ChatWindows& chat = client.chatWindows;
  return {&chat.Talk, &chat.huifu, &client.boards.Score, &client.boards.Hero,
          &client.dialogs.VosSet};
}

void UnloadVisibleVideoWindows(TableCore& client) {
  RemoteVideo& video = client.remoteVideo;
  for (long seat = 1; seat <= 3; ++seat) {
    Form& window = video.RemoteWindow(seat);
    if (window.Visible) window.Unload();
  }
}

}  // namespace varlemo
