#include "windows/speech_bubbles/speech_bubbles.h"

#include <array>
#include <memory>
#include <optional>

#include "core/ignore_errors.h"
#include "core/lobby_exit.h"
#include "core/picture_store.h"
#include "core/table_core.h"
#include "core/table_scale.h"
#include "core/window_alpha.h"
#include "windows/speech_bubbles/key_color_shape.h"
#include "windows/speech_bubbles/speech_bubble_controls.h"

namespace varlemo {
namespace {

constexpr char kCaption[] = "speakbox";
// The fade asks for the shortest timer; 15 ms is how fast such a timer ticks, so a bubble
// of 329 ticks lasts about five seconds.
constexpr int kFadeTickMs = 15;

// The bubble pictures of the window design, by seat, and their sizes in twips.
struct BubblePicture {
  const char* name;
  double width, height;
};
constexpr std::array<BubblePicture, 4> kBubblePictures = {{
    {"speech_box_own", 2610, 1380},
    {"speech_box_left", 2970, 1380},
    {"speech_box_opposite", 3120, 1560},
    {"speech_box_right", 3120, 1560},
}};

// Where a new bubble is parked and where its phrase stands inside it, by seat: the parked
// window's Left (seats 2 and 3) or Top (seats 0 and 1) from the table window's, and the
// label's place, in design twips.
struct ParkPlace {
  double fromTable;
  double labelLeft, labelTop;
};
constexpr std::array<ParkPlace, 4> kParkPlaces = {{
    {8550, 260, 180},
    {3000, 570, 350},
    {6150, 450, 620},
    {11400, 270, 470},
}};

// Where the bubble shows beside its seat, from the table window's Left and Top.
constexpr std::array<std::array<double, 2>, 4> kShowPlaces = {{
    {1500, 8550},
    {1050, 3000},
    {6150, 1050},
    {11400, 3000},
}};

std::string SeatTag(int16_t seat) {
  return "speak" + std::to_string(seat);
}

std::vector<SpeakBoxWindow*> SpeakBoxes(TableCore& core) {
  std::vector<SpeakBoxWindow*> boxes;
  for (Form* window : core.openWindows.WithCaption(kCaption))
    if (auto* box = dynamic_cast<SpeakBoxWindow*>(window)) boxes.push_back(box);
  return boxes;
}

// The bubble window as the design holds it: the four pictures and the fade timer.
std::unique_ptr<SpeakBoxWindow> NewSpeakBox(TableCore& core) {
  auto frm = std::make_unique<SpeakBoxWindow>();
  for (long k = 0; k <= 3; ++k) {
    Control& picture = frm->imgSpeakBox(k);
    const BubblePicture& design = kBubblePictures[static_cast<size_t>(k)];
    picture.Width = design.width;
    picture.Height = design.height;
    LoadDesignPicture(core.pictures, picture, design.name);
  }
  frm->tmrFadeIn = core.Loop().CreateTimer();
  frm->tmrFadeIn->SetInterval(kFadeTickMs);
  SpeakBoxWindow* window = frm.get();
  TableCore* c = &core;
  frm->tmrFadeIn->onTimer = [c, window] {
    RunUntrapped(*c, "frmSpeakBox.tmrFadeIn", [&] { tmrFadeIn_Timer(*c, *window); });
  };
  return frm;
}

}  // namespace

bool ShapeSpeakBox(TableCore& core, SpeakBoxWindow& frm, int16_t seat, int32_t& keyColor) {
  Platform& platform = core.platform;
  if (core.openWindows.FindByTag(SeatTag(seat))) return false;
  frm.Tag = SeatTag(seat);

  std::optional<PixelImage> pixels;
  IgnoreErrors(platform, "ShapeSpeakBox picture", [&] {
    const Control& picture = frm.imgSpeakBox(seat);
    frm.picSplash.picture = Picture(picture.picture);
    frm.picSplash.Width = picture.Width;
    frm.picSplash.Height = picture.Height;
    const Picture shown = frm.picSplash.picture;
    if (shown.data) pixels = platform.DecodePicture(*shown.data);
    // The picture box takes the picture's own size.
    if (pixels) {
      frm.picSplash.Width = pixels->width * kTwipsPerPixel;
      frm.picSplash.Height = pixels->height * kTwipsPerPixel;
    }
    frm.picture = shown;
  });
  frm.Visible = false;
  frm.Width = frm.picSplash.Width;
  frm.Height = frm.picSplash.Height;

  IgnoreErrors(platform, "ShapeSpeakBox shape", [&] {
    // The last row and column of the picture.
    const int lastRow = RoundHalfEven16(frm.Height / kTwipsPerPixel) - 1;
    const int lastColumn = RoundHalfEven16(frm.Width / kTwipsPerPixel) - 1;
    // Without the picture's pixels the window keeps its whole rectangle.
    if (!pixels) return;
    if (keyColor <= 0) keyColor = static_cast<int32_t>(DrawnColor(*pixels, 0, 0, frm.BackColor));
    frm.shape = ShapeWithoutKeyColor(*pixels, frm.BackColor, static_cast<uint32_t>(keyColor),
                                     lastColumn, lastRow);
  });
  frm.picSplash.picture = Picture{};
  return true;
}

void CreateSpeakBox(TableCore& core, int16_t seat) {
  std::unique_ptr<SpeakBoxWindow> made = NewSpeakBox(core);
  int32_t keyColor = 0;
  if (!ShapeSpeakBox(core, *made, seat, keyColor)) return;
  auto& frm = static_cast<SpeakBoxWindow&>(core.openWindows.Add(std::move(made)));
  frm.Load();

  Platform& platform = core.platform;
  const TableState& s = core.state;
  const Form& table = core.ui.MainForm;
  IgnoreErrors(platform, "CreateSpeakBox phrase", [&] { frm.labPhrase.Caption = "  "; });
  IgnoreErrors(platform, "CreateSpeakBox place", [&] {
    if (seat < 0 || seat > 3) return;
    const ParkPlace& park = kParkPlaces[static_cast<size_t>(seat)];
    if (seat <= 1) {
      frm.Left = -frm.Width;
      frm.Top = table.Top + ScaledY(s, park.fromTable);
    } else {
      frm.Left = table.Left + ScaledX(s, park.fromTable);
      frm.Top = -frm.Height;
    }
    frm.labPhrase.Left = ScaledX(s, park.labelLeft);
    frm.labPhrase.Top = ScaledY(s, park.labelTop);
  });
  SetTopMost(frm, -1);
  frm.Visible = true;
}

SpeakBoxWindow* FindSpeakBox(TableCore& core, int16_t seat) {
  return dynamic_cast<SpeakBoxWindow*>(core.openWindows.FindByTag(SeatTag(seat)));
}

void showMe(TableCore& core, SpeakBoxWindow& frm, int16_t seat, const std::string& phrase,
            int16_t perc, int16_t fadeIn, int16_t fadeOut, int16_t showTime) {
  const TableState& s = core.state;
  const Form& table = core.ui.MainForm;
  if (seat >= 0 && seat <= 3) {
    const auto& place = kShowPlaces[static_cast<size_t>(seat)];
    frm.Move(table.Left + ScaledX(s, place[0]), table.Top + ScaledY(s, place[1]));
  }
  frm.seat = seat;
  frm.perc = perc;
  frm.fadeIn = fadeIn;
  frm.fadeOut = fadeOut;
  frm.showTime = showTime;
  frm.labPhrase.Caption = phrase;
  frm.tmrFadeIn->SetEnabled(true);
  frm.fadeLevel = 0;
}

void tmrFadeIn_Timer(TableCore& /*core*/, SpeakBoxWindow& frm) {
  frm.fadeLevel = ToInt16(static_cast<long>(frm.fadeLevel) + frm.fadeIn);
  if (frm.fadeLevel < frm.perc) SetWindowAlpha(frm, frm.fadeLevel);
  if (frm.fadeLevel <= ToInt16(static_cast<long>(frm.perc) + frm.showTime)) return;
  frm.perc = ToInt16(static_cast<long>(frm.perc) - frm.fadeOut);
  // A fall below 0 is refused: the window keeps its last alpha.
  SetWindowAlpha(frm, frm.perc);
  if (frm.perc > 1) return;
  frm.tmrFadeIn->SetEnabled(false);
  frm.labPhrase.Caption = "";
  if (frm.seat == 0 || frm.seat == 1)
    frm.Left = -2 * frm.Width;
  else if (frm.seat == 2 || frm.seat == 3)
    frm.Top = -2 * frm.Height;
}

void ShowSpeakBox(TableCore& core, int16_t seat, const std::string& phrase, int16_t perc,
                  int16_t fadeIn, int16_t fadeOut, int32_t showTime) {
  SpeakBoxWindow* frm = FindSpeakBox(core, seat);
  if (!frm) return;
  frm->Visible = true;
  showMe(core, *frm, seat, phrase, perc, fadeIn, fadeOut, ToInt16(showTime));
}

void CloseSpeakBoxes(TableCore& core) {
  for (Form* window : core.openWindows.WithCaption(kCaption)) core.openWindows.Remove(*window);
}

void HideSpeakBoxes(TableCore& core) {
  for (SpeakBoxWindow* frm : SpeakBoxes(core)) frm->Visible = false;
}

void SettleSpeakBoxes(TableCore& core) {
  for (SpeakBoxWindow* frm : SpeakBoxes(core)) {
    frm->tmrFadeIn->SetEnabled(false);
    SetWindowAlpha(*frm, 0);
    frm->Visible = false;
    SetTopMost(*frm, -1);
  }
}

}  // namespace varlemo
