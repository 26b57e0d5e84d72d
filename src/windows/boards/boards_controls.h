#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/control_set.h"
#include "platform/controls.h"
#include "windows/window_design.h"

namespace varlemo {

// The boards beside the table. Each has one column per relative position (0 own seat, 1 left,
// 2 opposite, 3 right) with an avatar and a name at the top, and two click areas over the
// minimise and close marks of its picture. They place their controls in pixels; the places
// below are their designs' twips.

// The lists of the boards: black rows on orange.
inline void BoardList(Control& list, const Font& font) {
  list.BackColor = 0x80C0FF;
  list.ForeColor = kColorBlack;
  list.font = font;
}

// A player's name at the top of a column: yellow, sized to the text.
inline void BoardName(Control& label, long pos) {
  label.Caption = "玩家" + std::to_string(pos);
  label.AutoSize = true;
  label.BackTransparent = true;
  label.ForeColor = 0x80FFFF;
  label.font = SongTi(10.5, true);
}

// The score board of one hand: per relative position k the result lines State(k) and the
// final-score lines State(k + 4).
struct ScoreBoard : Form {
  ScoreBoard() : Form("Score") {
    Caption = "战绩板";
    PixelWindow(*this, 9600, 7200);
    const double lines[4][2] = {{90, 2265}, {2430, 2325}, {4830, 2325}, {7275, 2235}};
    const double finals[4][2] = {{120, 2205}, {2460, 2265}, {4890, 2235}, {7290, 2205}};
    const double column[4] = {120, 2520, 4920, 7320};
    for (long k = 0; k <= 3; ++k) {
      Control& result = State(k);
      result.SetContainer(this);
      PlaceFromTwips(result, lines[k][0], 1260, lines[k][1], 4920);
      BoardList(result, SongTi(9, true));
      Control& final = State(k + 4);
      final.SetContainer(this);
      PlaceFromTwips(final, finals[k][0], 6330, finals[k][1], 750);
      BoardList(final, SongTi(9, true));
      final.BackColor = 0xC8E8F8;
      final.ForeColor = kColorRed;
      Tou(k).SetContainer(this);
      PlaceFromTwips(Tou(k), column[k], 480, 675, 615);
      Tou(k).Stretch = true;
      ID(k).SetContainer(this);
      PlaceFromTwips(ID(k), column[k] + 720, 600);
      BoardName(ID(k), k);
    }
    for (long i = 0; i <= 1; ++i) Image1(i).SetContainer(this);
    PlaceFromTwips(Image1(0), 8970, 120, 285, 345);
    PlaceFromTwips(Image1(1), 9270, 120, 345, 315);
  }
  ControlSet<0, 3> Tou{ControlKind::Image, "Tou"};        // the avatars
  ControlSet<0, 3> ID{ControlKind::Label, "ID"};          // the names
  ControlSet<0, 7> State{ControlKind::ListBox, "State"};  // results 0..3, finals 4..7
  ControlSet<0, 1> Image1{ControlKind::Image, "Image1"};  // minimise and close areas
};

// The history board: a row per settled hand with its number (Num) and each position's score
// (Grade), and each position's running total (sumScore).
struct HeroBoard : Form {
  HeroBoard() : Form("Hero") {
    Caption = "英雄榜";
    PixelWindow(*this, 9825, 6810);
    Num.SetContainer(this);
    PlaceFromTwips(Num, 120, 1110, 1815, 4740);
    BoardList(Num, SongTi(10.5, true));
    const double grade[4][2] = {{2010, 1845}, {3900, 1875}, {5910, 1905}, {7890, 1845}};
    const double total[4] = {2160, 4080, 6000, 8040};
    const double avatar[4] = {2040, 3960, 5880, 7920};
    for (long k = 0; k <= 3; ++k) {
      Control& scores = Grade(k);
      scores.SetContainer(this);
      PlaceFromTwips(scores, grade[k][0], 1110, grade[k][1], k == 1 ? 4725 : 4710);
      BoardList(scores, SongTi(10.5, true));
      Control& sum = sumScore(k);
      sum.SetContainer(this);
      PlaceFromTwips(sum, total[k], 6120, 1695, 375);
      TotalText(sum);
      Tou(k).SetContainer(this);
      PlaceFromTwips(Tou(k), avatar[k], 360, 615, 615);
      Tou(k).Stretch = true;
      ID(k).SetContainer(this);
      PlaceFromTwips(ID(k), avatar[k] + 600, 480);
      BoardName(ID(k), k);
    }
    Label2.SetContainer(this);
    PlaceFromTwips(Label2, 480, 6120, 1455, 375);
    TotalText(Label2);
    Label2.Caption = "输赢总分：";
    Label2.Alignment = 0;
    Label1.SetContainer(this);
    PlaceFromTwips(Label1, 240, 480);
    BoardName(Label1, 0);
    Label1.Caption = "点击查看明细";
    for (long i = 0; i <= 1; ++i) Image1(i).SetContainer(this);
    PlaceFromTwips(Image1(0), 9120, 120, 255, 255);
    PlaceFromTwips(Image1(1), 9420, 120, 315, 255);
  }
  ControlSet<0, 3> Tou{ControlKind::Image, "Tou"};            // the avatars
  ControlSet<0, 3> ID{ControlKind::Label, "ID"};              // the names
  Control Num{ControlKind::ListBox, "Num"};                   // the hand numbers
  ControlSet<0, 3> Grade{ControlKind::ListBox, "Grade"};      // the hands' scores
  ControlSet<0, 3> sumScore{ControlKind::Label, "sumScore"};  // the running totals
  Control Label2{ControlKind::Label, "Label2"};               // "输赢总分："
  Control Label1{ControlKind::Label, "Label1"};               // "点击查看明细"
  ControlSet<0, 1> Image1{ControlKind::Image, "Image1"};      // minimise and close areas

 private:
  // The totals row: red, centred.
  static void TotalText(Control& label) {
    label.Alignment = 2;
    label.BackTransparent = true;
    label.ForeColor = kColorRed;
    label.font = SongTi(12, true);
  }
};

// What the boards hand upward. WireClient fills it; unfilled, it does nothing.
struct BoardsPorts {
  // A history row was double-clicked: hand `hand` (from 1) of the hand history fills the
  // score board.
  std::function<void(int16_t hand)> openHand = [](int16_t) {};
};

struct Boards {
  ScoreBoard Score;  // the score board
  HeroBoard Hero;    // the history board
  BoardsPorts ports;
};

}  // namespace varlemo
