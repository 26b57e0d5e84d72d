/*
 * Appends rows and totals to the history board's hand-number list and per-seat score lists as
 * left-padded text.
 */
#include "windows/boards/history_rows.h"

#include "core/number_text.h"
#include "core/utilities.h"
#include "windows/window_design.h"

namespace varlemo {
namespace {

// Both widths pad on the left; a score's word comes after its nine padded characters, so the
// numbers line up and the words follow them.
constexpr int16_t kHandWidth = 12;
constexpr int16_t kScoreWidth = 9;

}  // namespace

void ClearHistoryRows(Boards& boards) {
  HeroBoard& hero = boards.Hero;
  Loaded(hero);
  hero.Num.items.clear();
  for (long i = 0; i <= 3; ++i) hero.Grade(i).items.clear();
}

void AddHistoryHand(Boards& boards, int16_t hand) {
  boards.Hero.Num.items.push_back(PadLeft(NumberText(hand), kHandWidth));
}

void AddHistoryScore(Boards& boards, long pos, double score, const std::string& word) {
  boards.Hero.Grade(pos).items.push_back(PadLeft(NumberText(score), kScoreWidth) + word);
}

void ShowHistoryTotal(Boards& boards, long pos, double total, const std::string& word) {
  boards.Hero.sumScore(pos).Caption = NumberText(total) + word;
}

}  // namespace varlemo
