#pragma once

#include <functional>

namespace varlemo {

// What the table core hands to the layers above it. Each port is a typed call that
// WireClient (wiring/wire_client.cpp) fills once; a test overrides single ports. An unfilled
// port does nothing.
//
// To add a port: declare it here with a line saying what it hands upward and a default that
// does nothing, call it where the table core needs it, and fill it in WireClient. The other
// layers keep their ports the same way (link/link_ports.h).
struct TablePorts {
  // The close box of the window frame was clicked: the command bar's quit button takes it.
  std::function<void()> closeRequest = [] {};
  // The drag bar of the window frame was pressed: the windows beside the table hide.
  std::function<void()> hideSideWindows = [] {};
  // The table was laid out afresh: the chat log hides.
  std::function<void()> hideChatLog = [] {};
};

}  // namespace varlemo
