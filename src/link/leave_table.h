#pragma once

#include "core/table_state.h"

namespace varlemo {

class Client;

// Marks the client as leaving the table (LeaveRunning) while it lives, and puts the mark back
// as it was found.
class LeaveUnderWay {
 public:
  explicit LeaveUnderWay(TableState& state)
      : running_(state.login.LeaveRunning), before_(running_) {
    running_ = true;
  }
  ~LeaveUnderWay() { running_ = before_; }
  LeaveUnderWay(const LeaveUnderWay&) = delete;
  LeaveUnderWay& operator=(const LeaveUnderWay&) = delete;

 private:
  bool& running_;
  bool before_;
};

// Tells the server the player is going (the leave packet, when connected and logged in on
// this connection), drops the remote seats' video, stops the link's timers and waits a moment
// with events running; what the lobby sends meanwhile runs after the leave.
void SendLeaveTable(Client& client);
// Takes the client back to the state of a fresh start after leaving a table: disconnected,
// flags, players, boards, chat log and rings cleared, the hand history deleted, the table
// window minimised. Nothing happens then until the lobby's join message.
void ResetSession(Client& client);
// Deletes the hand history of this stay at the table (info.qz in the program's folder).
void DeleteHandHistory(Client& client);

}  // namespace varlemo
