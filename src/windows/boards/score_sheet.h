#pragma once

#include <functional>
#include <string>
#include <vector>

#include "windows/boards/boards_controls.h"

namespace varlemo {

// The score board's sheet of a hand: per seat (relative position 0..3) a column of lines and
// under it a column of final scores. A seat outside 0..3 raises the client's index error
// before anything on the sheet changes.

// Empties every seat's lines and final scores.
void ClearScoreSheet(Boards& boards);
// Empties the seat's lines and final scores.
void ClearSeatSheet(Boards& boards, long pos);
// Adds lines at the end of the seat's column, in their order.
void AddSheetLine(Boards& boards, long pos, std::string line);
void AddSheetLines(Boards& boards, long pos, const std::vector<std::string>& lines);
// Adds a line at the end of the seat's final scores.
void AddFinalScoreLine(Boards& boards, long pos, std::string line);

// The seat's name in red over its lines in black, as a settled seat shows.
void MarkSeatSettled(Boards& boards, long pos);
// Loads the board and names the winner in red, the other three in green.
void MarkSheetWinner(Boards& boards, long winner);

// The sheet as the hand history keeps it: eight lists, list k < 4 seat k's lines and list
// k + 4 seat k's final scores. A list outside 0..7 raises the client's index error.
constexpr long kSheetLists = 8;
const std::vector<std::string>& SheetListLines(const Boards& boards, long list);
// Makes the list hold `count` lines (none for a negative count), added as " " or taken from
// the end, then sets line j to lineAt(j) from the first; lines before a failing lineAt stay.
void FillSheetList(Boards& boards, long list, long count,
                   const std::function<std::string(long line)>& lineAt);

}  // namespace varlemo
