#pragma once

namespace varlemo {

class Client;

// What every end of a hand shows once its results are in.

// Loads the score board and centres it over the table picture; shows it when `show` is set.
void PlaceScoreBoard(Client& client, bool show);
// Asks the player to press continue: the two status lines, and the continue button ready
// to be pressed again for a table that is not yet reset for the next hand.
void ShowContinuePrompt(Client& client);
// Starts the 15-second ready countdown of the main loop on the countdown plate; a watcher
// has none.
void StartReadyCountdown(Client& client);

}  // namespace varlemo
