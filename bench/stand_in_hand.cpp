#include "stand_in_hand.h"

#include <stdexcept>

#include "hand_mode/hand_table.h"
#include "idle_client.h"
#include "protocol/commands.h"

namespace varlemo {

std::vector<Frame> RecordStandInHand(const std::string& account, uint64_t seed, int seat) {
  stub::hand::TableOptions options;
  options.seed = seed;
  options.clientSeat = seat;
  options.hands = 1;
  stub::hand::HandTable table(options);
  stub::hand::IdleClient client(account);
  std::vector<Frame> frames;
  int results = 0;
  std::string error = table.Receive(client.Login());
  while (error.empty() && results < 4 && !table.Outbox().empty()) {
    const Frame f = table.Outbox().front().frame;
    table.Outbox().pop_front();
    frames.push_back(f);
    // Adds 1 for each hand-result frame, so four of them end the hand.
    results += f[3] == CmdHandResult;
    for (const Frame& answer : client.Take(f))
      if (error.empty()) error = table.Receive(answer);
  }
  // An empty error with fewer than four results means the outbox ran dry before the hand ended.
  if (!error.empty() || results < 4)
    throw std::runtime_error("the stand-in's hand did not end: " + error);
  return frames;
}

}  // namespace varlemo
