#pragma once

#include <functional>

namespace varlemo {

class Client;

// Marks a server frame's handler as running while it lives. A handler may wait with events
// running (the start-of-hand animations); a leave that arrives meanwhile is held and runs
// once the handler is done, from the event loop, as it would between two frames.
class ServerHandlerRunning {
 public:
  explicit ServerHandlerRunning(Client& client);
  ~ServerHandlerRunning();
  ServerHandlerRunning(const ServerHandlerRunning&) = delete;
  ServerHandlerRunning& operator=(const ServerHandlerRunning&) = delete;

 private:
  Client& client_;
};

// Runs `leave` now between frames, or holds it until the running handler is done. Held
// leaves run in the order they came.
void RunBetweenFrames(Client& client, std::function<void()> leave);

}  // namespace varlemo
