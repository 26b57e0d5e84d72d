#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/client_error.h"
#include "platform/control_set.h"
#include "platform/controls.h"
#include "platform/event_loop.h"

namespace varlemo {

// The three sizes of an enlarged video window.
enum class VideoWindowSize : int16_t { Small = 0, Normal = 1, Large = 2 };

// The enlarged video window of one seat: frm_Local shows the own camera (seat 0),
// frm_Remote1..3 the remote seats 1..3. A borderless window on top of the others, without a
// taskbar entry, holding one view and three buttons (0 close, 1 enlarge, 2 shrink). What it
// does is built in src/media.
struct VideoWindow : Form {
  VideoWindow(const std::string& name, int16_t seatNumber, const std::string& caption);

  // The seat whose frames it shows; it hands this to ZoomSeat.
  const int16_t seat;
  Control vshow1{ControlKind::Video, "vshow1"};           // the seat's video
  ControlSet<0, 2> ImgCmd{ControlKind::Image, "ImgCmd"};  // close, enlarge, shrink
  // 0 at full scale, 3 at the reduced scale: added to the size's index into ResVideoFrame.
  int16_t FrameScaleOffset = 0;
  VideoWindowSize size = VideoWindowSize::Normal;
};

// The video of the table: per remote seat 1..3 whether the player blocked it, whether its
// first frame has come and its last frame; per channel 1..3 the throttle of the own frames;
// the own camera's last frame; the four video windows with the seat the zoom timer redraws;
// the re-show timers of the remote views and the hover marks of the toolbar icons.
struct RemoteVideo {
  explicit RemoteVideo(EventLoop& loop);

  Checked<int32_t, 1, 3> FrameCounter;
  Checked<int16_t, 1, 3> VideoBlocked;
  Checked<int16_t, 1, 3> VideoStarted;
  std::vector<uint8_t> LastFrame0;
  std::vector<uint8_t> LastFrame1;
  std::vector<uint8_t> LastFrame2;
  std::vector<uint8_t> LastFrame3;
  VideoWindow frm_Local{"frm_Local", 0, "Local"};       // the own camera
  VideoWindow frm_Remote1{"frm_Remote1", 1, "Remote"};  // seat 1 (left)
  VideoWindow frm_Remote2{"frm_Remote2", 2, "Form1"};   // seat 2 (opposite)
  VideoWindow frm_Remote3{"frm_Remote3", 3, "Form1"};   // seat 3 (right)
  // The seat whose window Timer_Zoom redraws (0 own); other values redraw nothing.
  int16_t ZoomSeat = 0;
  // One-shot: 30 ms after a remote seat's view was shown, its last frame is shown again.
  std::unique_ptr<Timer> Timer_Vshow1, Timer_Vshow2, Timer_Vshow3;
  // One-shot: 100 ms after a video window opened or changed size, its seat's last frame.
  std::unique_ptr<Timer> Timer_Zoom;
  // A toolbar icon shows its hover picture.
  Checked<bool, 0, 15> ImCmdHover;

  VideoWindow& RemoteWindow(long seat);
  // The window of seat 0..3.
  VideoWindow& Window(long seat);
  // The last frame of seat 0..3.
  std::vector<uint8_t>& LastFrame(long seat);
  Timer& VshowTimer(long seat);
};

}  // namespace varlemo
