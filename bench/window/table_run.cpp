/*
 * Runs the table program the way a player gets it, as children of the benchmark: a server, then a
 * lobby that starts the program, each owned through a ChildProcess. LoggedIn must come first. It
 * starts the server, takes its port from the server's output, starts the lobby with that port and
 * the runtime folder's variable, and reads the program's pid from the lobby. WaitForServerLine and
 * Pass keep reading both pipes while time goes by. Stop, which the destructor also runs, ends the
 * lobby before the server. A RuntimeFolder must outlive every TableRun made with it, since the run
 * keeps only a reference.
 */
#include "window/table_run.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace varlemo::bench {
namespace {

// Used by Pass when no child runs, so that each slice still takes its time instead of the loop
// spinning.
void ReadNothingFor(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

}  // namespace

RuntimeFolder::RuntimeFolder() {
  char pattern[] = "/tmp/varlemo-bench-XXXXXX";
  // mkdtemp fills in the X's in place and creates the folder. On failure path_ stays empty:
  // Variable then gives an empty XDG_RUNTIME_DIR, and the destructor removes nothing.
  if (mkdtemp(pattern)) path_ = pattern;
}

RuntimeFolder::~RuntimeFolder() {
  std::error_code error;
  // The error-code overload keeps a failed removal from throwing out of the destructor.
  if (!path_.empty()) std::filesystem::remove_all(path_, error);
}

TableRun::TableRun(const RuntimeFolder& runtime, std::string program,
                   std::vector<std::string> serverArgs, std::vector<std::string> extraEnv)
    : runtime_(runtime),
      programPath_(std::move(program)),
      serverArgs_(std::move(serverArgs)),
      extraEnv_(std::move(extraEnv)) {}

TableRun::~TableRun() {
  Stop();
}

bool TableRun::LoggedIn(double seconds, std::string* why) {
  // Port 0 lets the server take any free port and print it in its listening line.
  std::vector<std::string> serverArgv = {STUB_SERVER_PATH, "--port", "0"};
  serverArgv.insert(serverArgv.end(), serverArgs_.begin(), serverArgs_.end());
  server_ = std::make_unique<ChildProcess>(serverArgv, std::vector<std::string>{});
  const auto listening = server_->WaitForLine("listening on ", 10);
  if (!listening) {
    *why = "the stand-in server did not start: " + server_->Output();
    return false;
  }
  // The port is the text after the last space, e.g. a line ending in " 40123" gives "40123".
  const std::string port = listening->substr(listening->rfind(' ') + 1);
  std::vector<std::string> env = {runtime_.Variable()};
  env.insert(env.end(), extraEnv_.begin(), extraEnv_.end());
  lobby_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{STUB_LOBBY_PATH, "--client", programPath_, "--server-port", port,
                               "--scenario", DEMO_LOBBY_SCENARIO},
      env);
  const auto started = lobby_->WaitForLine("started ", 10);
  if (!started) {
    *why = "the stand-in lobby did not start the program: " + lobby_->Output();
    return false;
  }
  // Eight is the length of "started "; atol stops at the first non-digit, so "started 4242" gives
  // 4242, and a line without digits gives 0.
  program_ = static_cast<pid_t>(std::atol(started->substr(started->find("started ") + 8).c_str()));
  // The lobby hears the program go online once it has logged in; the program brings its
  // window up itself once the other players are at the table.
  if (!lobby_->WaitForLine("expected 771 arrived", seconds)) {
    *why = "the program did not log in: " + lobby_->Output();
    return false;
  }
  return true;
}

std::optional<double> TableRun::WaitForServerLine(const std::string& text, double seconds) {
  const double until = Now() + seconds;
  // A run whose server was never started or has been stopped gives nothing at once.
  while (server_ && Now() < until) {
    if (server_->WaitForLine(text, 0.05)) return Now();
    // The lobby is read briefly on each round, so that its full pipe cannot hold it up while the
    // server is watched.
    if (lobby_) lobby_->ReadFor(0.005);
  }
  return std::nullopt;
}

void TableRun::Pass(double seconds) {
  const double until = Now() + seconds;
  // Each round works out the time left from the fixed end, so overrunning reads do not add up. For
  // example, 0.12 s gives slices of 0.05, 0.05 and 0.02, each split between the server and the
  // lobby.
  for (double left = seconds; left > 0; left = until - Now()) {
    const double slice = std::min(left, 0.05);
    if (server_) server_->ReadFor(slice / 2);
    if (lobby_) lobby_->ReadFor(slice / 2);
    if (!server_ && !lobby_) ReadNothingFor(slice);
  }
}

void TableRun::Stop() {
  // The lobby is interrupted first, while the server is still there.
  if (lobby_) lobby_->Stop(SIGINT, 20);
  if (server_) server_->Stop(SIGTERM, 5);
  lobby_.reset();
  server_.reset();
}

// Thirteen fields, each followed by "$". The line ends in "$", so SplitCommandLine reads it in
// playing mode. The port is field 3, and "1" in field 10 makes CaptionMode -1.
std::string LobbyCommandLine(int serverPort) {
  const std::string fields[] = {
      "player1", "secret", "127.0.0.1", std::to_string(serverPort), "一号桌",     "0", "", "0",
      "",        "",       "1",         "Varlemo游戏大厅",          "Varlemo麻将"};
  std::string line;
  for (const std::string& field : fields) line += field + "$";
  return line;
}

}  // namespace varlemo::bench
