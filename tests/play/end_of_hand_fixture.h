#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/gbk.h"
#include "posix/temp_folder.h"
#include "support/test_client.h"

namespace varlemo::testing {

using Lines = std::vector<std::string>;

// The seat bits of the own, left, opposite and right players as the fixture's own seat bit 1
// sees them.
constexpr uint8_t kSeatBit[4] = {1, 8, 4, 2};

// A client seated at seat bit 1 (so seat bits 8, 4, 2 sit left, opposite and right), its
// program folder a scratch one for the hand history, the table window restored at a known
// place.
struct EndOfHandFixture {
  EndOfHandFixture() {
    t.platform.programFolder = scratch.path;
    TableState& s = t.state();
    s.custom[0].seat = 1;
    s.hand.juNum = 1;
    s.login.LoginOK = -1;
    TableControls& ui = t->ui;
    ui.Pic1.Width = 1024 * 15;
    ui.Pic1.Height = 768 * 15;
    ui.MainForm.Left = 300;
    ui.MainForm.Top = 150;
    ui.MainForm.windowState = WindowState::Normal;
  }
  Client& client() { return *t; }
  TableState& state() { return t.state(); }
  const Lines& List(long k) { return t->windows.boards.Score.State(k).items; }
  // The final tally of one player.
  incoming::HandResult& TallyOf(long pos) { return state().results.Tallies[pos]; }
  // The hand history file as text.
  std::string History() const {
    std::ifstream in(scratch.path + "/info.qz", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return GbkToUtf8(bytes.str());
  }

  posix::TempFolder scratch;
  TestClient t;
};

}  // namespace varlemo::testing
