/*
 * Places the main form's frame controls: a hidden skin picture, the close and minimise buttons, a
 * drag strip, a red caption and an icon. No picture is loaded here. Each control that needs one is
 * recorded in ui.designPictures with its design picture name.
 */
#include "core/table_controls.h"

namespace varlemo {
namespace {

constexpr int kCustomCursor = 99;
constexpr uint32_t kCaptionRed = RGBColor(0xFF, 0x00, 0x00);

// A frame button: element 0 shows a look, elements 1..3 keep the normal, hover and pressed
// pictures beside it.
void PlaceButton(TableControls& ui, ControlSet<0, 3>& button, double top, const char* tip,
                 const std::string& pictureName) {
  Control& shown = button(0);
  shown.SetContainer(&ui.MainForm);
  // All elements are 240 square, and each button keeps its own top. With top 3240, close shows at
  // x 3570.
  shown.Move(3570, top, 240, 240);
  shown.ToolTipText = tip;
  shown.MousePointer = kCustomCursor;
  ui.designPictures.push_back({&shown, "cursor_hand", true});
  const char* looks[4] = {"", "normal", "hover", "pressed"};
  for (long k = 1; k <= 3; ++k) {
    Control& look = button(k);
    look.SetContainer(&ui.MainForm);
    // For close, the looks go to x 3900, 4200 and 4500 and stay hidden. Their names join the
    // prefix and the look, e.g. frame_close_hover.
    look.Move(3600 + 300 * k, top, 240, 240);
    look.Visible = false;
    ui.designPictures.push_back({&look, pictureName + looks[k], false});
  }
}

}  // namespace

void PlaceFrameControls(TableControls& ui) {
  Form& form = ui.MainForm;
  ui.Skin.SetContainer(&form);
  ui.Skin.Move(2490, 780, 690, 3300);
  ui.Skin.Visible = false;
  ui.designPictures.push_back({&ui.Skin, "frame_skin", false});

  PlaceButton(ui, ui.ImgClose, 3240, "关闭", "frame_close_");
  PlaceButton(ui, ui.ImgMin, 3510, "最小化", "frame_minimise_");

  ui.LbMove.SetContainer(&form);
  ui.LbMove.Move(75, 0, 3135, 345);
  ui.LbMove.BackTransparent = true;

  Control& caption = ui.lcaption;
  caption.SetContainer(&form);
  caption.Move(4050, 1380, 1350, 210);
  caption.Caption = "Varlemo麻将";
  caption.ForeColor = kCaptionRed;
  caption.BackTransparent = true;
  caption.font = Font{"宋体", 10.5, true};
  caption.AutoSize = true;

  ui.ImgIcon.SetContainer(&form);
  ui.ImgIcon.Move(4050, 1740, 375, 255);
}

}  // namespace varlemo
