/*
 * Handles the enlarged video windows: loading, dragging, button clicks and size changes.
 * InstallVideoWindows connects each of the four seat windows' load and mouse events and its three
 * image buttons' clicks to these handlers. The lambdas capture pointers to the client, the video
 * object and the window, so all three must outlive the windows. Loading sets the normal size and
 * fixes the frame offset. The enlarge and shrink buttons step the size through
 * ChangeVideoWindowSize, which also moves the window beside the table and starts the zoom timer
 * for its seat. Both paths record window.size last, and StepSize reads it.
 */
#include "windows/video/video_windows.h"

#include <string>

#include "core/image_tables.h"
#include "core/picture_store.h"
#include "core/table_core.h"

namespace varlemo {
namespace {

// Added to a size's index in ResVideoFrame when the horizontal scale is below 1, so that the
// reduced frame pictures are chosen.
constexpr int16_t kReducedScaleOffset = 3;
// These are the ImgCmd indexes that VideoWindow_ImgCmdClick switches on, and the order of
// buttonPictures in InstallVideoWindows follows them.
constexpr long kCloseButton = 0;
constexpr long kEnlargeButton = 1;
constexpr long kShrinkButton = 2;

// The frame picture of the size at the window's scale; one that cannot be had leaves the
// picture as it was.
void LoadFramePicture(TableCore& client, VideoWindow& window, VideoWindowSize size) {
  // The entry is the size's enum value plus FrameScaleOffset (0 or 3), so the offset must already
  // be set, as loading does, before the first call.
  const long entry = static_cast<long>(size) + window.FrameScaleOffset;
  LoadResPicture(client.pictures, window, ResId(client.images.ResVideoFrame[entry]));
}

void PlaceView(Control& view, const TwipRect& place) {
  view.Width = place.width;
  view.Height = place.height;
  view.Top = place.top;
  view.Left = place.left;
}

// One size up or down; a large window does not grow, a small one does not shrink.
void StepSize(TableCore& client, RemoteVideo& video, VideoWindow& window, int step) {
  // Sizes are stepped as consecutive enum values from Small to Large, and a step that would leave
  // that range is ignored with nothing changed.
  const int next = static_cast<int>(window.size) + step;
  if (next < static_cast<int>(VideoWindowSize::Small) ||
      next > static_cast<int>(VideoWindowSize::Large))
    return;
  ChangeVideoWindowSize(client, video, window, static_cast<VideoWindowSize>(next));
}

}  // namespace

TwipRect TableWindowRect(const TableCore& client) {
  const Form& table = client.ui.MainForm;
  return {table.Left, table.Top, table.Width, table.Height};
}

void VideoWindow_Load(TableCore& client, VideoWindow& window) {
  const TableState& s = client.state;
  window.SetTopMost(true);
  // Loading puts the window at the screen's corner; only a size change moves it beside the table.
  window.Move(0, 0);
  // The offset is decided once, at load, and every later size change reuses it.
  window.FrameScaleOffset = s.ScaleX < 1.0f ? kReducedScaleOffset : 0;
  LoadFramePicture(client, window, VideoWindowSize::Normal);
  VideoComponent& video = client.platform.Video();
  video.SetViewSwitchA(window.vshow1, true);
  video.SetViewSwitchB(window.vshow1, true);
  const VideoWindowLayout normal = VideoWindowLayoutOf(VideoWindowSize::Normal, s.ScaleX, s.ScaleY);
  window.Width = normal.width;
  window.Height = normal.height;
  PlaceView(window.vshow1, normal.view);
  // The lefts are counted from vshow1.Left, so the view must be placed first.
  const std::array<double, 3> lefts =
      LoadedButtonLefts(window.Width, window.vshow1.Left, normal.buttonWidth);
  // On load the buttons sit at top 0, whereas a size change uses layout.buttonTop.
  for (long i = 0; i <= 2; ++i)
    window.ImgCmd(i).Move(lefts[static_cast<size_t>(i)], 0, normal.buttonWidth,
                          normal.buttonHeight);
  // The size is recorded last, so the first enlarge or shrink steps from Normal.
  window.size = VideoWindowSize::Normal;
}

void VideoWindow_MouseDown(VideoWindow& window, MouseButton button) {
  if (button == MouseButton::Left) window.StartSystemMove();
}

void VideoWindow_ImgCmdClick(TableCore& client, RemoteVideo& video, VideoWindow& window,
                             long index) {
  // An index other than 0, 1 or 2 is ignored.
  switch (index) {
    case kCloseButton:
      window.Unload();
      break;
    case kEnlargeButton:
      StepSize(client, video, window, +1);
      break;
    case kShrinkButton:
      StepSize(client, video, window, -1);
      break;
    default:
      break;
  }
}

void ChangeVideoWindowSize(TableCore& client, RemoteVideo& video, VideoWindow& window,
                           VideoWindowSize size) {
  const TableState& s = client.state;
  // The layout is recomputed from the current scale on each change.
  const VideoWindowLayout layout = VideoWindowLayoutOf(size, s.ScaleX, s.ScaleY);
  LoadFramePicture(client, window, size);
  window.Width = layout.width;
  window.Height = layout.height;
  const TwipRect place =
      ResizedWindowPlace(window.seat, size, TableWindowRect(client), layout.width, layout.height);
  window.Move(place.left, place.top);
  PlaceView(window.vshow1, layout.view);
  // ZoomSeat is set before the timer is enabled, so the timer's handler finds the seat.
  video.ZoomSeat = window.seat;
  video.Timer_Zoom->SetEnabled(true);
  const std::array<double, 3> lefts =
      ResizedButtonLefts(size, window.Width, layout.buttonWidth, s.ScaleX);
  for (long i = 0; i <= 2; ++i)
    window.ImgCmd(i).Move(lefts[static_cast<size_t>(i)], layout.buttonTop, layout.buttonWidth,
                          layout.buttonHeight);
  // The size is recorded only after every control has been moved, and StepSize steps from it next
  // time.
  window.size = size;
}

void InstallVideoWindows(TableCore& client, RemoteVideo& video) {
  TableCore* c = &client;
  RemoteVideo* v = &video;
  const char* const buttonPictures[3] = {"video_button_close", "video_button_enlarge",
                                         "video_button_shrink"};
  for (long seat = 0; seat <= 3; ++seat) {
    // The window's address is captured by the lambdas below, so the object returned by
    // Window(seat) must stay in place.
    VideoWindow* window = &video.Window(seat);
    window->onLoad = [c, window] { VideoWindow_Load(*c, *window); };
    window->events.mouseDown = [window](MouseButton button, int, double, double) {
      VideoWindow_MouseDown(*window, button);
    };
    for (long i = 0; i <= 2; ++i) {
      Control& button = window->ImgCmd(i);
      LoadDesignPicture(client.pictures, button, buttonPictures[i]);
      // Capturing i by value gives each button its own index.
      button.events.click = [c, v, window, i] { VideoWindow_ImgCmdClick(*c, *v, *window, i); };
    }
  }
}

}  // namespace varlemo
