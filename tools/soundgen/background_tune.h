// The looping background music: a soft pentatonic tune for plucked strings.
#pragma once

#include "synth.h"

namespace soundgen {

// Eight bars at 84 beats a minute. Everything that rings past the end is folded back onto the
// start, so the last sample runs straight into the first when the client loops the file.
Samples BackgroundTune();

}  // namespace soundgen
