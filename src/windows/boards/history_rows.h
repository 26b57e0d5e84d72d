#pragma once

#include <cstdint>
#include <string>

#include "windows/boards/boards_controls.h"

namespace varlemo {

// The history board's rows: one per settled hand, its number in the first column and each
// seat's (relative position 0..3) score in the seat's column, and under each column the
// seat's running total. The amounts carry the word of their money ("金币" or "金条").

// Loads the board and empties its hand numbers and every seat's scores.
void ClearHistoryRows(Boards& boards);
// Adds the hand's number, right-aligned, as the next row.
void AddHistoryHand(Boards& boards, int16_t hand);
// Adds the seat's score of the hand, right-aligned, at the end of the seat's column.
void AddHistoryScore(Boards& boards, long pos, double score, const std::string& word);
// Shows the seat's running total.
void ShowHistoryTotal(Boards& boards, long pos, double total, const std::string& word);

}  // namespace varlemo
