#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "window/child_process.h"

namespace varlemo::bench {

// A private folder for the window link's sockets, removed with the object.
class RuntimeFolder {
 public:
  RuntimeFolder();
  ~RuntimeFolder();
  const std::string& Path() const { return path_; }
  std::string Variable() const { return "XDG_RUNTIME_DIR=" + path_; }

 private:
  std::string path_;
};

// The real program as a player has it: the stand-in server running the demo's scenario (the
// login, four players, a chat line, then the connection kept), the stand-in lobby starting
// the program with a full command line and bringing its window up after the login.
class TableRun {
 public:
  // program: the table program to run (the one built beside the benchmark by default);
  // serverArgs: the stand-in server's arguments after its port (the seated table's scenario
  // by default); extraEnv: NAME=VALUE pairs for the lobby and the program.
  TableRun(const RuntimeFolder& runtime, std::string program,
           std::vector<std::string> serverArgs = {SEATED_TABLE_SCENARIO},
           std::vector<std::string> extraEnv = {});
  ~TableRun();

  // Starts the server, the lobby and the program; false (and why) when they do not come up
  // or the program does not log in within the time.
  bool LoggedIn(double seconds, std::string* why);
  pid_t ProgramPid() const { return program_; }
  // Waits until the stand-in server prints a line holding the text; when it was read, in
  // monotonic seconds, or none.
  std::optional<double> WaitForServerLine(const std::string& text, double seconds);
  // Lets the time pass while reading what the server, the lobby and the program print: a
  // pipe left full would hold them up.
  void Pass(double seconds);
  // Ends the program the way the lobby's interrupt does, and the server with it.
  void Stop();

 private:
  const RuntimeFolder& runtime_;
  std::string programPath_;
  std::vector<std::string> serverArgs_;
  std::vector<std::string> extraEnv_;
  std::unique_ptr<ChildProcess> server_;
  std::unique_ptr<ChildProcess> lobby_;
  pid_t program_ = -1;
};

// The lobby's command line for a program that logs in as player1 at a server on loopback.
std::string LobbyCommandLine(int serverPort);

}  // namespace varlemo::bench
