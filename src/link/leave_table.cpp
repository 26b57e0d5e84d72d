#include "link/leave_table.h"

#include <filesystem>
#include <system_error>
#include <vector>

#include "core/event_waits.h"
#include "link/client.h"
#include "link/game_connection.h"
#include "link/packet_codec.h"
#include "protocol/client_frames.h"
#include "windows/boards/board_seats.h"
#include "windows/chat/chat_log.h"
#include "windows/video/seat_views.h"

namespace varlemo {
namespace {

constexpr float kLeaveWaitSeconds = 0.4f;
// After a reconnect during this stay the server is given longer.
constexpr float kLeaveWaitAfterReconnectSeconds = 0.8f;
// A socket that still reports itself connected after closing is given this long.
constexpr double kCloseWaitLimitSeconds = 3.0;

bool Connected(const Client& client) {
  return client.Winsock1->State() == kTcpConnected;
}

// The login is the first frame of every connection: until it has gone out the server has no
// player to let go, and the reset closes the connection without a word.
bool LeaveFrameDue(const Client& client) {
  return Connected(client) && !LoginAwaited(client.link);
}

void CloseRemoteSeatVideo(Client& client, long seat) {
  client.windows.video.FrameCounter[seat] = 0;
  ResetRemoteSeatView(client, client.windows.video, seat);
  client.platform.Video().CloseChannel(static_cast<int16_t>(seat));
  client.state.custom[seat].userName.clear();
}

// The side-bet prompt closes with its countdown: nothing of the hand left goes on counting,
// alerting or answering the server.
void CloseSideBetPrompt(Client& client) {
  TableControls& ui = client.ui;
  client.Timer1->SetEnabled(false);
  for (Control* picture : {&ui.Image1, &ui.Image2, &ui.Image3, &ui.Image4}) {
    picture->Visible = false;
    picture->Enabled = false;
  }
  ui.Number.Visible = false;
  ui.Time_Img.Visible = false;
}

void StopLinkActivity(Client& client) {
  LinkState& link = client.link;
  TableState& s = client.state;
  CloseSideBetPrompt(client);
  link.SendPending = false;
  link.DataArrived = false;
  link.ConnectPending = false;
  s.hand.BlinkOn = false;
  s.countdown.TurnCountdownOn = false;
  s.countdown.ReadyCountdownOn = false;
  link.LinkCheckTicks = 0;
  s.claim.BubbleShown = 0;
}

// Closes the socket; one that still says it is connected is waited for, with events running,
// but not for ever.
void CloseGameSocket(Client& client) {
  TcpClient& socket = *client.Winsock1;
  socket.Close();
  client.state.login.LoginPending = 0;
  if (!WaitUntil(client, kCloseWaitLimitSeconds,
                 [&socket] { return socket.State() != kTcpConnected; }))
    client.platform.Log("the game socket did not report closed; going on");
}

void ClearPlayer(Client& client, long pos) {
  TableControls& ui = client.ui;
  ui.Tou(pos).picture = {};
  ui.Nid(pos).Caption.clear();
  ui.Cash(pos).Caption.clear();
  ui.Level(pos).Caption.clear();
  SeatHand& seat = client.state.custom[pos];
  seat.userName.clear();
  seat.seat = 0;
  // The account name, voice set, id and show-hand setting stay for the next stay.
  ClearPlayerDetails(client.state.pinfo[pos]);
}

void ClearBoards(Client& client, long pos) {
  ClearSeatFromBoards(client.windows.boards, pos);
  client.ui.OK(pos).Visible = false;
}

}  // namespace

void DeleteHandHistory(Client& client) {
  const std::filesystem::path file =
      std::filesystem::path(client.platform.ProgramFolder()) / "info.qz";
  std::error_code error;
  if (std::filesystem::exists(file, error) && !std::filesystem::remove(file, error))
    client.platform.Log("the hand history could not be deleted: " + error.message());
}

void SendLeaveTable(Client& client) {
  LeaveUnderWay leaving(client.state);
  const Frame packet = BuildLeavePacket(client.state.custom[0].seat);
  for (long seat = 1; seat <= 3; ++seat) CloseRemoteSeatVideo(client, seat);
  RemoteVideo& video = client.windows.video;
  video.LastFrame1.clear();
  video.LastFrame2.clear();
  video.LastFrame3.clear();
  if (LeaveFrameDue(client)) client.Winsock1->SendData({packet.begin(), packet.end()});
  StopLinkActivity(client);
  client.link.LinkCheckOn = false;
  client.TimerBong->SetEnabled(false);
  client.TimerKeepAlive->SetEnabled(false);
  WaitSeconds(client,
              client.state.login.Reconnected ? kLeaveWaitAfterReconnectSeconds : kLeaveWaitSeconds);
}

void ResetSession(Client& client) {
  LeaveUnderWay leaving(client.state);
  TableState& s = client.state;
  TableControls& ui = client.ui;
  LinkState& link = client.link;
  s.login.GameRunning = 0;
  link.LinkCheckOn = false;
  s.buttons.AnNiuPressed[2] = -1;  // the start button counts as pressed until the next join
  StopLinkActivity(client);
  client.TimerBong->SetEnabled(false);
  client.TimerKeepAlive->SetEnabled(false);
  ui.Sysmsg(0).items.clear();
  ui.Sysmsg(1).items.clear();
  CloseGameSocket(client);
  for (long pos = 0; pos <= 3; ++pos) ClearPlayer(client, pos);
  for (long pos = 0; pos <= 3; ++pos) ClearBoards(client, pos);
  for (long i = 0; i <= 2; ++i) {
    ui.Speak(i).Visible = false;
    ui.tsSpeak(i).Visible = false;
  }
  ui.Words.Visible = false;
  ClearChatLog(client.windows.chat);
  // Whatever was unread or unsent is dropped.
  link.RecvRing.Clear();
  link.SendRing.Clear();
  s.seating.PlayerCount = 0;
  s.login.GameRunning = 0;
  ui.QZ_Image.Visible = false;
  ui.Label3.Caption.clear();
  s.countdown.TimeoutCount = 0;
  s.login.FirstStart = -1;  // the next start shows the start picture, not the continue picture
  client.bubbles.closeAll();
  DeleteHandHistory(client);
  s.login.NewHandReady = 0;
  s.hand.juNum = 0;
  ui.MainForm.SetWindowState(WindowState::Minimized);
  ui.imgCircle.picture = {};
}

}  // namespace varlemo
