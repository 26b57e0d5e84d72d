#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace varlemo {

class Client;
struct MsgInfo;

// Where the link engine reaches procedures that other subsystems build. Each procedure keeps
// its own name and file (DispatchServerCommand in dispatch/, AutoPassAndDiscard in input/, ...)
// and forwards here until its subsystem lands; tests set these to record the calls. An empty
// hook does nothing (a lookup then finds nothing, a filter changes nothing).
struct NeighbourHooks {
  // Server command dispatcher.
  std::function<void(Client&, MsgInfo&)> dispatchServerCommand;

  // Player input and auto-play.
  std::function<void(Client&)> autoPassAndDiscard;
  std::function<void(Client&, int keyCode, int shift)> pic1KeyDown;

  // Speech bubbles and the chat filter.
  std::function<void(Client&, int16_t seat)> createSpeakBox;
  std::function<void(Client&, int16_t seat, const std::string& phrase, int16_t perc, int16_t fadeIn,
                     int16_t fadeOut, int32_t showTime)>
      showSpeakBox;
  // Closes every open speech-bubble window.
  std::function<void(Client&)> closeSpeakBoxes;
  std::function<std::string(Client&, const std::string& text)> filterChat;
};

}  // namespace varlemo
