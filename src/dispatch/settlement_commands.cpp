#include <cmath>
#include <cstdint>
#include <string>

#include "core/number_text.h"
#include "core/tiles.h"
#include "dispatch/server_handlers.h"
#include "link/client.h"
#include "platform/client_error.h"
#include "play/continue_prompt.h"
#include "play/hand_history.h"
#include "play/sheet_texts.h"
#include "windows/boards/history_rows.h"
#include "windows/boards/score_sheet.h"

namespace varlemo {
namespace {

using namespace sheet;

constexpr double kAfterTax = 0.97;

// A winner's score after the 3% tax: the nearest whole number, halves to the even one.
int32_t Taxed(int32_t score) {
  return ToInt32(std::llrint(std::nearbyint(score * kAfterTax)));
}

std::string Coins(double amount) {
  return NumberText(amount) + kCoinWord;
}

// Books the settled amount into the seat's coins, never below 0, and shows them.
void BookCoins(Client& client, long pos, int32_t amount) {
  PlayerInfo& info = client.state.pinfo[pos];
  info.coins = amount + info.coins;
  if (info.coins < 0) info.coins = 0;
  client.ui.Cash(pos).Caption = Coins(info.coins);
}

void SettleWinner(Client& client, long pos, int32_t score, bool secondBet) {
  TableState& s = client.state;
  const int32_t taxed = Taxed(score);
  Boards& boards = client.windows.boards;
  AddSheetLines(boards, pos,
                {kDash24, secondBet ? kChallengeLine : kBlank1, kDash24,
                 kSettledTotal + Coins(score), kSettlementTax, kFinalScore + Coins(taxed)});
  AddFinalScoreLine(boards, pos, kFinalScore + Coins(taxed));
  AddHistoryScore(boards, pos, taxed, kCoinWord);
  ShowHistoryTotal(boards, pos, taxed + s.results.TotalScore[pos], kCoinWord);
  BookCoins(client, pos, taxed);
  s.pinfo[pos].winCount = ToInt32(s.pinfo[pos].winCount + 1LL);
}

void SettleLoser(Client& client, long pos, int32_t score, bool secondBet) {
  TableState& s = client.state;
  s.login.GameRunning = 0;
  Boards& boards = client.windows.boards;
  AddHistoryHand(boards, s.hand.juNum);
  AddSheetLines(boards, pos,
                {kDash24, secondBet ? kDealerLine : kBlank1, kDash24, kSettledTotal + Coins(score),
                 kBlank4, kFinalScore + Coins(score)});
  AddFinalScoreLine(boards, pos, kFinalScore + Coins(score));
  AddHistoryScore(boards, pos, score, kCoinWord);
  ShowHistoryTotal(boards, pos, score + s.results.TotalScore[pos], kCoinWord);
  BookCoins(client, pos, score);
  s.pinfo[pos].loseCount = ToInt32(s.pinfo[pos].loseCount + 1LL);
}

// A hand nobody won: every list says so, with a final score of 0.
void ShowDrawnHand(Client& client) {
  TableState& s = client.state;
  Boards& boards = client.windows.boards;
  s.login.GameRunning = 0;
  AddHistoryHand(boards, s.hand.juNum);
  for (long k = 0; k <= 3; ++k) {
    MarkSeatSettled(boards, k);
    AddSheetLine(boards, k, kDrawnHand);
    AddFinalScoreLine(boards, k, kDrawnFinal);
    AddHistoryScore(boards, k, 0, kCoinWord);
  }
}

// After the hand's last settlement: the board (unless the boss key hid the table), the hand
// history, the continue prompt and the ready countdown.
void CloseSettlement(Client& client) {
  if (client.state.countdown.BossMode == 0) PlaceScoreBoard(client, true);
  SaveHandRecord(client, client.state.hand.juNum);
  ShowContinuePrompt(client);
  StartReadyCountdown(client);
}

}  // namespace

// Command 9: one seat's settlement of the hand, four per hand. A packet whose dealer-bet byte
// is 0 only stores the score and counts toward the four.
void OnSettlement(Client& client, const incoming::Settlement& settlement) {
  TableState& s = client.state;
  const long pos = RelPosOf(s.custom[0].seat, settlement.seat);
  s.hand.HandInProgress = 0;
  Boards& boards = client.windows.boards;
  ClearSeatSheet(boards, pos);

  int32_t score = settlement.score;
  const bool won = settlement.won;
  if (!won) score = ToInt32(-static_cast<int64_t>(score));
  s.custom[pos].score = score;

  const bool linesWritten = settlement.writesLines;
  if (linesWritten) {
    MarkSeatSettled(boards, pos);
    AddSheetLines(boards, pos, {kTopDealerLine, "", kDash24});
    const bool secondBet = settlement.secondBet;
    if (won)
      SettleWinner(client, pos, score, secondBet);
    else
      SettleLoser(client, pos, score, secondBet);
    s.results.SettlementBooked[pos] = -1;
  }

  s.results.SettleCount = ToInt16(s.results.SettleCount + 1L);
  if (s.results.SettleCount != 4) return;
  s.results.SettleCount = 0;
  bool drawn = true;
  for (long k = 0; k <= 3; ++k) drawn = drawn && s.custom[k].score == 0;
  if (drawn) {
    ShowDrawnHand(client);
    CloseSettlement(client);
  }
  if (linesWritten) CloseSettlement(client);
}

}  // namespace varlemo
