#include "core/table_controls.h"

namespace varlemo {
namespace {

constexpr uint32_t kCyanText = RGBColor(0x80, 0xFF, 0xFF);
constexpr uint32_t kYellowText = RGBColor(0xFF, 0xFF, 0x00);
constexpr uint32_t kOliveText = RGBColor(0xC0, 0xC0, 0x00);
constexpr uint32_t kGreenText = RGBColor(0x00, 0xFF, 0x00);
constexpr uint32_t kStatusText = RGBColor(0x80, 0xFF, 0x80);
constexpr uint32_t kTableGreen = RGBColor(0x00, 0x80, 0x00);
constexpr uint32_t kTipBack = RGBColor(0xFF, 0xE0, 0xC0);
constexpr int kCustomCursor = 99;

const Font kSong10_5{"宋体", 10.5};
const Font kSong12{"宋体", 12};
const Font kSong14Bold{"宋体", 14.25, true};
const Font kSong15{"宋体", 15};
const Font kSong18{"宋体", 18};
const Font kSong18Bold{"宋体", 18, true};

// Puts a control into its container at its design place (in the container's units).
Control& Place(Control& c, Control& container, double left, double top, double width, double height,
               bool visible) {
  c.SetContainer(&container);
  c.Move(left, top, width, height);
  c.Visible = visible;
  return c;
}

Control& Stretched(Control& c) {
  c.Stretch = true;
  return c;
}

// A transparent label with its text colour and font.
Control& TextLook(Control& c, uint32_t color, const Font& font) {
  c.BackTransparent = true;
  c.ForeColor = color;
  c.font = font;
  return c;
}

}  // namespace

TableControls::TableControls() {
  auto picture = [this](Control& c, std::string name) {
    designPictures.push_back({&c, std::move(name), false});
  };
  // Clickable pictures carry the hand cursor; some store it without switching to it.
  auto cursor = [this](Control& c, bool active) {
    designPictures.push_back({&c, "cursor_hand", true});
    if (active) c.MousePointer = kCustomCursor;
  };

  MainForm.Caption = "kestoq";
  MainForm.Move(0, 0, 1024 * kTwipsPerPixel, 768 * kTwipsPerPixel);
  MainForm.windowState = WindowState::Minimized;

  Place(Pic1, MainForm, 0, 0, 1024 * kTwipsPerPixel, 768 * kTwipsPerPixel, true);
  Pic1.BackColor = kTableGreen;
  picture(Pic1, "table_1024x768");

  // The dice store lies on the form itself, covered by Pic1.
  Stretched(Place(SZ_Image(0), MainForm, 16 * kTwipsPerPixel, 48 * kTwipsPerPixel,
                  30 * kTwipsPerPixel, 30 * kTwipsPerPixel, true));
  SZ_Image(0).SendToBack();

  Stretched(Place(Tou(0), Pic1, 5, 15, 70, 62, true));
  TextLook(Place(Nid(0), Pic1, 160, 8, 161, 25, true), kCyanText, Font{});
  TextLook(Place(Cash(0), Pic1, 160, 40, 161, 17, true), kCyanText, Font{});
  TextLook(Place(Level(0), Pic1, 160, 56, 161, 17, true), kCyanText, kSong10_5);
  Stretched(Place(OK(0), Pic1, 348, 162, 45, 61, false));
  picture(OK(0), "ready_mark");
  cursor(Place(AnNiu(0), Pic1, 328, 296, 49, 25, true), true);
  cursor(Place(Operation(0), Pic1, 320, 266, 65, 33, true), true);
  for (long k = 0; k <= 5; ++k)
    Stretched(Place(Chi(k), Pic1, 504 + 24 * (k % 2), 256 + 24 * (k / 2), 25, 25, false));
  for (long k = 0; k <= 4; ++k) Stretched(Place(Gang(k), Pic1, 600, 328 - 24 * k, 33, 25, false));

  Stretched(Place(MJ_Image(0), Pic1, 136, 120, 41, 57, false));
  picture(MJ_Image(0), "tile_default");
  cursor(MJ_Image(0), false);
  Stretched(Place(imgHua(0), Pic1, 40, 512, 65, 73, true));
  for (long k = 0; k <= 1; ++k) {
    Place(Sai_Image(k), Pic1, 48 + 48 * k, 272, 20, 20, false);
    picture(Sai_Image(k), "dice_design");
  }

  struct SideBet {
    Control* image;
    double left, top, width, height;
  };
  for (const SideBet& b :
       {SideBet{&Image1, 408, 560, 73, 41}, SideBet{&Image2, 504, 560, 81, 41},
        SideBet{&Image3, 618, 560, 81, 41}, SideBet{&Image4, 718, 564, 73, 37}}) {
    Stretched(Place(*b.image, Pic1, b.left, b.top, b.width, b.height, false));
    cursor(*b.image, false);
  }

  Stretched(Place(QuenZ, Pic1, 768, 136, 76, 105, false));
  picture(QuenZ, "wild_panel");
  Stretched(Place(QZ_Image, Pic1, 250, 158, 41, 57, false));
  picture(QZ_Image, "tile_default");
  Stretched(Place(imgCircle, Pic1, 856, 136, 33, 41, false));
  TextLook(Place(Label3, Pic1, 864, 190, 93, 75, true), kYellowText, kSong14Bold).Alignment = 2;
  Stretched(Place(ZhiNan, Pic1, 16, 104, 81, 79, false));
  picture(ZhiNan, "compass_blank");
  Place(Host, Pic1, 16, 192, 71, 25, false);
  picture(Host, "dealer_plate");
  TextLook(Place(Zhuang, Pic1, 56, 192, 25, 25, false), kOliveText, kSong18Bold).Caption = "东";
  Stretched(Place(Time_Img, Pic1, 200, 232, 81, 38, false));
  picture(Time_Img, "countdown_plate");
  TextLook(Place(Number, Pic1, 250, 240, 24, 24, false), kGreenText, kSong18).Caption = "9";
  Number.Alignment = 2;

  const double speakPlace[3][2] = {{364, 122}, {447, 152}, {552, 184}};
  const char* speakLook[3] = {"claim_bubble_left", "claim_bubble_top", "claim_bubble_right"};
  for (long k = 0; k <= 2; ++k) {
    Stretched(Place(Speak(k), Pic1, speakPlace[k][0], speakPlace[k][1], 80, 80, false));
    picture(Speak(k), speakLook[k]);
  }
  const double speechPlace[3][3] = {{96, 520, 85}, {190, 526, 81}, {280, 525, 83}};
  for (long k = 0; k <= 2; ++k)
    Stretched(Place(tsSpeak(k), Pic1, speechPlace[k][0], speechPlace[k][1], speechPlace[k][2], 85,
                    false));
  Stretched(Place(Words, Pic1, 360, 56, 49, 49, true));

  TextLook(Place(Location, Pic1, 744, 520, 161, 25, true), kGreenText, kSong12);
  Place(imgLocation, Pic1, 616, 656, 394, 39, true);
  picture(imgLocation, "room_strip");
  cursor(Place(imgword1, Pic1, 624, 664, 57, 13, true), true);
  cursor(Place(imgword2, Pic1, 624, 680, 57, 13, true), true);
  Place(Lbchat, Pic1, 594, 694, 25, 33, true).BackTransparent = true;
  cursor(Lbchat, true);
  for (long k = 0; k <= 1; ++k) {
    Control& line = Place(Sysmsg(k), Pic1, 312, 696 + 16 * k, 281, 14, false);
    line.ForeColor = kStatusText;
    line.BackColor = kColorBlack;
  }
  Place(Chat, Pic1, 320, 732, 240, 24, false);
  Chat.ForeColor = kCyanText;
  Chat.BackColor = kColorBlack;
  Chat.font = kSong15;
  Chat.MaxLength = 100;

  Stretched(Place(Bird, Pic1, 935, 680, 82, 80, true));
  picture(Bird, "banner_place");
  Place(WebBrowser1, Pic1, 935, 680, 81, 81, false);

  Place(vcap1, Pic1, 16, 672, 65, 73, true);
  const double frameLeft[3] = {0, 344, 680};
  const double viewPlace[3][2] = {{0, 0}, {336, 40}, {648, 40}};
  const double showLeft[3] = {48, 392, 736};
  for (long k = 1; k <= 3; ++k) {
    Stretched(Place(ImgKuang(k), Pic1, frameLeft[k - 1], 0, 126, 105, true));
    picture(ImgKuang(k), "video_frame");
    Place(vshow1(k), Pic1, viewPlace[k - 1][0], viewPlace[k - 1][1], 105, 57, true);
    Stretched(Place(ImgShow(k), Pic1, showLeft[k - 1], 112, 16, 14, true)).ToolTipText = "打开视频";
    picture(ImgShow(k), "open_video_icon");
  }

  Place(PicLocal(0), Pic1, 16, 632, 87, 18, true);
  picture(PicLocal(0), "toolbar_own");
  const double ownIconLeft[4] = {3.33, 24, 45.33, 64};
  for (long j = 0; j <= 3; ++j) {
    Place(ImCmd(j), PicLocal(0), ownIconLeft[j], 0, 16, 14, true);
    picture(ImCmd(j), "toolbar_own_icon_" + std::to_string(j));
  }
  cursor(ImCmd(0), true);
  const double barPlace[3][2] = {{136, 96}, {472, 88}, {808, 88}};
  const char* const tips[4] = {"屏蔽", "放大", "照相", "加为好友"};
  for (long k = 1; k <= 3; ++k) {
    Place(PicLocal(k), Pic1, barPlace[k - 1][0], barPlace[k - 1][1], 145, 17, true);
    picture(PicLocal(k), "toolbar_remote");
    for (long j = 0; j <= 3; ++j) {
      Control& icon = Place(ImCmd(4 * k + j), PicLocal(k), 8 + 32 * j, 0, 16, 14, true);
      icon.ToolTipText = tips[j];
      picture(icon, "toolbar_remote_icon_" + std::to_string(j));
    }
  }
  Place(Tiplbl, Pic1, 248, 560, 54, 14, false);
  Tiplbl.BackColor = kTipBack;
  Tiplbl.Alignment = 2;
  Tiplbl.Locked = true;

  Place(Pic2, Pic1, 108, 762, 804, 604, false);
  picture(Pic2, "table_800x600");

  PlaceFrameControls(*this);
}

}  // namespace varlemo
