/*
 * Lays the capture view vcap1 over seat 0's avatar, shortened by heightCut, and configures the
 * video component. It then starts capture. Success sets CameraOn and raises the view and
 * PicLocal(0) to the front. Failure clears CameraOn and adds a status line.
 */
#include "core/own_camera.h"

#include "core/status_lines.h"
#include "core/table_core.h"
#include "platform/int_math.h"

namespace varlemo {

namespace {
constexpr int16_t kCaptureMode = 2;
}

void StartOwnCamera(TableCore& client, double heightCut) {
  TableState& s = client.state;
  TableControls& ui = client.ui;
  VideoComponent& video = client.platform.Video();
  // The view stays hidden while it is initialised and placed, and shows only if capture starts.
  ui.vcap1.Visible = false;
  video.Initialize(ui.vcap1);
  const Control& avatar = ui.Tou(0);
  ui.vcap1.Top = avatar.Top;
  ui.vcap1.Left = avatar.Left;
  // For example, an avatar 120 high with heightCut 20 gives a view 100 high.
  ui.vcap1.Height = avatar.Height - heightCut;
  ui.vcap1.Width = avatar.Width;
  video.SetCaptureSwitchA(true);
  video.SetCaptureSwitchB(true);
  video.SetCaptureMode(kCaptureMode);
  video.SetCaptureSwitchC(false);
  if (video.StartCapture() == 0) {
    s.login.CameraOn = kTrue;
    ui.PicLocal(0).Visible = true;
    ui.vcap1.Visible = true;
    ui.vcap1.BringToFront();
    // Raised after vcap1, so PicLocal(0) ends up above the video.
    ui.PicLocal(0).BringToFront();
  } else {
    s.login.CameraOn = kFalse;
    AddStatusText(client, "您没有视频设备或您的视频源正在使用。");
  }
}

}  // namespace varlemo
