#include <string>

#include "core/lobby_exit.h"
#include "core/status_lines.h"
#include "dispatch/server_handlers.h"
#include "dispatch/table_exit.h"
#include "link/client.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

// The leaver's webcam view goes from the table and his video window is hidden.
void TakeDownSeatVideo(Client& client, long pos) {
  TableControls& ui = client.ui;
  RemoteVideo& video = client.windows.video;
  ui.vshow1(pos).Visible = false;
  ui.PicLocal(pos).Visible = false;
  ui.ImgKuang(pos).Visible = false;
  ui.ImgShow(pos).Visible = false;
  video.VideoStarted[pos] = 0;
  video.VideoBlocked[pos] = 0;
  video.FrameCounter[pos] = 0;
  video.RemoteWindow(pos).Visible = false;
}

}  // namespace

// One player left: his place is emptied and his video taken down; the game goes on. The own
// name ends the program at once, and any leaver ends watching.
void OnPlayerLeft(Client& client, const incoming::PlayerLeft& left) {
  TableState& s = client.state;
  const std::string& name = left.name;
  if (name == s.custom[0].userName) EndWithoutMessage(client, "the own player left the table");
  s.countdown.ReadyCountdownOn = false;
  for (long pos = 1; pos <= 3 && !name.empty(); ++pos) {
    if (s.custom[pos].userName != name) continue;
    s.login.NewHandReady = kFalse;
    s.seating.PlayerCount = ToInt16(s.seating.PlayerCount - 1L);
    SetStatusLine(client, 0, s.pinfo[pos].nickname + "退出了游戏 " + ClockText(client));
    ClearPlayerSlot(client, pos);
    TakeDownSeatVideo(client, pos);
  }
  VideoComponent& video = client.platform.Video();
  for (int16_t channel = 1; channel <= 3 && !name.empty(); ++channel)
    if (video.UserID(channel) == name) video.CloseChannel(channel);
  if (s.login.WatchMode == kTrue) EndWatching(client);
}

}  // namespace varlemo
