/*
 * Connects the relay's video component events to the table. The own camera's frames go out to the
 * channels of seated players, and frames from the other seats go into their seat views and open
 * windows. The last own frame is kept in LastFrame0 and each remote seat's in LastFrame(seat).
 * From these, a newly linked channel, a view just shown, an unblocked seat or a window just opened
 * can be served or repainted, the last three through one-shot timers. InstallVideoRelay wires the
 * handlers; each reaches the client through a captured pointer.
 */
#include "media/video_relay.h"

#include "core/ignore_errors.h"
#include "core/video_channels.h"
#include "link/client.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

// A channel below full rate gets the first three frames, then one in 21: its counter runs
// from kFirstFrames to kThrottleLast + 1 between two frames sent.
constexpr int32_t kFirstFrames = 3;
constexpr int32_t kThrottleLast = 22;

void ShowInView(Client& client, Control& view, const VideoFrame& frame) {
  client.platform.Video().ShowFrame(view, frame);
}

// Whether the peer on the channel is a player seated at this table: only they see the own
// camera.
bool SeatedPeer(Client& client, int16_t channel) {
  // RemoteSeatOf gives 0 for a user who sits at no seat of this table, so any other value counts
  // as seated.
  return RemoteSeatOf(client.state, client.platform.Video().UserID(channel)) != 0;
}

// Whether a throttled channel gets this frame; advances its counter.
bool ThrottlePasses(int32_t& counter) {
  // With the counter at 0, frames pass while it goes 0, 1, 2 to 3. From 3 through 22, twenty
  // frames are dropped. At 23 the frame passes and the counter returns to 3, so each cycle is 21
  // frames.
  if (counter < kFirstFrames) {
    ++counter;
    return true;
  }
  if (counter <= kThrottleLast) {
    ++counter;
    return false;
  }
  counter = kFirstFrames;
  return true;
}

// Shows the frame in a video window that is up.
void ShowInWindow(Client& client, VideoWindow& window, const VideoFrame& frame) {
  if (!window.Visible) return;
  ShowInView(client, window.vshow1, frame);
  window.vshow1.Visible = true;
  window.vshow1.BringToFront();
}

}  // namespace

void P2PSocket1_StateChange(Client& client, int16_t state) {
  LoginState& login = client.state.login;
  // Any other relay state marks the login lost. VideoRequested stays set, so a later login does
  // not ask for video again.
  if (state != kVideoRelayLoggedIn) {
    login.RelayLoggedIn = kFalse;
    return;
  }
  // Only the first login asks, since VideoRequested is set here and this file never clears it.
  // Seats 1 to 3 are the remote seats, and an empty name means nobody sits there.
  if (login.RelayLoggedIn == kFalse && login.VideoRequested == kFalse) {
    login.VideoRequested = kTrue;
    for (long seat = 1; seat <= 3; ++seat) {
      const std::string& name = client.state.custom[seat].userName;
      if (!name.empty()) AskForPlayerVideo(client, name, 1, false);
    }
  }
  login.RelayLoggedIn = kTrue;
}

void P2PSocket1_ChannelStateChange(Client& client, int16_t channel, int16_t state) {
  // Only a change to slow or full rate is served; every other channel state change is ignored.
  if (state != kVideoChannelSlow && state != kVideoChannelFullRate) return;
  if (!SeatedPeer(client, channel)) return;
  VideoComponent& video = client.platform.Video();
  // The capture description and mode go out before the last own frame, so the new peer gets a
  // picture without waiting for the next capture.
  video.SendCaptureInfo(channel, video.CaptureInfo());
  video.SendCaptureMode(channel, video.CaptureMode());
  video.SendFrame(channel, client.windows.video.LastFrame0);
}

void vcap1_FrameCaptured(Client& client, const VideoFrame& frame) {
  RemoteVideo& remote = client.windows.video;
  // Stored first, so that a channel linking later can be sent this frame by
  // P2PSocket1_ChannelStateChange.
  remote.LastFrame0 = frame;
  VideoComponent& video = client.platform.Video();
  for (int16_t c = 1; c <= video.ChannelCount(); ++c) {
    const int16_t state = video.ChannelState(c);
    // Channels below linked, and channels whose peer is not seated here, get nothing.
    if (state < kVideoChannelLinked || !SeatedPeer(client, c)) continue;
    // A full-rate channel takes every frame. The || skips ThrottlePasses for it, so only a
    // throttled channel's counter advances.
    if (state == kVideoChannelFullRate || ThrottlePasses(remote.FrameCounter[c]))
      video.SendFrame(c, frame);
  }
  ShowInWindow(client, remote.frm_Local, frame);
}

