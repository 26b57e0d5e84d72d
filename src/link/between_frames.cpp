#include "link/between_frames.h"

#include <utility>
#include <vector>

#include "link/client.h"

namespace varlemo {

ServerHandlerRunning::ServerHandlerRunning(Client& client) : client_(client) {
  ++client_.link.HandlerDepth;
}

ServerHandlerRunning::~ServerHandlerRunning() {
  LinkState& link = client_.link;
  if (--link.HandlerDepth > 0 || link.HeldLeaves.empty()) return;
  std::vector<std::function<void()>> held = std::move(link.HeldLeaves);
  link.HeldLeaves.clear();
  // From the loop, after the main loop's tick has ended: a leave stops that tick's timer,
  // which the tick would otherwise switch on again as it ends.
  client_.Loop().Post([held = std::move(held)] {
    for (const auto& leave : held) leave();
  });
}

void RunBetweenFrames(Client& client, std::function<void()> leave) {
  if (client.link.HandlerDepth > 0) {
    client.link.HeldLeaves.push_back(std::move(leave));
    return;
  }
  leave();
}

}  // namespace varlemo
