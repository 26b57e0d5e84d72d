#include "play/fan_list.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/number_text.h"
#include "link/client.h"
#include "play/sheet_texts.h"

namespace varlemo {
namespace {

using namespace sheet;

// One player's result rows.
class Rows {
 public:
  Rows(const TableState& s, long pos) : s_(s), pos_(pos) {}
  long operator()(long row) const { return s_.results.HandResult(pos_, row); }
  bool Winner() const { return (*this)(3) > 0 || (*this)(4) > 0; }

 private:
  const TableState& s_;
  long pos_;
};

std::string Counted(const char* name, long units) {
  return name + NumberText(static_cast<double>(units)) + kUnit;
}

// The seven-pairs lines of row 3: a luxury line for a low nibble of 2 or more, then a
// seven-pairs line for what is left; one suit (row 4's low nibble 8) picks the pure variants.
void SevenPairsLines(const Rows& r, std::vector<std::string>& lines) {
  long pairs = r(3) & 15;
  const bool oneSuit = (r(4) & 15) == 8;
  if (pairs >= 2) {
    lines.push_back(oneSuit ? std::string(kPureLuxuryPairs) + kFiftyUnits
                            : std::string(kLuxuryPairs) + kTwentyUnits);
    pairs -= 2;
  }
  if (pairs >= 1)
    lines.push_back(oneSuit ? std::string(kPureSevenPairs) + kThirtyUnits
                            : std::string(kSevenPairs) + kTenUnits);
}

// Row 4: thirteen orphans or all pungs by the high nibble, then the straight or one-suit
// pattern by the low nibble; one suit is left to the seven-pairs lines when row 3 has any.
void PatternLines(const Rows& r, std::vector<std::string>& lines) {
  const long high = r(4) / 16, low = r(4) & 15;
  if (high == 8) lines.push_back(std::string(kThirteenOrphans) + kFiftyUnits);
  if (high == 2) lines.push_back(std::string(kAllPungs) + kFiveUnits);
  if (low == 9) lines.push_back(std::string(kPureStraight) + kFiftyUnits);
  if (low == 8 && (r(3) & 15) == 0) lines.push_back(std::string(kOneSuit) + kTenUnits);
  if (low == 1) lines.push_back(std::string(kStraight) + kTenUnits);
}

// Row 18: the dragon pungs as a sum of 4 white, 2 green and 1 red.
void DragonLines(const Rows& r, std::vector<std::string>& lines) {
  long dragons = r(18) & 15;
  if (dragons >= 4) {
    lines.push_back(std::string(kWhitePung) + kOneUnit);
    dragons -= 4;
  }
  if (dragons >= 2) {
    lines.push_back(std::string(kGreenPung) + kOneUnit);
    dragons -= 2;
  }
  if (dragons == 1) lines.push_back(std::string(kRedPung) + kOneUnit);
}

// A winner's fan block: the win itself, then the lines of rows 3 to 22 in order.
std::vector<std::string> FanBlock(const Rows& r) {
  std::vector<std::string> lines{std::string(kWin) + kOneUnit};
  for (long row = 3; row <= 22; ++row) {
    const long n = r(row);
    if (n < 1) continue;
    switch (row) {
      case 3:
        SevenPairsLines(r, lines);
        break;
      case 4:
        PatternLines(r, lines);
        break;
      case 8:
        lines.push_back(Counted(kExposedKongs, 2 * n));
        break;
      case 9:
        lines.push_back(Counted(kConcealedKongs, 4 * n));
        break;
      case 10:
        lines.push_back(Counted(kWildTiles, n));
        break;
      case 11:
        lines.push_back(std::string(kMissingSuit) + kOneUnit);
        break;
      case 12:
        lines.push_back(std::string(kConcealedHand) + kOneUnit);
        break;
      case 15:
        lines.push_back(std::string(kEdgeWait) + kOneUnit);
        break;
      case 16:
        lines.push_back(std::string(kMiddleWait) + kOneUnit);
        break;
      case 17:
        lines.push_back(std::string(kSingleWait) + kOneUnit);
        break;
      case 18:
        DragonLines(r, lines);
        break;
      case 19:
        lines.push_back(std::string(kKongReplacementWin) + kDoubled);
        break;
      case 22:
        lines.push_back(kRobbedKong);
        break;
      default:
        break;
    }
  }
  return lines;
}

}  // namespace

void FillFanList(Client& client) {
  const TableState& s = client.state;
  ScoreBoard& board = client.windows.boards.Score;
  std::vector<Rows> rows;
  for (long i = 0; i <= 3; ++i) rows.emplace_back(s, i);
  auto list = [&](long i) -> ItemList& { return board.State(i).items; };

  const bool anyDealer =
      std::any_of(rows.begin(), rows.end(), [](const Rows& r) { return (r(14) & 15) != 0; });
  if (anyDealer) {
    for (long i = 0; i <= 3; ++i) {
      if ((rows[i](14) & 15) == 0)
        list(i).push_back(kBlank6);
      else if (s.results.HandScore[i] != 0)
        list(i).push_back(std::string(kDealerCounted) + kOneUnit);
      else
        list(i).push_back(kDealer);
    }
  }

  const bool kongRobbed =
      std::any_of(rows.begin(), rows.end(), [](const Rows& r) { return r(22) > 0; });
  for (long i = 0; i <= 3; ++i)
    list(i).push_back(rows[i](6) <= 0 ? kBlank6 : kongRobbed ? kGuarantor : kDiscarder);

  for (long i = 0; i <= 3; ++i)
    list(i).push_back(rows[i].Winner() && rows[i](7) > 0 ? std::string(kSelfDrawn) + kOneUnit
                                                         : std::string(kBlank6));

  for (long i = 0; i <= 3; ++i) list(i).push_back(kDash24);

  std::vector<size_t> blockLength(4, 0);
  for (long i = 0; i <= 3; ++i) {
    if (!rows[i].Winner()) continue;
    const std::vector<std::string> block = FanBlock(rows[i]);
    list(i).insert(list(i).end(), block.begin(), block.end());
    blockLength[i] = block.size();
  }
  const size_t longest = *std::max_element(blockLength.begin(), blockLength.end());
  for (long i = 0; i <= 3; ++i) list(i).insert(list(i).end(), longest - blockLength[i], kBlank1);

  for (long i = 0; i <= 3; ++i) list(i).push_back(kDash37);

  for (long i = 0; i <= 3; ++i) {
    const char* bet = rows[i](14) != 0 ? kDealerBet : kChallengeBet;
    list(i).push_back(rows[i](20) != 0 ? std::string(bet) + kTenUnits : std::string(kBlank4));
  }
  for (long i = 0; i <= 3; ++i)
    list(i).push_back(rows[i](21) != 0 ? std::string(kRunBet) + kTenUnits : std::string(kBlank4));
}

}  // namespace varlemo
