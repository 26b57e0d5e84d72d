#pragma once

#include <string>
#include <vector>

namespace varlemo::posix {

// Starts the program at `path` with the arguments so that it runs on by itself: in a session
// of its own, not a child of this process (nobody waits for it), with no descriptor of this
// process but standard output and error. Its standard input carries `input` and then ends,
// so what it reads there never shows in its command line. True once the program runs; false
// with `why` when it could not be started (no such file, not executable, an input over
// kMaxProgramInput bytes).
bool StartDetachedProgram(const std::string& path, const std::vector<std::string>& args,
                          const std::string& input, std::string* why);

// Input is handed over through a pipe without waiting for the program to read it.
constexpr size_t kMaxProgramInput = 4096;

}  // namespace varlemo::posix
