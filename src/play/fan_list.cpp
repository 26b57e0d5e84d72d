/*
 * Builds the fan lines of the four seats on the score board from their final tallies. FillFanList
 * takes each tally's HandFans and appends rows in a fixed order to all four lists at once, padding
 * with blanks so that a row means the same thing in every list. The rows are the dealer row, the
 * payer row, the self-drawn row, a rule, each winner's block, a second rule, and the two bet rows.
 * FanBlock composes a winner's block from the win line, SevenPairsLines, PatternLines, the kong,
 * wild and wait lines, DragonLines and the kong-replacement and robbed-kong lines.
 */
#include "play/fan_list.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/number_text.h"
#include "link/client.h"
#include "play/sheet_texts.h"
#include "windows/boards/score_sheet.h"

namespace varlemo {
namespace {

using namespace sheet;

using incoming::HandFans;

// Only a winner gets a fan block and a self-drawn line.
bool Winner(const HandFans& f) {
  return f.sevenPairs > 0 || f.pattern > 0;
}

// The name, the units as NumberText writes them, then kUnit.
std::string Counted(const char* name, long units) {
  return name + NumberText(static_cast<double>(units)) + kUnit;
}

// The seven-pairs lines: a luxury line for two pairs or more, then a seven-pairs line for
// what is left; one suit (a pattern's low nibble 8) picks the pure variants.
void SevenPairsLines(const HandFans& f, std::vector<std::string>& lines) {
  // Only the low nibble counts the pairs; sevenPairs 3 gives a luxury line, which takes two, then
  // a seven-pairs line for the one left.
  long pairs = f.sevenPairs & 15;
  const bool oneSuit = (f.pattern & 15) == 8;
  if (pairs >= 2) {
    lines.push_back(oneSuit ? std::string(kPureLuxuryPairs) + kFiftyUnits
                            : std::string(kLuxuryPairs) + kTwentyUnits);
    pairs -= 2;
  }
  if (pairs >= 1)
    lines.push_back(oneSuit ? std::string(kPureSevenPairs) + kThirtyUnits
                            : std::string(kSevenPairs) + kTenUnits);
}

// Thirteen orphans or all pungs by the high nibble, then the straight or one-suit pattern by
// the low nibble; one suit is left to the seven-pairs lines when there are pairs.
void PatternLines(const HandFans& f, std::vector<std::string>& lines) {
  // Both nibbles can add lines; pattern 0x29 gives all pungs (high 2) and the pure straight (low
  // 9).
  const long high = f.pattern / 16, low = f.pattern & 15;
  if (high == 8) lines.push_back(std::string(kThirteenOrphans) + kFiftyUnits);
  if (high == 2) lines.push_back(std::string(kAllPungs) + kFiveUnits);
  if (low == 9) lines.push_back(std::string(kPureStraight) + kFiftyUnits);
  // With pairs, one suit already shows as the pure seven-pairs variant, so it is not listed twice.
  if (low == 8 && (f.sevenPairs & 15) == 0) lines.push_back(std::string(kOneSuit) + kTenUnits);
  if (low == 1) lines.push_back(std::string(kStraight) + kTenUnits);
}

// The dragon pungs, a sum of 4 white, 2 green and 1 red.
void DragonLines(const HandFans& f, std::vector<std::string>& lines) {
  // dragons 7 gives white, green and red; 5 gives white, then 1 left gives red.
  long dragons = f.dragons & 15;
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

// A winner's fan block: the win itself, then a line per pattern the hand has, in the order
// of the tally.
std::vector<std::string> FanBlock(const HandFans& f) {
  std::vector<std::string> lines{std::string(kWin) + kOneUnit};
  SevenPairsLines(f, lines);
  PatternLines(f, lines);
  // Exposed kongs count 2 units each and concealed kongs 4; three concealed kongs give 12.
  if (f.exposedKongs > 0) lines.push_back(Counted(kExposedKongs, 2 * f.exposedKongs));
  if (f.concealedKongs > 0) lines.push_back(Counted(kConcealedKongs, 4 * f.concealedKongs));
  if (f.wildTiles > 0) lines.push_back(Counted(kWildTiles, f.wildTiles));
  if (f.missingSuit > 0) lines.push_back(std::string(kMissingSuit) + kOneUnit);
  if (f.concealedHand > 0) lines.push_back(std::string(kConcealedHand) + kOneUnit);
  if (f.edgeWait > 0) lines.push_back(std::string(kEdgeWait) + kOneUnit);
  if (f.middleWait > 0) lines.push_back(std::string(kMiddleWait) + kOneUnit);
  if (f.singleWait > 0) lines.push_back(std::string(kSingleWait) + kOneUnit);
  DragonLines(f, lines);
  if (f.kongReplacementWin > 0) lines.push_back(std::string(kKongReplacementWin) + kDoubled);
  if (f.robbedKong > 0) lines.push_back(kRobbedKong);
  return lines;
}

}  // namespace

void FillFanList(Client& client) {
  const TableState& s = client.state;
  Boards& boards = client.windows.boards;
  std::vector<HandFans> fans;
  for (const incoming::HandResult& tally : s.results.Tallies) fans.push_back(tally.fans);
  auto add = [&](long i, std::string line) { AddSheetLine(boards, i, std::move(line)); };

  // The dealer row goes into every list or into none, so the rows stay aligned.
  const bool anyDealer =
      std::any_of(fans.begin(), fans.end(), [](const HandFans& f) { return (f.dealer & 15) != 0; });
  if (anyDealer) {
    for (long i = 0; i <= 3; ++i) {
      // A seat that is not dealer gets a blank; a dealer with a nonzero HandScore gets the counted
      // line, otherwise the plain dealer text.
      if ((fans[i].dealer & 15) == 0)
        add(i, kBlank6);
      else if (s.results.HandScore[i] != 0)
        add(i, std::string(kDealerCounted) + kOneUnit);
      else
        add(i, kDealer);
    }
  }

  // When any seat robbed a kong, every paying seat is named guarantor rather than discarder.
  const bool kongRobbed =
      std::any_of(fans.begin(), fans.end(), [](const HandFans& f) { return f.robbedKong > 0; });
  for (long i = 0; i <= 3; ++i)
    add(i, fans[i].paid == 0 ? kBlank6 : kongRobbed ? kGuarantor : kDiscarder);

  for (long i = 0; i <= 3; ++i)
    add(i, Winner(fans[i]) && fans[i].selfDrawn > 0 ? std::string(kSelfDrawn) + kOneUnit
                                                    : std::string(kBlank6));

  for (long i = 0; i <= 3; ++i) add(i, kDash24);

  std::vector<size_t> blockLength(4, 0);
  for (long i = 0; i <= 3; ++i) {
    if (!Winner(fans[i])) continue;
    const std::vector<std::string> block = FanBlock(fans[i]);
    AddSheetLines(boards, i, block);
    blockLength[i] = block.size();
  }
  // With blocks of 5 at seat 0 and 3 at seat 2 and no others, seats 0 to 3 get 0, 5, 2 and 5 blank
  // lines, so each list reaches five.
  const size_t longest = *std::max_element(blockLength.begin(), blockLength.end());
  for (long i = 0; i <= 3; ++i)
    AddSheetLines(boards, i, std::vector<std::string>(longest - blockLength[i], kBlank1));

  for (long i = 0; i <= 3; ++i) add(i, kDash37);

  for (long i = 0; i <= 3; ++i) {
    // The whole dealer value is checked here, not its low nibble as in the dealer row.
    const char* bet = fans[i].dealer != 0 ? kDealerBet : kChallengeBet;
    add(i, fans[i].bet != 0 ? std::string(bet) + kTenUnits : std::string(kBlank4));
  }
  for (long i = 0; i <= 3; ++i)
    add(i, fans[i].runBet != 0 ? std::string(kRunBet) + kTenUnits : std::string(kBlank4));
}

}  // namespace varlemo
