#include "dispatch/reconnect_status.h"

#include "core/status_lines.h"
#include "link/client.h"

namespace varlemo {
namespace {

constexpr const char* kWaitText = "正在重连服务器，请等待...！";
constexpr const char* kBackText = "重连服务器成功，游戏继续！";

}  // namespace

void ShowReconnectWait(Client& client) {
  client.ui.Sysmsg(1).items.clear();
  SetStatusLine(client, 0, kWaitText);
}

void ShowTableBack(Client& client) {
  // Only the waiting line changes: lines that came after it (a chat line) keep their place,
  // and a table rebuilt for a watcher who joins leaves the lines alone.
  for (int line = 0; line <= 1; ++line) {
    const auto& items = client.ui.Sysmsg(line).items;
    if (items.size() == 1 && items.front() == kWaitText) SetStatusLine(client, line, kBackText);
  }
}

}  // namespace varlemo
