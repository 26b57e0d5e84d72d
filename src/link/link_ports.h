#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "protocol/frame_layout.h"

namespace varlemo {

// What the server link hands to the layers above it. Each port is a typed call that
// WireClient (wiring/wire_client.cpp) fills once; a test overrides single ports. An unfilled
// port does nothing (the chat filter then leaves the line as it is).
//
// To add a port: declare it here with a line saying what it hands upward and a default that
// does nothing, call it where the link needs it, and fill it in WireClient.
struct LinkPorts {
  // The main loop took a frame off the receive ring: the dispatcher decodes and applies it.
  std::function<void(const Frame& frame)> serverMessage = [](const Frame&) {};
  // An incoming chat line with the banned words taken out.
  std::function<std::string(const std::string& line)> filterChat = [](const std::string& line) {
    return line;
  };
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

// The speech-bubble windows beside the seats (a seat is a RelPos), which the incoming chat
// shows, leaving the table closes and the table window's resize hides and settles.
struct SpeechBubblePorts {
  // Creates the seat's bubble window unless it exists.
  std::function<void(int16_t seat)> create = [](int16_t) {};
  // Shows the phrase in the seat's bubble with the given fade values.
  std::function<void(int16_t seat, const std::string& phrase, int16_t perc, int16_t fadeIn,
                     int16_t fadeOut, int32_t showTime)>
      show = [](int16_t, const std::string&, int16_t, int16_t, int16_t, int32_t) {};
  // Closes every bubble window.
  std::function<void()> closeAll = [] {};
  // Hides every open bubble window (the table window was minimised).
  std::function<void()> hideAll = [] {};
  // Stops each open bubble's fade, makes it fully transparent, hides it and puts it topmost
  // (the table window came back after a hand had started).
  std::function<void()> settleAll = [] {};
};

}  // namespace varlemo
