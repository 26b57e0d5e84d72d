#include "core/lobby.h"

#include "core/event_waits.h"
#include "core/table_core.h"

namespace varlemo {
namespace {

// Lobby windows are addressed by caption; any non-zero value marks a successful lookup.
constexpr int32_t kFoundWindow = 1;

void SendLobbyCommand(TableCore& client, int32_t command) {
  LobbyLink& link = client.platform.Lobby();
  const std::string& caption = client.state.login.LobbyCaption;
  if (!link.FindWindow(caption)) {
    client.platform.Log("the lobby window is gone; ending");
    client.platform.EndProgram(1);
  }
  // Waiting for the answer, the link serves the messages sent to this program's windows.
  WaitingWithEvents waiting(client);
  if (!link.SendMessage(caption, {WM_SYSCOMMAND, command, 0}))
    client.platform.Log("the lobby window did not answer a window command");
}

}  // namespace

int32_t FindLobbyWindow(TableCore& client) {
  return client.platform.Lobby().FindWindow(client.state.login.LobbyCaption) ? kFoundWindow : 0;
}

void RestoreLobbyWindow(TableCore& client) {
  SendLobbyCommand(client, SC_RESTORE);
}

void MinimizeLobbyWindow(TableCore& client) {
  SendLobbyCommand(client, SC_MINIMIZE);
}

void PostLobbyMessage(TableCore& client, int32_t msg) {
  LobbyLink& link = client.platform.Lobby();
  const std::string& caption = client.state.login.LobbyCaption;
  if (!link.FindWindow(caption)) return;
  link.PostMessage(caption, {msg, 0, 0});
}

}  // namespace varlemo
