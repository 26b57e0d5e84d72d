#pragma once

#include <string>
#include <vector>

#include "link/client.h"
#include "platform/headless/memory_lobby_link.h"

namespace varlemo::testing {

// Takes over the ports through which the link and the turn countdown reach the layers above
// them (the tick ports stay as wired), recording each call in order under the name of the
// procedure WireClient connects the port to ("DispatchServerCommand 17", "AutoPassAndDiscard",
// "ShowSpeakBox 1 ...") and keeping every dispatched message. Server messages still reach the
// real dispatcher after they are recorded; the other ports stop at the recorder.
struct PortRecorder {
  std::vector<std::string> calls;
  std::vector<MsgInfo> dispatched;

  // Also opens a lobby window in the headless window link when the client has no lobby
  // caption yet.
  void Install(Client& client);
  // The lobby window the recorder opened: what reached it, its lookups, whether minimised.
  headless::ForeignWindow& Lobby();
  // The messages posted to it, in order.
  std::vector<int32_t> LobbyMessages();
  // Closes it: later lookups find no lobby.
  void CloseLobby();
  size_t Count(const std::string& call) const;
  // The calls whose text starts with the prefix, in order.
  std::vector<std::string> Matching(const std::string& prefix) const;

  static constexpr const char* kLobbyCaption = "Lobby of the tests";

 private:
  headless::MemoryLobbyLink* link_ = nullptr;
};

}  // namespace varlemo::testing
