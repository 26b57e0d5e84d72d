#pragma once

#include <string>

#include "frame_socket.h"
#include "hand_mode/hand_table.h"

namespace stub::hand {

struct RunnerOptions {
  double acceptSeconds = 120;  // for the client to connect
  double slackSeconds = 10;    // added to every answer time, for a busy machine
  std::string recordPath;      // every frame sent, one hex line each
};

// Plays the table with the one client that connects: sends the table's frames with their
// pauses, hands every frame of the client to the table and gives the client the time the
// table allows for each answer, counted from when the client should have applied every
// frame sent. Prints each frame both ways and what happens. The exit status: 0 when the
// hands were played and the client went (without a number of hands: whenever it went), 1
// when the client sent a frame it could not have sent, stopped answering or went early.
int RunHands(FrameSocket& socket, HandTable& table, const RunnerOptions& options);

}  // namespace stub::hand
