/*
 * Draws the skinned window frame and handles its close button, minimise button and drag bar.
 * DrawSkinFrame paints eight parts cut from the Skin picture, then lays out the icon, the buttons,
 * the drag bar and the caption; InstallSkinFrameEvents routes the controls' mouse events to the
 * handlers. Each button shows element 0 of its ControlSet, which gets its picture from element 1,
 * 2 or 3. The shared flag FrameButtonsNormal tells whether both buttons show their normal look: a
 * hover changes a picture only on the first move after that, and a move over the drag bar or the
 * window brings both buttons back to normal.
 */
#include "core/skin_frame.h"

#include "core/table_core.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

constexpr int kArrowPointer = 1;
constexpr int kSizeAllPointer = 15;
// Indices of the stored looks inside each button's ControlSet.
enum Look : long { kNormal = 1, kHover = 2, kPressed = 3 };

// One frame part: where it goes on the window and where it comes from in the skin.
struct FramePart {
  double left, top, width, height;
  double srcLeft, srcTop, srcWidth, srcHeight;
};

// Element 0 is the only element shown; it takes the picture of the stored look.
void ShowLook(ControlSet<0, 3>& button, long look) {
  button(0).picture = button(look).picture;
}

void BothNormal(TableCore& client) {
  client.state.buttons.FrameButtonsNormal = kTrue;
  ShowLook(client.ui.ImgClose, kNormal);
  ShowLook(client.ui.ImgMin, kNormal);
}

void Hover(TableCore& client, ControlSet<0, 3>& button) {
  // Only the first move after both buttons went normal takes effect; later moves over either
  // button change nothing until BothNormal runs.
  if (client.state.buttons.FrameButtonsNormal == kFalse) return;
  ShowLook(button, kHover);
  client.state.buttons.FrameButtonsNormal = kFalse;
}

}  // namespace

void DrawSkinFrame(TableCore& client) {
  TableControls& ui = client.ui;
  Form& form = ui.MainForm;
  const double w = form.Width;
  const double h = form.Height;
  // Corners are copied; the title bar and the three edges stretch a slice of the skin.
  const FramePart parts[] = {
      {0, 0, 120, 300, 0, 0, 120, 300},                    // top-left corner
      {120, 0, w - 240, 300, 120, 0, 120, 300},            // title bar
      {w - 120, 0, 120, 300, 570, 0, 120, 300},            // top-right corner
      {0, 300, 120, h - 420, 0, 300, 120, 2880},           // left edge
      {w - 120, 300, 120, h - 420, 570, 300, 120, 2880},   // right edge
      {0, h - 120, 120, 120, 0, 3180, 120, 120},           // bottom-left corner
      {120, h - 120, w - 240, 120, 120, 3180, 120, 120},   // bottom edge
      {w - 120, h - 120, 120, 120, 570, 3180, 120, 120}};  // bottom-right corner
  // Each part is queued on the window's painted list and scaled from its source rectangle to its
  // place. With w = 15360, the title bar runs from Left 120 with Width 15120 and stretches the
  // 120-wide slice at skin Left 120. The two side edges run from Top 300 down to h - 120.
  for (const FramePart& p : parts) {
    form.painted.push_back({ui.Skin.picture, p.left, p.top, p.width, p.height, p.srcLeft, p.srcTop,
                            p.srcWidth, p.srcHeight});
  }

  // An empty icon leaves ImgIcon as it was.
  if (!form.Icon.Empty()) {
    ui.ImgIcon.picture = form.Icon;
    ui.ImgIcon.Stretch = true;
    ui.ImgIcon.Move(50, 50, 240, 240);
  }
  Control& close = ui.ImgClose(0);
  close.Left = w - close.Width - 70;  // borderless: the inner width is the window's
  close.Top = 25;
  ShowLook(ui.ImgClose, kNormal);
  close.BringToFront();
  Control& minimise = ui.ImgMin(0);
  // The minimise button sits 30 left of the close button, both at Top 25.
  minimise.Left = close.Left - minimise.Width - 30;
  minimise.Top = 25;
  ShowLook(ui.ImgMin, kNormal);
  minimise.BringToFront();
  // The drag bar spans the title strip from 290 up to the minimise button's left edge and is 50
  // taller than the close button, so a drag never starts on a button.
  ui.LbMove.Move(290, 0, minimise.Left - 290, close.Height + 50);
  ui.lcaption.Move(300, 25);
  ui.lcaption.ForeColor = kColorWhite;
}

