#pragma once

#include <string>
#include <vector>

#include "core/client.h"

namespace varlemo::testing {

// Stands in for the procedures of the subsystems that the link engine calls, recording each
// call in order ("ResetTable", "PostLobbyMessage 22", ...) and every dispatched message.
struct NeighbourRecorder {
  std::vector<std::string> calls;
  std::vector<MsgInfo> dispatched;
  std::vector<int32_t> lobbyMessages;
  bool lobbyWindowExists = true;

  void Install(Client& client);
  size_t Count(const std::string& call) const;
  // The calls whose text starts with the prefix, in order.
  std::vector<std::string> Matching(const std::string& prefix) const;
};

}  // namespace varlemo::testing
