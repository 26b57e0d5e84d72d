/*
 * Lays out the table window's controls at start-up by multiplying design coordinates of the 1024 x
 * 768 layout by the table's scale through ScaledX and ScaledY. InitTableLayout runs its placing
 * steps in a fixed order, and some controls are placed from others already moved, such as the
 * wild-tile image under the QuenZ panel and each video bar beside its frame. In the control
 * arrays, element 0 is used directly and elements 1 and up are obtained through Load.
 * GrowPlayerLabels also clears two state flags and calls PlacePlayerLabels, which can be called
 * again on its own.
 */
#include "core/table_layout.h"

#include "core/table_core.h"
#include "core/table_scale.h"

namespace varlemo {
namespace {

void PlaceWildTilePanel(TableCore& client) {
  const TableState& s = client.state;
  TableControls& ui = client.ui;
  // Full scale means ScaleX is at least 1; below that, some offsets and fonts change.
  const bool full = s.ScaleX >= 1;
  ui.QuenZ.Move(ScaledX(s, 912), ScaledY(s, 110));
  ui.QuenZ.Visible = false;
  // At the reduced scale the round-wind picture sits further in than the scale alone gives.
  ui.imgCircle.Move(ScaledX(s, full ? 936 : 942), ScaledY(s, full ? 144 : 154));
  ui.imgCircle.Visible = false;
  ui.Label3.Move(ScaledX(s, 914), ScaledY(s, 160));
  // This reads the panel's already-scaled Left and Top, so it must follow the QuenZ move. Its
  // offsets and its 36 x 56 size are plain pixels and are not scaled.
  ui.QZ_Image.Move(ui.QuenZ.Left + 20, ui.QuenZ.Top + 59, 36, 56);
  ui.QZ_Image.Visible = false;
  ui.QZ_Image.BringToFront();
}

void PlaceAvatars(TableCore& client) {
  const TableState& s = client.state;
  ControlArray<>& tou = client.ui.Tou;
  // The own avatar at seat 0 is bigger than the three others and sits at the bottom left.
  tou(0).Move(ScaledX(s, 10), ScaledY(s, 666), ScaledX(s, 85), ScaledY(s, 90));
  // The array is indexed by seat, and entry 0 is unused because seat 0 is placed above.
  const double left[4] = {0, 7, 350, 693};
  for (long i = 1; i <= 3; ++i) {
    Control& avatar = tou.Load(i);
    avatar.Width = ScaledX(s, 70);
    avatar.Height = ScaledY(s, 62);
    avatar.Visible = true;
    avatar.Move(ScaledX(s, left[i]), ScaledY(s, 15));
  }
}

void PlaceCommandButtons(TableCore& client) {
  TableState& s = client.state;
  ControlArray<>& button = client.ui.AnNiu;
  for (long i = 1; i <= 8; ++i) {
    Control& b = button.Load(i);
    b.Visible = true;
    b.BringToFront();
  }
  for (long i = 0; i <= 8; ++i) {
    s.buttons.AnNiuPressed[i] = kFalse;
    s.buttons.AnNiuHover[i] = kFalse;
    button(i).Width = ScaledX(s, i == 0 ? 50 : 60);
    button(i).Height = ScaledY(s, 30);
    // Each button shows the normal look of its own pair; the continue pair at 6..7 waits.
    const long look = i <= 2 ? 2 * i : 2 * i + 2;
    // For example, button 2 loads ResButton[4], button 3 loads ResButton[8] and button 8 loads
    // ResButton[18].
    LoadResPicture(client.pictures, button(i), ResId(client.images.ResButton[look]));
  }
  // Button 2 starts pressed. This has to come after the loop, which clears every flag.
  s.buttons.AnNiuPressed[2] = kTrue;
  // The send button is narrower than its pictures, and the small set has none of its own:
  // they shrink to the button, which would otherwise show only their upper left part.
  button(0).Stretch = true;

  // Buttons 1 to 4 and 5 to 8 form two rows of four, 70 design pixels apart, with the second row
  // 32 below the first. Button 0 stands on its own.
  const double stepX = ScaledX(s, 70);
  const double stepY = ScaledY(s, 32);
  button(0).Move(ScaledX(s, 573), ScaledY(s, 730));
  button(1).Move(ScaledX(s, 648), ScaledY(s, 699));
  // Each button is placed from the Left of the one before it, so the loop has to run in ascending
  // order.
  for (long i = 2; i <= 4; ++i) button(i).Move(button(i - 1).Left + stepX, button(i - 1).Top);
  button(5).Move(button(1).Left, button(1).Top + stepY);
  for (long i = 6; i <= 8; ++i) button(i).Move(button(i - 1).Left + stepX, button(i - 1).Top);
}

void GrowPlayerLabels(TableCore& client) {
  TableState& s = client.state;
  TableControls& ui = client.ui;
  for (long i = 1; i <= 3; ++i) {
    ui.Nid.Load(i).Visible = true;
    ui.Cash.Load(i).Visible = true;
    ui.Level.Load(i).Visible = true;
  }
  // At reduced scale, the coin and title labels of seats 1 to 3 and the own title drop to 8 point,
  // while Cash(0) keeps its size.
  if (s.ScaleX < 1) {
    for (long i = 1; i <= 3; ++i) {
      ui.Cash(i).font.size = 8;
      ui.Level(i).font.size = 8;
    }
    ui.Level(0).font.size = 8;
  }
  s.seating.WindPickPending = 0;
  s.hand.HandInProgress = 0;
  PlacePlayerLabels(client);
}

void PlaceReadyMarks(TableCore& client) {
  const TableState& s = client.state;
  ControlArray<>& ok = client.ui.OK;
  for (long i = 1; i <= 3; ++i) ok.Load(i).Visible = false;
  // Each row holds a seat's design Left and Top. Mark 0 is moved, but its Visible is left as it
  // was.
  const double place[4][2] = {{460, 610}, {110, 280}, {460, 110}, {900, 280}};
  for (long i = 0; i <= 3; ++i) ok(i).Move(ScaledX(s, place[i][0]), ScaledY(s, place[i][1]));
}

void PlaceVideo(TableCore& client) {
  const TableState& s = client.state;
  TableControls& ui = client.ui;
  const double frameLeft[4] = {0, 0, ScaledX(s, 342), ScaledX(s, 685)};
  for (long k = 1; k <= 3; ++k) {
    Control& frame = ui.ImgKuang(k);
    // The frames' Top of 3 is not scaled. Entry 0 of frameLeft is unused.
    frame.Move(frameLeft[k], 3, ScaledX(s, 126), ScaledY(s, 105));
    frame.Visible = false;
  }

  ui.PicLocal(0).Move(ScaledX(s, 9), ScaledY(s, 742), ScaledX(s, 87), ScaledY(s, 17));
  for (long k = 1; k <= 3; ++k) {
    Control& bar = ui.PicLocal(k);
    bar.Width = ScaledX(s, 145);
    bar.Height = ScaledY(s, 17);
    bar.Top = ScaledY(s, 88);
    // The bar starts where its frame ends. For frame 2 at scale 1, that is 342 + 126 = 468.
    bar.Left = ui.ImgKuang(k).Left + ui.ImgKuang(k).Width;
  }
  for (long k = 0; k <= 3; ++k) ui.PicLocal(k).Visible = false;
  for (long k = 1; k <= 3; ++k) ui.ImgShow(k).Visible = false;

  // Each view sits inside its frame with a margin of five design pixels.
  VideoComponent& video = client.platform.Video();
  for (long k = 1; k <= 3; ++k) {
    const Control& frame = ui.ImgKuang(k);
    Control& view = ui.vshow1(k);
    video.SetViewSwitchB(view, true);
    view.Top = frame.Top + ScaledY(s, 5);
    view.Left = frame.Left + ScaledX(s, 5);
    view.Width = frame.Width - ScaledX(s, 10);
    // Every frame's height is ScaledY(s, 105), so frame 1's height gives the same result for each
    // view.
    view.Height = ui.ImgKuang(1).Height - ScaledY(s, 10);
  }
  for (long k = 1; k <= 3; ++k) ui.vshow1(k).Visible = false;

  const double showLeft[4] = {0, 32, 375, 720};
  for (long k = 1; k <= 3; ++k)
    ui.ImgShow(k).Move(ScaledX(s, showLeft[k]), ScaledY(s, 80), ScaledX(s, 16), ScaledY(s, 14));
}

void ScaleToolbarIcons(TableCore& client) {
  const TableState& s = client.state;
  TableControls& ui = client.ui;
  for (long i = 1; i <= 15; ++i) {
    // Icons 1 to 15 take icon 0's cursor whatever the scale, which is why this comes before the
    // early return.
    ui.ImCmd(i).MouseIcon = ui.ImCmd(0).MouseIcon;
    ui.ImCmd(i).MousePointer = ui.ImCmd(0).MousePointer;
  }
  if (s.ScaleX >= 1) return;
  // Inside their toolbars the icons shrink with the table.
  for (long i = 0; i <= 15; ++i) {
    Control& icon = ui.ImCmd(i);
    icon.Stretch = true;
    // The icons' current values are scaled in place, so a second run would shrink them again.
    icon.Width = ScaledX(s, icon.Width);
    icon.Left = ScaledX(s, icon.Left);
    icon.Height = ScaledY(s, icon.Height);
    icon.Top = ScaledY(s, icon.Top);
  }
}

}  // namespace

void InitTableLayout(TableCore& client) {
  PlaceWildTilePanel(client);
  PlaceAvatars(client);
  PlaceCommandButtons(client);
  GrowPlayerLabels(client);
  PlaceReadyMarks(client);
  PlaceVideo(client);
  ScaleToolbarIcons(client);
}

void PlacePlayerLabels(TableCore& client) {
  const TableState& s = client.state;
  TableControls& ui = client.ui;
  struct SeatLabels {
    double left, nidTop, cashTop, levelTop;
  };
  // Seat 0's labels stack at the bottom, and the other seats share tops 15, 40 and 64. At ScaleX
  // 0.8, seat 2's left becomes about 407.2.
  static constexpr SeatLabels kSeats[4] = {
      {181, 700, 724, 744}, {165, 15, 40, 64}, {509, 15, 40, 64}, {852, 15, 40, 64}};
  for (long i = 0; i <= 3; ++i) {
    const SeatLabels& seat = kSeats[i];
    ui.Nid(i).Move(ScaledX(s, seat.left), ScaledY(s, seat.nidTop));
    ui.Cash(i).Move(ScaledX(s, seat.left), ScaledY(s, seat.cashTop));
    ui.Level(i).Move(ScaledX(s, seat.left), ScaledY(s, seat.levelTop));
  }
  ui.Location.Move(ScaledX(s, 760), ScaledY(s, 668));
  ui.imgword1.Move(ScaledX(s, 640), ScaledY(s, 659), ScaledX(s, 57), ScaledY(s, 13));
  ui.imgword2.Move(ScaledX(s, 640), ScaledY(s, 675), ScaledX(s, 57), ScaledY(s, 13));
  // The room strip's picture is stretched to fill the 394 x 39 design box.
  ui.imgLocation.Stretch = true;
  ui.imgLocation.Move(ScaledX(s, 632), ScaledY(s, 654), ScaledX(s, 394), ScaledY(s, 39));
}

}  // namespace varlemo
