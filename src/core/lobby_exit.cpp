#include "core/lobby_exit.h"

#include <exception>

#include "core/client.h"
#include "link/lobby_window.h"

namespace varlemo {

void RestoreLobbyAndEnd(Client& client, const std::string& reason) {
  client.platform.Log("ending: " + reason);
  RestoreLobbyWindow(client);
  client.platform.EndProgram(1);
  std::terminate();  // a backend's EndProgram never returns
}

void EndWithoutMessage(Client& client, const std::string& reason) {
  client.platform.Log("ending: " + reason);
  client.platform.EndProgram(1);
  std::terminate();
}

void EndOnUntrappedError(Client& client, const std::string& where, const std::string& message) {
  client.platform.Log("error in " + where + ": " + message);
  client.platform.ShowMessageBox(message, client.ui.MainForm.Caption, kMbCritical);
  client.platform.EndProgram(1);
  std::terminate();
}

}  // namespace varlemo
