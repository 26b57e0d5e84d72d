/*
 * Tests the score sheet of the boards. Each of the four seats has a line list k and a final-score
 * list k + 4, and clearing a seat empties both. Any write given a seat outside 0 to 3 throws
 * ClientError and leaves every list and name colour as it was. FillSheetList refills a list to a
 * count from a line source and stops at the first line that throws.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/client_error.h"
#include "windows/boards/board_seats.h"
#include "windows/boards/score_sheet.h"

namespace varlemo {
namespace {

// Every list of the sheet and the names' colours, to see that nothing moved.
std::vector<std::vector<std::string>> SheetLists(const Boards& boards) {
  // Collects lists 0 through kSheetLists - 1, so that a write to any list shows up in the
  // comparison.
  std::vector<std::vector<std::string>> lists;
  for (long k = 0; k < kSheetLists; ++k) lists.push_back(SheetListLines(boards, k));
  return lists;
}
std::vector<uint32_t> NameColours(Boards& boards) {
  std::vector<uint32_t> colours;
  // Only the name colours of IDs 0 to 3, one for each seat, are compared.
  for (long k = 0; k <= 3; ++k) colours.push_back(boards.Score.ID(k).ForeColor);
  return colours;
}

TEST(BoardSheets, EachSeatsLinesAndFinalScoresLandInItsOwnColumns) {
  Boards boards;
  for (long pos = 0; pos <= 3; ++pos) {
    // Each seat gets one line, then two more lines, then one final score line.
    AddSheetLine(boards, pos, "line " + std::to_string(pos));
    AddSheetLines(boards, pos, {"a", "b"});
    AddFinalScoreLine(boards, pos, "final " + std::to_string(pos));
  }
  for (long pos = 0; pos <= 3; ++pos) {
    const std::string seat = std::to_string(pos);
    EXPECT_EQ(SheetListLines(boards, pos), (std::vector<std::string>{"line " + seat, "a", "b"}));
    // A seat's final score lands in list pos + 4; seat 2's, for example, lands in list 6.
    EXPECT_EQ(SheetListLines(boards, pos + 4), std::vector<std::string>{"final " + seat});
  }
  // Clearing seat 2 empties its lists 2 and 6, while seat 1's lists 1 and 5 keep their three lines
  // and one line.
  ClearSeatSheet(boards, 2);
  EXPECT_TRUE(SheetListLines(boards, 2).empty());
  EXPECT_TRUE(SheetListLines(boards, 6).empty());
  EXPECT_EQ(SheetListLines(boards, 1).size(), 3u);
  EXPECT_EQ(SheetListLines(boards, 5).size(), 1u);
}

// A seat past 3 would reach the final scores of seat pos - 4; it is refused before any list
// or colour changes.
TEST(BoardSheets, ASeatOutsideTheFourIsRefusedAndTheSheetStaysAsItWas) {
  // Each write that takes a seat, paired with its name for the trace.
  const std::vector<std::pair<const char*, std::function<void(Boards&, long)>>> writes = {
      {"ClearSeatSheet", [](Boards& b, long pos) { ClearSeatSheet(b, pos); }},
      {"AddSheetLine", [](Boards& b, long pos) { AddSheetLine(b, pos, "x"); }},
      {"AddSheetLines",
       [](Boards& b, long pos) {
         AddSheetLines(b, pos, {"x", "y"});
       }},
      {"AddFinalScoreLine", [](Boards& b, long pos) { AddFinalScoreLine(b, pos, "x"); }},
      {"MarkSeatSettled", [](Boards& b, long pos) { MarkSeatSettled(b, pos); }},
      {"MarkSheetWinner", [](Boards& b, long pos) { MarkSheetWinner(b, pos); }},
      {"ClearSeatFromBoards", [](Boards& b, long pos) { ClearSeatFromBoards(b, pos); }},
  };
  for (const auto& [name, write] : writes) {
    // One seat below 0 and two above 3.
    for (long pos : {-1L, 4L, 7L}) {
      SCOPED_TRACE(std::string(name) + " seat " + std::to_string(pos));
      Boards boards;
      // Every seat starts with a line and a final score, so a stray write would change a list that
      // is not empty.
      for (long k = 0; k <= 3; ++k) {
        AddSheetLine(boards, k, "line");
        AddFinalScoreLine(boards, k, "final");
      }
      const auto lists = SheetLists(boards);
      const auto colours = NameColours(boards);
      // The throw must come before any change: the lists and colours taken just before it must
      // match those taken after.
      EXPECT_THROW(write(boards, pos), ClientError);
      EXPECT_EQ(SheetLists(boards), lists);
      EXPECT_EQ(NameColours(boards), colours);
    }
  }
}

// A stored hand refills a list to its count; a line that cannot be read ends the list's
// filling with the lines before it set and blanks after.
TEST(BoardSheets, AKeptListIsRefilledToItsCountAndAFailingLineLeavesTheOnesBefore) {
  Boards boards;
  AddSheetLines(boards, 1, {"old 0", "old 1", "old 2", "old 3"});
  // Refilling list 1 to a count of 2 replaces all four old lines, taking line j from the source
  // for j = 0 and j = 1.
  FillSheetList(boards, 1, 2, [](long j) { return "kept " + std::to_string(j); });
  EXPECT_EQ(SheetListLines(boards, 1), (std::vector<std::string>{"kept 0", "kept 1"}));

  // A negative count empties the list, and the source is never called; if it were, its throw would
  // fail the test.
  FillSheetList(boards, 1, -1, [](long) -> std::string { throw ClientError("unused"); });
  EXPECT_TRUE(SheetListLines(boards, 1).empty());

  EXPECT_THROW(FillSheetList(boards, 5, 3,
                             [](long j) -> std::string {
                               if (j == 1) throw ClientError("unreadable");
                               return "kept";
                             }),
               ClientError);
  EXPECT_EQ(SheetListLines(boards, 5), (std::vector<std::string>{"kept", " ", " "}));
  // The index kSheetLists is one past the last list and throws.
  EXPECT_THROW(SheetListLines(boards, kSheetLists), ClientError);
}

}  // namespace
}  // namespace varlemo
