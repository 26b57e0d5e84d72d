/*
 * Starts the stub-server on port 0 and learns the port it got from its printed "listening on N"
 * line. The scenario constructor hands the argument constructor "--host" and the scenario path.
 * Each wait polls the child's collected output with a predicate through WaitUntil.
 */
#include "stub_server_process.h"

#include <QStringList>
#include <regex>
#include <stdexcept>

namespace varlemo::e2e {

StubServerProcess::StubServerProcess(const std::string& scenario, const std::string& host)
    : StubServerProcess(
          QStringList{"--host", QString::fromStdString(host),
                      QString(SCENARIO_DIR) + "/" + QString::fromStdString(scenario)}) {}

StubServerProcess::StubServerProcess(const QStringList& arguments)
    : process_(QString(STUB_SERVER_PATH), QStringList{"--port", "0"} + arguments) {
  const std::regex listening("listening on (\\d+)");
  std::smatch m;
  const std::string& out = process_.Output();
  // A 10 s timeout or a failed parse throws with everything printed so far, so a server that never
  // listens fails the test in the constructor.
  if (!process_.WaitUntil(
          [&](const std::string& printed) { return std::regex_search(printed, listening); },
          10000) ||
      !std::regex_search(out, m, listening))
    throw std::runtime_error("stub-server did not listen: " + out);
  port_ = std::stoi(m[1]);
}

bool StubServerProcess::WaitForOutput(const std::string& text, int milliseconds, size_t times) {
  return process_.WaitUntil(
      [&](const std::string& out) {
        size_t found = 0;
        // Searching again from at + 1 counts overlapping hits: "aa" is found twice in "aaa".
        // Counting stops at `times`, and when `times` is 0 the wait succeeds at once.
        for (size_t at = out.find(text); at != std::string::npos && found < times;
             at = out.find(text, at + 1))
          ++found;
        return found >= times;
      },
      milliseconds);
}

bool StubServerProcess::WaitForOutput(const std::regex& line, int milliseconds) {
  return process_.WaitUntil([&](const std::string& out) { return std::regex_search(out, line); },
                            milliseconds);
}

void StubServerProcess::Cue() {
  // Throws when the line cannot be written, so a cue to a server that has ended fails the test.
  if (!process_.Write("\n")) throw std::runtime_error("stub-server took no cue");
}

}  // namespace varlemo::e2e
