#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "hand_mode/hand_table.h"

namespace stub::hand {

struct OptionError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The hand mode's command line, after --port:
//   --hands N            hands to play, then the next is started (0: play until the client
//                        leaves)
//   --seed S             the seed of walls, dice, bids and robots (default 1)
//   --seat K             the client's server seat, 0..3 (default 0)
//   --turn-seconds T     the turn time the login result gives, 1..15 (default 8)
//   --wall FILE          walls for the first hands (see ParseWalls)
//   --robot-seconds R    a robot's pause before it acts (default 0.6)
//   --win-draw D         a robot wins self-drawn at the D-th draw of play (0: never)
//   --settlement-lines   the settlement frames ask for the seats' lines too
//   --record FILE        every frame sent is written to the file, one hex line each
//   --watch K            the client watches the player at seat K (four robots play); it
//                        joins before draw J of the first hand (--join-draw J, default 1),
//                        and a robot leaves once the hand is over
//   --drop-draw N        the link drops before draw N of play of the first hand; the client
//                        must reconnect, and its table is restored
//   --coins-short-hand N after hand N the robot after the client lacks coins: the game
//                        status ends the game and the client leaves
//   --lively-robots 1    the robots claim chi, peng and kongs, lay red dragons aside and win
//                        on a discard from the winning draw on
//   --replace-draw D     watching: before draw D of the first hand a newcomer takes the seat
//                        of the robot opposite the watched player
//   --rejoins N          the first N times the client leaves the table, the hand is given
//                        up and the stand-in waits for it to join again, on a new connection
//                        whose first frame must be the login; then it is seated anew
struct HandModeOptions {
  TableOptions table;
  std::string recordPath;
};

// True when the arguments ask for the hand mode (they hold --hands).
bool WantsHandMode(const std::vector<std::string>& args);
// Reads the options; throws OptionError naming what is wrong. A wall file is read here.
HandModeOptions ParseHandOptions(const std::vector<std::string>& args);

}  // namespace stub::hand
