/*
 * Builds the four video windows and the video timers, and maps a seat number to its window, its
 * last frame or its re-show timer. Each lookup throws an index error for a seat outside its range.
 * Windows and frames take 0..3, while remote windows and re-show timers take only 1..3, since the
 * own camera has no re-show timer.
 */
#include "windows/video/remote_video.h"

namespace varlemo {

namespace {
constexpr int kVshowDelayMs = 30;
constexpr int kZoomDelayMs = 100;
}  // namespace

VideoWindow::VideoWindow(const std::string& name, int16_t seatNumber, const std::string& caption)
    : Form(name), seat(seatNumber) {
  Caption = caption;
  ShowInTaskbar = false;
  vshow1.SetContainer(this);
  for (long i = 0; i <= 2; ++i) {
    ImgCmd(i).SetContainer(this);
    ImgCmd(i).Stretch = true;
  }
  // Only the own window's buttons get tool tips.
  if (seat == 0) {
    ImgCmd(0).ToolTipText = "关闭";
    ImgCmd(1).ToolTipText = "放大";
    ImgCmd(2).ToolTipText = "缩小";
  }
}

RemoteVideo::RemoteVideo(EventLoop& loop)
    : Timer_Vshow1(loop.CreateTimer()),
      Timer_Vshow2(loop.CreateTimer()),
      Timer_Vshow3(loop.CreateTimer()),
      Timer_Zoom(loop.CreateTimer()) {
  // The three re-show timers get 30 ms and the zoom timer gets 100 ms.
  for (long seat = 1; seat <= 3; ++seat) VshowTimer(seat).SetInterval(kVshowDelayMs);
  Timer_Zoom->SetInterval(kZoomDelayMs);
}

VideoWindow& RemoteVideo::RemoteWindow(long seat) {
  // The narrower range is checked first, so the error names frm_Remote; the mapping itself is
  // Window's.
  if (seat < 1 || seat > 3) ThrowIndexError("frm_Remote", seat, 1, 3);
  return Window(seat);
}

VideoWindow& RemoteVideo::Window(long seat) {
  switch (seat) {
    case 0:
      return frm_Local;
    case 1:
      return frm_Remote1;
    case 2:
      return frm_Remote2;
    case 3:
      return frm_Remote3;
    default:
      ThrowIndexError("video window", seat, 0, 3);
  }
}

std::vector<uint8_t>& RemoteVideo::LastFrame(long seat) {
  switch (seat) {
    case 0:
      return LastFrame0;
    case 1:
      return LastFrame1;
    case 2:
      return LastFrame2;
    case 3:
      return LastFrame3;
    default:
      ThrowIndexError("LastFrame", seat, 0, 3);
  }
}

Timer& RemoteVideo::VshowTimer(long seat) {
  switch (seat) {
    case 1:
      return *Timer_Vshow1;
    case 2:
      return *Timer_Vshow2;
    case 3:
      return *Timer_Vshow3;
    default:
      ThrowIndexError("Timer_Vshow", seat, 1, 3);
  }
}

}  // namespace varlemo
