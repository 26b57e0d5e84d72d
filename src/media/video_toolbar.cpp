/*
 * Handles the icons on the video toolbars: a click runs a job chosen by the icon's index, and
 * mouse moves swap icons between their normal and hover pictures. Icon i sits on toolbar i / 4,
 * where 0 is the own toolbar and 1..3 are the remote seats. Its job comes from i on the own
 * toolbar and from i % 4 on a remote one. ImCmdHover records which icons show their hover picture;
 * ImCmd_MouseMove sets it and PicLocal_MouseMove clears it, so a picture loads only on a change.
 * Zoom opens or unloads a seat's window and arms Timer_Zoom, while Block hides a seat's video
 * until its open icon is clicked.
 */
#include "media/video_toolbar.h"

#include <string>

#include "core/image_tables.h"
#include "core/picture_store.h"
#include "link/client.h"
#include "media/music_box.h"
#include "media/photos.h"
#include "platform/int_math.h"
#include "windows/video/video_windows.h"

namespace varlemo {
namespace {

// Places on the own toolbar. The album icon uses these fixed picture ids instead of ResToolbar
// entries.
constexpr long kAlbumIcon = 0;
constexpr long kMusicBoxIcon = 3;
constexpr long kLastOwnIcon = 3;
constexpr long kAlbumNormal = 863;
constexpr long kAlbumHover = 864;

// What an icon does, by its place in its toolbar.
enum class IconJob { Album, Zoom, Photo, MusicBox, Block, AddFriend };

// Example: index 9 is past the own icons and 9 % 4 = 1, so its job is Zoom; ImCmd_Click then acts
// on seat 9 / 4 = 2.
IconJob JobOf(long index) {
  if (index <= kLastOwnIcon) {
    constexpr IconJob own[4] = {IconJob::Album, IconJob::Zoom, IconJob::Photo, IconJob::MusicBox};
    return own[index];
  }
  constexpr IconJob remote[4] = {IconJob::Block, IconJob::Zoom, IconJob::Photo, IconJob::AddFriend};
  return remote[index % 4];
}

// The icon's picture, normal or under the mouse.
long IconPicture(const Client& client, long index, bool hover) {
  if (index == kAlbumIcon) return hover ? kAlbumHover : kAlbumNormal;
  // ResToolbar entries, normal and hover, by the icon's place in its toolbar: the own toolbar
  // ends with the music box, a remote one with the add-friend icon.
  constexpr long kOwn[4][2] = {{0, 0}, {1, 5}, {2, 6}, {3, 7}};
  constexpr long kRemote[4][2] = {{0, 4}, {1, 5}, {2, 6}, {8, 9}};
  const long* entries = index <= kLastOwnIcon ? kOwn[index] : kRemote[index % 4];
  return ResId(client.images.ResToolbar[entries[hover ? 1 : 0]]);
}

void ShowTipLabel(Client& client, long index) {
  const TableState& s = client.state;
  TableControls& ui = client.ui;
  const char* const texts[4] = {"像册", "放大", "拍照", "Lumabox"};
  Control& tip = ui.Tiplbl;
  const Control& bar = ui.PicLocal(0);
  const Control& icon = ui.ImCmd(index);
  // Only the own icons 0..3 get tips, which is what ImCmd_MouseMove checks, and texts is indexed
  // by that place. The music box label is wider (54 against 28), scaled like the table.
  tip.Width = (index == kMusicBoxIcon ? 54 : 28) * static_cast<double>(s.ScaleX);
  tip.Caption = texts[index];
  // The icon's Left is measured within its toolbar, so adding the toolbar's Left puts the tip just
  // right of the icon on the table.
  tip.Left = bar.Left + icon.Left + icon.Width;
  tip.Top = bar.Top + 10 * static_cast<double>(s.ScaleY);
  tip.Visible = true;
  tip.BringToFront();
}

void OpenPhotoAlbum(Client& client) {
  std::string why;
  // The shell opens the folder only when it exists or could be made; otherwise the reason is
  // logged.
  if (!EnsurePhotoFolder(client, &why)) {
    client.platform.Log(why);
    return;
  }
  client.platform.ShellOpen(PhotoFolder(client));
}

}  // namespace

void ImCmd_Click(Client& client, long index) {
  client.ui.ImCmd(index);  // a checked index
  // Seat 0 is the own toolbar, so Zoom and Photo there act on the own camera.
  const long seat = index / 4;
  switch (JobOf(index)) {
    case IconJob::Album:
      OpenPhotoAlbum(client);
      break;
    case IconJob::Zoom:
      ToggleVideoWindow(client, seat);
      break;
    case IconJob::Photo:
      TakePhoto(client, seat, PhotoTimeNow());
      break;
    case IconJob::MusicBox:
      StartMusicBox(client);
      break;
    case IconJob::Block:
      BlockSeatVideo(client, seat);
      break;
    // The add-friend icon does nothing on click.
    case IconJob::AddFriend:
      break;
  }
}

void ImCmd_MouseMove(Client& client, long index) {
  Control& icon = client.ui.ImCmd(index);
  bool& hover = client.windows.video.ImCmdHover[index];
  // The hover picture loads only on the first move over the icon; later moves just place the tip
  // again.
  if (!hover) {
    hover = true;
    LoadResPicture(client.pictures, icon, IconPicture(client, index, true));
  }
  if (index <= kLastOwnIcon) ShowTipLabel(client, index);
}

void PicLocal_MouseMove(Client& client, long /*index*/) {
  TableControls& ui = client.ui;
  if (ui.Tiplbl.Visible) ui.Tiplbl.Visible = false;
  // Resets all sixteen icons of every toolbar, whichever toolbar the mouse is over, and only
  // reloads those that were hovered.
  for (long i = 0; i <= 15; ++i) {
    bool& hover = client.windows.video.ImCmdHover[i];
    if (!hover) continue;
    LoadResPicture(client.pictures, ui.ImCmd(i), IconPicture(client, i, false));
    hover = false;
  }
}

void ToggleVideoWindow(Client& client, long seat) {
  RemoteVideo& remote = client.windows.video;
  VideoWindow& window = remote.Window(seat);
  // A visible window is unloaded rather than hidden, and the next open loads it again.
  if (window.Visible) {
    window.Unload();
    return;
  }
  window.Load();
  window.Visible = true;
  window.SetTopMost(true);
  // The window is placed by its own seat beside the table's rectangle. Timer_Zoom then paints that
  // seat's last frame into it.
  const TwipRect place =
      OpenedWindowPlace(window.seat, TableWindowRect(client), window.Width, window.Height);
  window.Move(place.left, place.top);
  remote.ZoomSeat = window.seat;
  remote.Timer_Zoom->SetEnabled(true);
}

void BlockSeatVideo(Client& client, long seat) {
  RemoteVideo& remote = client.windows.video;
  TableControls& ui = client.ui;
  // An already blocked seat is left as it is, so a second block does not toggle its view again.
  if (remote.VideoBlocked[seat] != kFalse) return;
  // P2PSocket1_FrameReceived stops painting a blocked seat, and ImgShow_Click undoes each step
  // taken here.
  remote.VideoBlocked[seat] = kTrue;
  ui.PicLocal(seat).Visible = false;
  ui.vshow1(seat).Visible = !ui.vshow1(seat).Visible;
  ui.ImgKuang(seat).Visible = false;
  VideoWindow& window = remote.RemoteWindow(seat);
  if (window.Visible) window.Visible = false;
  ui.ImgShow(seat).Visible = true;
}

void InstallVideoToolbar(Client& client) {
  Client* c = &client;
  TableControls& ui = client.ui;
  // Four toolbars of four icons give indices 0..15. The mouse's button and position are not used.
  for (long i = 0; i <= 15; ++i) {
    ControlEvents& events = ui.ImCmd(i).events;
    events.click = [c, i] { ImCmd_Click(*c, i); };
    events.mouseMove = [c, i](MouseButton, int, double, double) { ImCmd_MouseMove(*c, i); };
  }
  for (long k = 0; k <= 3; ++k)
    ui.PicLocal(k).events.mouseMove = [c, k](MouseButton, int, double, double) {
      PicLocal_MouseMove(*c, k);
    };
}

}  // namespace varlemo
