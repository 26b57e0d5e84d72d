/*
 * Fills and clears the score board's lists: State(k) holds seat k's result lines and State(k + 4)
 * its final scores. Each seat-based call goes through SeatLines, which checks the seat before any
 * list or label changes.
 */
#include "windows/boards/score_sheet.h"

#include <algorithm>

#include "platform/client_error.h"

namespace varlemo {
namespace {

constexpr long kSeats = 4;

// The seat's column; a seat past 3 would otherwise land on another seat's final scores.
Control& SeatLines(Boards& boards, long pos) {
  if (pos < 0 || pos >= kSeats) ThrowIndexError("sheet seat", pos, 0, kSeats - 1);
  return boards.Score.State(pos);
}

Control& FinalScores(Boards& boards, long pos) {
  // Called only for its range check, so seat 4 throws instead of reaching State(8).
  SeatLines(boards, pos);
  return boards.Score.State(pos + kSeats);
}

}  // namespace

void ClearScoreSheet(Boards& boards) {
  for (long k = 0; k < kSheetLists; ++k) boards.Score.State(k).items.clear();
}

void ClearSeatSheet(Boards& boards, long pos) {
  SeatLines(boards, pos).items.clear();
  FinalScores(boards, pos).items.clear();
}

void AddSheetLine(Boards& boards, long pos, std::string line) {
  SeatLines(boards, pos).items.push_back(std::move(line));
}

void AddSheetLines(Boards& boards, long pos, const std::vector<std::string>& lines) {
  ItemList& column = SeatLines(boards, pos).items;
  column.insert(column.end(), lines.begin(), lines.end());
}

void AddFinalScoreLine(Boards& boards, long pos, std::string line) {
  FinalScores(boards, pos).items.push_back(std::move(line));
}

void MarkSeatSettled(Boards& boards, long pos) {
  SeatLines(boards, pos);
  boards.Score.ID(pos).ForeColor = kColorRed;
  boards.Score.State(pos).ForeColor = kColorBlack;
}

void MarkSheetWinner(Boards& boards, long winner) {
  SeatLines(boards, winner);
  ScoreBoard& board = boards.Score;
  // The winner's seat is checked before the board loads; then every name turns green and the
  // winner's turns red.
  board.Load();
  for (long i = 0; i < kSeats; ++i) board.ID(i).ForeColor = kColorGreen;
  board.ID(winner).ForeColor = kColorRed;
}

const std::vector<std::string>& SheetListLines(const Boards& boards, long list) {
  // The index here is a list number from 0 to 7, not a seat, and it is not checked.
  return boards.Score.State(list).items;
}

void FillSheetList(Boards& boards, long list, long count,
                   const std::function<std::string(long line)>& lineAt) {
  // The list is grown with " " lines or cut back to count lines, and then each line j is set to
  // lineAt(j); a negative count empties it. Example: 3 lines and count 5 add two padding lines,
  // then all five are rewritten.
  ItemList& lines = boards.Score.State(list).items;
  while (static_cast<long>(lines.size()) < count) lines.emplace_back(" ");
  while (static_cast<long>(lines.size()) > std::max(count, 0L)) lines.pop_back();
  for (long j = 0; j < count; ++j) lines.Set(static_cast<size_t>(j), lineAt(j));
}

}  // namespace varlemo
