// Runs external programs several at a time, without a shell.
#pragma once

#include <string>
#include <vector>

namespace soundgen {

struct ProcessOutcome {
  bool started = false;
  int exit_code = -1;  // -1 when the program did not start or was killed by a signal
  bool succeeded() const { return started && exit_code == 0; }
};

// Runs every argument list (program first, looked up on PATH), at most `parallel` at once, and
// returns their outcomes in the order given. Each argument reaches the program unchanged.
// The caller must have no other child processes running: any child that ends is reaped.
std::vector<ProcessOutcome> RunProcesses(const std::vector<std::vector<std::string>>& commands,
                                         int parallel);

// The cores this process may run on (a build restricted to two cores gets 2), at least 1.
int UsableCores();

}  // namespace soundgen
