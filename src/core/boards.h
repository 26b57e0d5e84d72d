#pragma once

#include <string>

#include "platform/control_set.h"
#include "platform/controls.h"

namespace varlemo {

// The score board of the current hand, with the controls that leaving the table clears: one
// avatar and name per relative position and two result lists each (State(i), State(i + 4)).
struct ScoreBoard : Form {
  ScoreBoard() : Form("Score") {
    Caption = "战绩板";
    Width = 9600;
    Height = 7200;
    for (long i = 0; i <= 3; ++i) {
      Tou(i).SetContainer(this);
      ID(i).SetContainer(this);
      ID(i).Caption = "玩家" + std::to_string(i);
    }
    for (long i = 0; i <= 7; ++i) State(i).SetContainer(this);
  }
  ControlSet<0, 3> Tou{ControlKind::Image, "Tou"};
  ControlSet<0, 3> ID{ControlKind::Label, "ID"};
  ControlSet<0, 7> State{ControlKind::ListBox, "State"};
};

// The history board: per relative position an avatar, a name, a score list and a total, and
// the list of hand numbers.
struct HeroBoard : Form {
  HeroBoard() : Form("Hero") {
    Caption = "英雄榜";
    Num.SetContainer(this);
    for (long i = 0; i <= 3; ++i)
      for (Control* c : {&Tou(i), &ID(i), &Grade(i), &sumScore(i)}) c->SetContainer(this);
  }
  ControlSet<0, 3> Tou{ControlKind::Image, "Tou"};
  ControlSet<0, 3> ID{ControlKind::Label, "ID"};
  Control Num{ControlKind::ListBox, "Num"};
  ControlSet<0, 3> Grade{ControlKind::ListBox, "Grade"};
  ControlSet<0, 3> sumScore{ControlKind::Label, "sumScore"};
};

struct Boards {
  ScoreBoard Score;
  HeroBoard Hero;
};

}  // namespace varlemo
