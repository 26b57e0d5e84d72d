#pragma once

#include <functional>

namespace varlemo {

// What the table core and the table's own steps (play/) hand to the layers above them. Each port is
// a typed call that WireClient (wiring/wire_client.cpp) fills once; a test overrides single ports.
// An unfilled port does nothing.
//
// To add a port: declare it here with a line saying what it hands upward and a default that
// does nothing, call it where the table core needs it, and fill it in WireClient. The other
// layers keep their ports the same way (link/link_ports.h).
struct TablePorts {
  // The close box of the window frame was clicked: the command bar's quit button takes it.
  std::function<void()> closeRequest = [] {};
  // The turn countdown ran out while the own seat holds tiles: the automatic play answers.
  std::function<void()> turnTimedOut = [] {};
  // Too many turns ran out in a row: the boss key (F1) is pressed on the table.
  std::function<void()> bossKey = [] {};
  // The drag bar of the window frame was pressed: the windows beside the table hide.
  std::function<void()> hideSideWindows = [] {};
  // The table was laid out afresh: the chat log hides.
  std::function<void()> hideChatLog = [] {};
  // The table was laid out afresh: the claim buttons and option thumbnails hide.
  std::function<void()> hideClaimButtons = [] {};
  // The seats were cleared: the claim buttons hide, disabled.
  std::function<void()> withdrawClaimButtons = [] {};
  // The table's panels are placed at the table's scale: so are the claim buttons.
  std::function<void()> layOutClaimButtons = [] {};
};

}  // namespace varlemo
