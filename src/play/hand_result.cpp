/*
 * Builds the end-of-hand score sheet and books each seat's result, in a fixed order. First every
 * seat's HandScore, TotalScore and title come from its tally. Then the stake lines, the fan list
 * and the separators are written. Next comes each BookPlayer pass, and only then the final-score
 * lines, the board, the prompt, the countdowns and the save.
 */
#include "play/hand_result.h"

#include "core/number_text.h"
#include "link/client.h"
#include "platform/client_error.h"
#include "play/continue_prompt.h"
#include "play/fan_list.h"
#include "play/hand_history.h"
#include "play/sheet_texts.h"
#include "windows/boards/history_rows.h"
#include "windows/boards/score_sheet.h"

namespace varlemo {
namespace {

using namespace sheet;

// The word after the player's amounts.
const char* MoneyWord(const TableState& s, long pos) {
  return s.results.Tallies[pos].coins ? kCoinWord : kBarWord;
}

// Adds the hand score to the player's coins and counts it as a win or a loss; a hand score
// of 0 counts by the settlement's total.
void BookCoinsAndCount(TableState& s, long i) {
  const double score = s.results.HandScore[i];
  PlayerInfo& info = s.pinfo[i];
  info.coins += score;
  // Coins are floored at 0. Points, in BookPlayer, are reset to 1 when negative, not to 0.
  if (info.coins < 0) info.coins = 0;
  // Example: a hand score of 0 with a settlement total of 12 counts as a win. A hand score of 0
  // with a total of 0 counts as a loss.
  const bool won = score > 0 || (score == 0 && s.custom[i].score > 0);
  if (won)
    info.winCount = ToInt32(info.winCount + 1LL);
  else
    info.loseCount = ToInt32(info.loseCount + 1LL);
}

void BookPlayer(Client& client, long i) {
  TableState& s = client.state;
  PlayerInfo& info = s.pinfo[i];
  const double score = s.results.HandScore[i];
  const std::string word = MoneyWord(s, i);
  if (s.results.SettlementBooked[i] == 0) BookCoinsAndCount(s, i);
  info.points += score;
  if (info.points < 0) info.points = 1;
  client.ui.Cash(i).Caption = NumberText(info.coins) + word;

  Boards& boards = client.windows.boards;
  AddSheetLine(boards, i, kHandTotal + NumberText(s.custom[i].score) + word);
  AddSheetLine(boards, i, "");
  AddFinalScoreLine(boards, i, kFinalScore + NumberText(score) + word);
  AddHistoryScore(boards, i, score, word);
  ShowHistoryTotal(boards, i, s.results.TotalScore[i], word);
}

}  // namespace

void ShowHandResult(Client& client) {
  TableState& s = client.state;
  Boards& boards = client.windows.boards;
  ClearScoreSheet(boards);

  for (long i = 0; i <= 3; ++i) {
    // HandScore must be set for all four seats before BookPlayer and the tax lines run, since both
    // read it.
    s.results.HandScore[i] = s.results.Tallies[i].score;
    s.results.TotalScore[i] += s.results.HandScore[i];
    s.pinfo[i].level = s.results.Tallies[i].title;
    client.ui.Level(i).Caption = s.pinfo[i].level;
  }
  AddHistoryHand(boards, s.hand.juNum);

  for (long i = 0; i <= 3; ++i) {
    AddSheetLine(boards, i, kStakeLine + NumberText(s.results.Tallies[i].stake));
    AddSheetLine(boards, i, kBlank1);
  }
  FillFanList(client);
  for (long i = 0; i <= 3; ++i) AddSheetLine(boards, i, kDash30);
  for (long i = 0; i <= 3; ++i) AddSheetLine(boards, i, kBlank1);

  for (long i = 0; i <= 3; ++i) BookPlayer(client, i);
  // With tax applied, every seat's sheet gets exactly one more line. The tax note goes only to the
  // winner with a positive hand score, and a blank line goes to every other seat.
  if (s.results.TaxApplied != 0)
    for (long i = 0; i <= 3; ++i)
      AddSheetLine(boards, i,
                   i == s.hand.WinnerPos && s.results.HandScore[i] > 0 ? kTaxNote : kBlank1);
  for (long i = 0; i <= 3; ++i)
    AddSheetLine(boards, i, kFinalScore + NumberText(s.results.HandScore[i]) + MoneyWord(s, i));

  PlaceScoreBoard(client, client.ui.MainForm.windowState != WindowState::Minimized);
  ShowContinuePrompt(client);
  s.login.GameRunning = 0;
  s.countdown.TurnCountdownOn = false;
  StartReadyCountdown(client);
  // The save comes last, after every line of the sheet is written, since it stores the board's
  // lists.
  SaveHandRecord(client, s.hand.juNum);
}

}  // namespace varlemo
