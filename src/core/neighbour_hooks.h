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
  std::function<void(Client&, int index)> anNiuClick;

  // Speech bubbles and the chat filter.
  std::function<void(Client&, int16_t seat)> createSpeakBox;
  std::function<void(Client&, int16_t seat, const std::string& phrase, int16_t perc, int16_t fadeIn,
                     int16_t fadeOut, int32_t showTime)>
      showSpeakBox;
  // Closes every open speech-bubble window.
  std::function<void(Client&)> closeSpeakBoxes;
  std::function<std::string(Client&, const std::string& text)> filterChat;
  // What the table window's resize does to the bubble and video windows: hide every open
  // bubble; stop each bubble's fade, make it fully transparent, hide it and put it topmost;
  // unload each video window (frm_Local, frm_Remote1..3) that is visible.
  std::function<void(Client&)> hideSpeakBoxes;
  std::function<void(Client&)> settleSpeakBoxes;
  std::function<void(Client&)> unloadVisibleVideoWindows;
};

}  // namespace varlemo
