#pragma once

#include <sys/types.h>

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "lobby_options.h"
#include "lobby_script.h"
#include "platform/posix/poll_loop.h"
#include "platform/posix/socket_lobby_link.h"

namespace varlemo::stub {

// The stand-in lobby: a window on the window link, the client process it started, and the
// commands it runs. Everything it sees goes to standard output, one event a line.
class StubLobby {
 public:
  explicit StubLobby(LobbyOptions options);
  ~StubLobby();

  // Listens, reads the scenario and starts the client; false (after logging why) on failure.
  bool Start();
  // Runs the commands and serves the link until done; the exit status.
  int Run();

 private:
  void Log(const std::string& line);
  int32_t HandleMessage(const WindowMessage& m, MessageDelivery d);
  void ReadInput();
  void ReapClient();
  void StopClient();
  bool Execute(const LobbyCommand& c);
  // Serves the link until done() holds or the time is up.
  bool ServeUntil(const std::function<bool()>& done, double seconds);
  std::string Describe(const WindowMessage& m) const;

  LobbyOptions options_;
  std::string caption_;
  std::string tableWindow_;
  posix::PollLoop loop_;
  std::unique_ptr<posix::SocketLobbyLink> link_;
  std::unique_ptr<WindowEndpoint> endpoint_;
  std::unique_ptr<Timer> reaper_;
  int signalFd_ = -1;
  bool stopRequested_ = false;

  std::deque<LobbyCommand> commands_;
  bool fromStdin_ = false;
  bool inputEnded_ = false;
  std::string partialInput_;

  // Answers the table's message from inside the lobby's procedure, as `on` asked.
  void React(const LobbyCommand& reaction, const WindowMessage& received);
  void Hold(int count);

  std::vector<int32_t> unexpected_;  // messages from the table not yet matched by expect
  std::map<int32_t, LobbyCommand> reactions_;
  std::vector<int> held_;  // connections to the table window that say nothing
  pid_t client_ = -1;
};

}  // namespace varlemo::stub
