/*
 * Four ways to end the program. Each one logs its reason and calls the platform's EndProgram with
 * code 1. Before that, some show a message box through ShowBoxWaiting, some bring the lobby window
 * back, and some do both. The std::terminate after each call means control cannot fall off the end
 * of a [[noreturn]] function.
 */
#include "core/lobby_exit.h"

#include <exception>

#include "core/event_waits.h"
#include "core/lobby.h"
#include "core/table_core.h"

namespace varlemo {

void RestoreLobbyAndEnd(TableCore& client, const std::string& reason) {
  client.platform.Log("ending: " + reason);
  RestoreLobbyWindow(client);
  client.platform.EndProgram(1);
  std::terminate();  // a backend's EndProgram never returns
}

void EndAfterMessageBox(TableCore& client, const std::string& text, bool restoreLobby) {
  client.platform.Log("ending after the message: " + text);
  // The box comes first, so the lobby is restored and the program ended only after ShowBoxWaiting
  // returns.
  ShowBoxWaiting(client, text, "", kMbOk);
  if (restoreLobby) RestoreLobbyWindow(client);
  client.platform.EndProgram(1);
  std::terminate();
}

void EndWithoutMessage(TableCore& client, const std::string& reason) {
  client.platform.Log("ending: " + reason);
  client.platform.EndProgram(1);
  std::terminate();
}

void EndOnUntrappedError(TableCore& client, const std::string& where, const std::string& message) {
  client.platform.Log("error in " + where + ": " + message);
  // Unlike EndAfterMessageBox, this box is titled with the main form's caption and uses the
  // critical style.
  ShowBoxWaiting(client, message, client.ui.MainForm.Caption, kMbCritical);
  client.platform.EndProgram(1);
  std::terminate();
}

}  // namespace varlemo
