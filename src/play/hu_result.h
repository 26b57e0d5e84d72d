#pragma once

#include "link/client.h"

namespace varlemo {

// The first hu of a hand fixes the winner (relative position v): the winner's name on the
// score board turns red and the others' green; when the own seat won on a discard, the
// winning discard stands face up at the right end of the own hand. A later hu of the same
// hand changes nothing.
void HuResult(Client& client, long v);

// The score-board part of it: the first hu of a hand turns the winner's name red and the
// others' green and records WinnerPos; false (and nothing changed) for a later hu.
bool MarkWinner(Client& client, long v);

}  // namespace varlemo