void ImgClose_MouseMove(TableCore& client, int index) {
  if (index == 0) Hover(client, client.ui.ImgClose);
}

void ImgClose_MouseDown(TableCore& client, int index) {
  if (index == 0) ShowLook(client.ui.ImgClose, kPressed);
}

void ImgClose_MouseUp(TableCore& client, int index) {
  // On release the button goes back to the hover look, since the pointer is still over it.
  if (index == 0) ShowLook(client.ui.ImgClose, kHover);
}

void ImgClose_Click(TableCore& client, int index) {
  if (index == 0) client.tablePorts.closeRequest();
}

void ImgMin_MouseMove(TableCore& client, int index) {
  if (index == 0) Hover(client, client.ui.ImgMin);
}

void ImgMin_MouseDown(TableCore& client, int index) {
  if (index == 0) ShowLook(client.ui.ImgMin, kPressed);
}

void ImgMin_MouseUp(TableCore& client, int index) {
  if (index == 0) ShowLook(client.ui.ImgMin, kHover);
}

void ImgMin_Click(TableCore& client, int index) {
  if (index == 0) client.ui.MainForm.SetWindowState(WindowState::Minimized);
}

void LbMove_MouseDown(TableCore& client, MouseButton button) {
  if (button != MouseButton::Left) return;
  // The side windows are hidden before the system move starts.
  client.tablePorts.hideSideWindows();
  client.ui.LbMove.MousePointer = kSizeAllPointer;
  client.ui.MainForm.StartSystemMove();
}

void LbMove_MouseMove(TableCore& client) {
  // Puts back the arrow pointer, which the drag bar swapped for the size-all pointer when a drag
  // began.
  client.ui.LbMove.MousePointer = kArrowPointer;
  if (client.state.buttons.FrameButtonsNormal == kFalse) BothNormal(client);
}

void Form_MouseMove(TableCore& client) {
  if (client.state.buttons.FrameButtonsNormal == kFalse) BothNormal(client);
}

void InstallSkinFrameEvents(TableCore& client) {
  TableControls& ui = client.ui;
  // The handlers hold a raw pointer to client, so client must outlive these controls' events.
  TableCore* c = &client;
  ControlEvents& close = ui.ImgClose(0).events;
  close.mouseMove = [c](MouseButton, int, double, double) { ImgClose_MouseMove(*c, 0); };
  close.mouseDown = [c](MouseButton, int, double, double) { ImgClose_MouseDown(*c, 0); };
  close.mouseUp = [c](MouseButton, int, double, double) { ImgClose_MouseUp(*c, 0); };
  close.click = [c] { ImgClose_Click(*c, 0); };
  ControlEvents& minimise = ui.ImgMin(0).events;
  minimise.mouseMove = [c](MouseButton, int, double, double) { ImgMin_MouseMove(*c, 0); };
  minimise.mouseDown = [c](MouseButton, int, double, double) { ImgMin_MouseDown(*c, 0); };
  minimise.mouseUp = [c](MouseButton, int, double, double) { ImgMin_MouseUp(*c, 0); };
  minimise.click = [c] { ImgMin_Click(*c, 0); };
  ui.LbMove.events.mouseDown = [c](MouseButton b, int, double, double) { LbMove_MouseDown(*c, b); };
  ui.LbMove.events.mouseMove = [c](MouseButton, int, double, double) { LbMove_MouseMove(*c); };
  ui.MainForm.events.mouseMove = [c](MouseButton, int, double, double) { Form_MouseMove(*c); };
}

}  // namespace varlemo
