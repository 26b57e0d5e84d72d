#pragma once

#include <functional>

#include "protocol/frame_layout.h"

namespace varlemo {

// What the server link hands to the layers above it. Each port is a typed call that
// WireClient (wiring/wire_client.cpp) fills once; a test overrides single ports. An unfilled
// port does nothing.
//
// To add a port: declare it here with a line saying what it hands upward and a default that
// does nothing, call it where the link needs it, and fill it in WireClient.
struct LinkPorts {
  // The main loop took a frame off the receive ring: the dispatcher decodes and applies it.
  std::function<void(const Frame& frame)> serverMessage = [](const Frame&) {};
};

// The table's own steps of the 50 ms main loop, which the link runs at their fixed places in
// each tick: the count before every step, the blink after the connect step, the countdowns
// after it, and the bubble last, after the link check.
struct TickPorts {
  // The tick begins: the table's tick counters count with the link's own.
  std::function<void()> count = [] {};
  // The last discard blinks and the chat button flashes.
  std::function<void()> blink = [] {};
  // The turn countdown steps once a second.
  std::function<void()> turnCountdown = [] {};
  // The countdown to the next hand steps once a second.
  std::function<void()> readyCountdown = [] {};
  // The claim or flower bubble goes after its time.
  std::function<void()> bubble = [] {};
};

}  // namespace varlemo