void P2PSocket1_FrameReceived(Client& client, int16_t channel, const VideoFrame& frame) {
  VideoComponent& video = client.platform.Video();
  // Channels are numbered 1..ChannelCount; a frame on a higher number is dropped.
  if (channel > video.ChannelCount()) return;
  const long seat = RemoteSeatOf(client.state, video.UserID(channel));
  if (seat == 0) return;
  RemoteVideo& remote = client.windows.video;
  const bool shown =
      video.ChannelState(channel) >= kVideoChannelLinked && remote.VideoBlocked[seat] == kFalse;
  // The left seat keeps the frame from before a block; the others keep the newest.
  if (seat != 1 || shown) remote.LastFrame(seat) = frame;
  if (!shown) return;
  TableControls& ui = client.ui;
  Control& view = ui.vshow1(seat);
  // The first frame from a seat whose view is hidden shows the frame picture and toolbar, starts
  // the repaint timer and paints the frame just stored. VideoStarted limits this setup to once per
  // seat, and later frames paint straight into the view.
  if (!view.Visible && remote.VideoStarted[seat] == kFalse) {
    ui.ImgKuang(seat).Visible = true;
    ui.PicLocal(seat).Visible = true;
    remote.VshowTimer(seat).SetEnabled(true);
    view.Visible = true;
    view.BringToFront();
    ShowInView(client, view, remote.LastFrame(seat));
    remote.VideoStarted[seat] = kTrue;
  } else {
    ShowInView(client, view, frame);
  }
  ShowInWindow(client, remote.RemoteWindow(seat), frame);
}

void Timer_Vshow_Timer(Client& client, long seat) {
  RemoteVideo& remote = client.windows.video;
  // One-shot: the timer stops itself on its first tick.
  remote.VshowTimer(seat).SetEnabled(false);
  // A blocked seat has its toolbar hidden, so nothing is repainted.
  if (!client.ui.PicLocal(seat).Visible) return;
  // Twice: a view that was just shown may not take the first.
  for (int i = 0; i < 2; ++i) ShowInView(client, client.ui.vshow1(seat), remote.LastFrame(seat));
}

void Timer_Zoom_Timer(Client& client) {
  RemoteVideo& remote = client.windows.video;
  // One-shot, like the seat timers.
  remote.Timer_Zoom->SetEnabled(false);
  const int16_t seat = remote.ZoomSeat;
  // Only seats 0 to 3 have windows; any other ZoomSeat paints nothing.
  if (seat < 0 || seat > 3) return;
  ShowInView(client, remote.Window(seat).vshow1, remote.LastFrame(seat));
}

void ImgShow_Click(Client& client, long seat) {
  TableControls& ui = client.ui;
  // Undoes BlockSeatVideo. Clearing the flag lets P2PSocket1_FrameReceived paint the seat again,
  // and the timer repaints the kept frame before a new one arrives.
  client.windows.video.VideoBlocked[seat] = kFalse;
  ui.ImgKuang(seat).Visible = true;
  ui.PicLocal(seat).Visible = true;
  ui.vshow1(seat).Visible = true;
  ui.vshow1(seat).BringToFront();
  client.windows.video.VshowTimer(seat).SetEnabled(true);
}

void InstallVideoRelay(Client& client) {
  // Every handler holds this pointer, so the client must outlive the component, the timers and the
  // icons.
  Client* c = &client;
  Platform& platform = client.platform;
  VideoEvents& events = platform.Video().events;
  events.StateChange = [c](int16_t state) {
    IgnoreErrors(c->platform, "the relay login", [&] { P2PSocket1_StateChange(*c, state); });
  };
  events.ChannelStateChange = [c](int16_t channel, int16_t state) {
    IgnoreErrors(c->platform, "a video channel",
                 [&] { P2PSocket1_ChannelStateChange(*c, channel, state); });
  };
  events.FrameReceived = [c](int16_t channel, const VideoFrame& frame) {
    IgnoreErrors(c->platform, "a remote frame",
                 [&] { P2PSocket1_FrameReceived(*c, channel, frame); });
  };
  events.FrameCaptured = [c](const VideoFrame& frame) {
    IgnoreErrors(c->platform, "an own frame", [&] { vcap1_FrameCaptured(*c, frame); });
  };
  RemoteVideo& remote = client.windows.video;
  // Seat timers and open icons exist only for the remote seats 1 to 3; each handler captures its
  // seat by value.
  for (long seat = 1; seat <= 3; ++seat) {
    remote.VshowTimer(seat).onTimer = [c, seat] { Timer_Vshow_Timer(*c, seat); };
    client.ui.ImgShow(seat).events.click = [c, seat] { ImgShow_Click(*c, seat); };
  }
  remote.Timer_Zoom->onTimer = [c] { Timer_Zoom_Timer(*c); };
}

}  // namespace varlemo
