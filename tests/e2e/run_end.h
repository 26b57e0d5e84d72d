#pragma once

#include <string>

namespace varlemo::e2e {

class LobbyRun;
class StubServerProcess;

// How a test ends a run of the program and checks that every side ended well. A failed wait
// is fatal within the helper only: where the test goes on after one, wrap the call in
// ASSERT_NO_FATAL_FAILURE.

// The stand-in server ends within the time (fatal when not) with its scenario held.
void ExpectTheScenarioHeld(StubServerProcess& server, int milliseconds = 10000);
// The stand-in lobby ends within the time with every command done (fatal when not), and the
// program before it with status 0.
void ExpectACleanExit(LobbyRun& lobby, int milliseconds);
// The lobby closes the table window after `before` of its commands (see LobbyRun::CloseTheTable);
// the program ends with status 0 within 30 s and the server's scenario held within the time.
void CloseTableAndCheck(LobbyRun& lobby, StubServerProcess& server, const std::string& before = "",
                        int serverMilliseconds = 10000);
// The lobby asks the program to quit; the lobby ends within 30 s, and the server within 10 s
// with its scenario held.
void QuitAndCheck(LobbyRun& lobby, StubServerProcess& server);

}  // namespace varlemo::e2e
