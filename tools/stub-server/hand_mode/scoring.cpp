/*
 * Turns a HandOutcome into each seat's money and 49 result rows. Money moves only from payers to
 * the winner: WinnerUnits prices the winning hand, BetsBetween adds the side bets between the
 * winner and each payer, then each seat's final amount (the winner's after tax) is written into
 * the rows with flags and the seat title. A drawn hand moves no money but still fills each seat's
 * dealer, bet, amount and title rows.
 */
#include "hand_mode/scoring.h"

#include <algorithm>
#include <cmath>

#include "platform/gbk.h"

namespace stub::hand {
namespace {

// Row r of the result sheet lies at index r - 2 of the rows sent.
uint8_t& Row(SeatScore& s, int r) {
  return s.rows[static_cast<size_t>(r - 2)];
}

int WinnerUnits(const PlayerHand& hand, bool selfDrawn, bool kongDraw, Tile wild) {
  // A self-drawn win with one exposed kong and one wild tile held, not concealed: 1 + 1 + 2 + 1 =
  // 5 units, 10 on a kong replacement.
  const int units = 1 + (selfDrawn ? 1 : 0) + 2 * hand.ExposedKongs() + 4 * hand.ConcealedKongs() +
                    hand.Count(wild) + (hand.IsConcealedHand() ? 1 : 0);
  return kongDraw ? 2 * units : units;
}

int BetsBetween(const HandOutcome& o, int a, int b) {
  int n = (o.bets[a].run ? 1 : 0) + (o.bets[b].run ? 1 : 0);
  // 跑 counts between any two seats; 蹲庄 and 拉庄 count only when one of the two deals. A dealing
  // winner with 蹲庄 against a payer with 跑 makes 2, so 20 units.
  if (a == o.dealer || b == o.dealer) n += (o.bets[a].dealer ? 1 : 0) + (o.bets[b].dealer ? 1 : 0);
  return n;
}

void PutTitle(SeatScore& s, const std::string& title) {
  const std::string gbk = varlemo::Utf8ToGbk(title);
  // Copies whole GBK byte pairs only, at most 16 bytes into rows 32..47; an odd last byte is
  // dropped.
  for (size_t k = 0; k + 1 < gbk.size() && k < 16; k += 2) {
    Row(s, 32 + static_cast<int>(k)) = static_cast<uint8_t>(gbk[k]);
    Row(s, 33 + static_cast<int>(k)) = static_cast<uint8_t>(gbk[k + 1]);
  }
}

}  // namespace

int64_t AfterTax(int64_t total) {
  // nearbyint rounds in the current rounding mode; 1000 becomes 970.
  return static_cast<int64_t>(std::nearbyint(static_cast<double>(total) * 0.97));
}

std::array<SeatScore, 4> ScoreHand(const HandOutcome& o, const std::array<PlayerHand, 4>& hands,
                                   Tile wild, const std::array<std::string, 4>& titles) {
  std::array<SeatScore, 4> s{};
  if (o.winner >= 0) {
    // With a winner, no payer means the winner drew the tile.
    const bool selfDrawn = o.payer < 0;
    const PlayerHand& won = hands[static_cast<size_t>(o.winner)];
    const int units = WinnerUnits(won, selfDrawn, o.kongDraw, wild);
    for (int p = 0; p < 4; ++p) {
      // Self-drawn: all three others pay once; otherwise only the discarder pays, three times
      // over.
      if (p == o.winner || (!selfDrawn && p != o.payer)) continue;
      const int dealerUnit = (o.winner == o.dealer || p == o.dealer) ? 1 : 0;
      // A discard win of 3 units by the dealer, no side bets: (3 + 1) * 3 = 12 units, 120 coins.
      const int paid =
          ((units + dealerUnit) * (selfDrawn ? 1 : 3) + 10 * BetsBetween(o, o.winner, p)) * kStake;
      s[static_cast<size_t>(p)].total -= paid;
      s[static_cast<size_t>(o.winner)].total += paid;
    }
    SeatScore& w = s[static_cast<size_t>(o.winner)];
    Row(w, 4) = 0x10;  // a winner, with no pattern line
    Row(w, 7) = selfDrawn ? 1 : 0;
    Row(w, 8) = static_cast<uint8_t>(won.ExposedKongs());
    Row(w, 9) = static_cast<uint8_t>(won.ConcealedKongs());
    Row(w, 10) = static_cast<uint8_t>(won.Count(wild));
    Row(w, 12) = won.IsConcealedHand() ? 1 : 0;
    Row(w, 19) = o.kongDraw ? 1 : 0;
    if (!selfDrawn) Row(s[static_cast<size_t>(o.payer)], 6) = 1;
  }
  for (int p = 0; p < 4; ++p) {
    SeatScore& seat = s[static_cast<size_t>(p)];
    seat.final = p == o.winner ? AfterTax(seat.total) : seat.total;
    Row(seat, 14) = p == o.dealer ? 1 : 0;
    Row(seat, 20) = o.bets[static_cast<size_t>(p)].dealer ? 1 : 0;
    Row(seat, 21) = o.bets[static_cast<size_t>(p)].run ? 1 : 0;
    // The amount goes little-endian into rows 23..30 and its sign into row 31 (2 when negative).
    const uint64_t magnitude = static_cast<uint64_t>(std::abs(seat.final));
    for (int k = 0; k < 8; ++k) Row(seat, 23 + k) = static_cast<uint8_t>(magnitude >> (8 * k));
    Row(seat, 31) = seat.final < 0 ? 2 : 0;
    PutTitle(seat, titles[static_cast<size_t>(p)]);
  }
  return s;
}

}  // namespace stub::hand
