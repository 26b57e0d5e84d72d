/*
 * Parses the arguments, shows usage with status 0 for help, shows the error and usage with status
 * 2 for wrong options or a failed start, and otherwise returns Run's status.
 */
#include <iostream>
#include <string>
#include <vector>

#include "lobby_options.h"
#include "stub_lobby.h"

// An empty error next to no options means help was asked for.
int main(int argc, char** argv) {
  using namespace varlemo::stub;
  std::string error;
  auto options = ParseLobbyOptions(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!options) {
    if (error.empty()) {
      std::cout << LobbyUsage();
      return 0;
    }
    std::cerr << "stub-lobby: " << error << "\n" << LobbyUsage();
    return 2;
  }
  StubLobby lobby(*options);
  if (!lobby.Start()) return 2;
  return lobby.Run();
}
