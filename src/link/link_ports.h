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
  // The turn countdown ran out while the own seat holds tiles: the automatic play answers.
  std::function<void()> turnTimedOut = [] {};
  // Too many turns ran out in a row: the boss key (F1) is pressed on the table.
  std::function<void()> bossKey = [] {};
  // An incoming chat line with the banned words taken out.
  std::function<std::string(const std::string& line)> filterChat = [](const std::string& line) {
    return line;
  };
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
