// The short effect sounds of the table: discard, deal, shuffle, dice and the turn alert.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace soundgen {

Samples DiscardClack();   // one tile put down hard on the table
Samples DealTiles();      // a stack of tiles taken from the wall
Samples ShuffleRattle();  // the whole set of tiles washed around the table
Samples DiceRoll();       // one die thrown, bouncing and settling
Samples AlertBeep();      // the turn is about to run out

struct NamedSound {
  std::string file_name;
  Samples samples;
};

// Every file of the music folder, background tune included, under the names the client plays.
std::vector<NamedSound> MusicFolderSounds();

}  // namespace soundgen
