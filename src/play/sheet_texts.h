#pragma once

namespace varlemo::sheet {

// The texts of the score sheet, the status lines of the end of a hand and the keys of the
// hand history, byte for byte: runs of spaces and dashes align the four players' lists and
// the saved keys must match between saving and loading.

// Shared by the whole sheet: the money words, the blank lines of one, four and six spaces
// that keep the four lists aligned, and the three rules of dashes.
inline constexpr char kCoinWord[] = "金币";
inline constexpr char kBarWord[] = "金条";
inline constexpr char kBlank1[] = " ";
inline constexpr char kBlank4[] = "    ";
inline constexpr char kBlank6[] = "      ";
inline constexpr char kDash24[] = "------------------------";
inline constexpr char kDash30[] = "------------------------------";
inline constexpr char kDash37[] = "------------------------------------- ";

// The fan lines: pattern names padded to four double-byte characters where they carry
// spaces, and the counts that follow them.
inline constexpr char kDealer[] = "庄家";
inline constexpr char kDealerCounted[] = "庄家    ";
inline constexpr char kGuarantor[] = "包胡";
inline constexpr char kDiscarder[] = "点炮";
inline constexpr char kSelfDrawn[] = "自摸    ";
inline constexpr char kWin[] = "倒胡    ";
inline constexpr char kDealerBet[] = "蹲庄    ";
inline constexpr char kChallengeBet[] = "拉庄    ";
inline constexpr char kRunBet[] = "跑      ";
inline constexpr char kPureLuxuryPairs[] = "清一色豪华七对";
inline constexpr char kLuxuryPairs[] = "豪华七对";
inline constexpr char kPureSevenPairs[] = "清一色七对";
inline constexpr char kSevenPairs[] = "七对    ";
inline constexpr char kThirteenOrphans[] = "十三幺  ";
inline constexpr char kAllPungs[] = "碰碰胡  ";
inline constexpr char kPureStraight[] = "清一色一条龙";
inline constexpr char kOneSuit[] = "清一色  ";
inline constexpr char kStraight[] = "一条龙  ";
inline constexpr char kExposedKongs[] = "明杠    ";
inline constexpr char kConcealedKongs[] = "暗杠    ";
inline constexpr char kWildTiles[] = "财神    ";
inline constexpr char kMissingSuit[] = "缺门    ";
inline constexpr char kConcealedHand[] = "门清    ";
inline constexpr char kEdgeWait[] = "边      ";
inline constexpr char kMiddleWait[] = "坎      ";
inline constexpr char kSingleWait[] = "吊      ";
inline constexpr char kWhitePung[] = "白板刻  ";
inline constexpr char kGreenPung[] = "发财刻  ";
inline constexpr char kRedPung[] = "红中刻  ";
inline constexpr char kKongReplacementWin[] = "杠开    ";
inline constexpr char kDoubled[] = "×2";
inline constexpr char kRobbedKong[] = "抢杠胡";
inline constexpr char kUnit[] = "个";
inline constexpr char kOneUnit[] = "1个";
inline constexpr char kFiveUnits[] = "5个";
inline constexpr char kTenUnits[] = "10个";
inline constexpr char kTwentyUnits[] = "20个";
inline constexpr char kThirtyUnits[] = "30个";
inline constexpr char kFiftyUnits[] = "50个";

// The result sheet of the final tally and the prompt after every hand.
inline constexpr char kStakeLine[] = "   房间条数:  ";
inline constexpr char kHandTotal[] = "胡牌总分：";
inline constexpr char kFinalScore[] = "最终分：";
inline constexpr char kTaxNote[] = "扣税：3%";
inline constexpr char kContinuePrompt[] = "请点击【继续】按钮继续游戏！";
inline constexpr char kStartsSoon[] = "游戏将在15秒内开始";

// The settlement's lines.
inline constexpr char kTopDealerLine[] = "      顶  庄    10个";
inline constexpr char kChallengeLine[] = "      拉  庄    10个";
inline constexpr char kDealerLine[] = "      蹲  庄    10个";
inline constexpr char kSettledTotal[] = "总  分：";
inline constexpr char kSettlementTax[] = "扣税3%";
inline constexpr char kDrawnHand[] = "      黄  庄";
inline constexpr char kDrawnFinal[] = "最终分：0金币";

// The hand history's section and key names.
inline constexpr char kSectionPrefix[] = "juNum:";
inline constexpr char kCountKeyOpen[] = "count( ";
inline constexpr char kCountKeyClose[] = " )";
inline constexpr char kLineKeyOpen[] = "( ";

}  // namespace varlemo::sheet
