/*
 * HandTable methods that decide the robots' claims. RobotWinsOrKongs looks at the robots after the
 * discarder for a win, then for an exposed kong; RobotChis lets only the next seat chi;
 * RobotKongsOnTurn handles concealed kongs, added kongs and red dragons laid aside. Each claim
 * taken from a discard lowers the discarder's river count; every claim sends a Claim frame after
 * the robot delay, logs it and passes control on through EndHand, BeginTurn or DiscardBy,
 * returning true so the caller stops looking.
 */
#include <algorithm>

#include "hand_mode/hand_table.h"
#include "hand_mode/hu_checker.h"

namespace stub::hand {

bool HandTable::RobotWinsOrKongs(int discarder, Tile tile) {
  // Play order from the discarder; every robot is checked for a win before any kong, so a win by a
  // later seat still beats a kong.
  for (int k = 1; k <= 3; ++k) {
    const int seat = (discarder + k) % 4;
    if (IsClient(seat)) continue;
    PlayerHand& hand = HandOf(seat);
    std::vector<Tile> with = hand.concealed;
    with.push_back(tile);
    // A winDraw_ of 0 never lets a robot win; the test runs on a copy, so the hand changes only on
    // a win.
    if (winDraw_ > 0 && drawsInPlay_ >= winDraw_ && IsWinningHand(with, wild_)) {
      hand.Add(tile);
      // The claimed tile no longer lies in the discarder's river.
      --rivers_[static_cast<size_t>(discarder)];
      Send(frames_.Claim(Bit(seat), ActHu, 0, 0, 0), options_.robotSeconds);
      Note(Name(seat) + " wins on " + TileName(tile) + " from " + Name(discarder));
      // This win is on a discard, not on a kong's replacement draw, so the flag is cleared before
      // the hand ends.
      kongDraw_ = false;
      EndHand(seat, discarder);
      return true;
    }
  }
  // A kong needs a replacement draw from the wall, and the wild tile is never konged.
  if (wall_->Empty() || tile == wild_) return false;
  for (int k = 1; k <= 3; ++k) {
    const int seat = (discarder + k) % 4;
    PlayerHand& hand = HandOf(seat);
    if (IsClient(seat) || hand.Count(tile) < 3) continue;
    for (int i = 0; i < 3; ++i) hand.Remove(tile);
    // The fourth tile is implied by the kind, as Meld stores three.
    hand.melds.push_back({MeldKind::MingGang, {tile, tile, tile}});
    --rivers_[static_cast<size_t>(discarder)];
    Send(frames_.Claim(Bit(seat), ActMingGang, tile, tile, tile), options_.robotSeconds);
    Note(Name(seat) + " kongs " + TileName(tile));
    BeginTurn(seat, true, true);
    return true;
  }
  return false;
}

bool HandTable::RobotChis(int discarder, Tile tile) {
  const int seat = (discarder + 1) % 4;
  if (IsClient(seat) || tile == wild_) return false;
  PlayerHand& hand = HandOf(seat);
  // ChiPairs lists lower ranks first, so the first pair free of the wild tile wins: 5d with 3d 4d
  // and 6d 7d chis 3d 4d 5d.
  for (const std::array<Tile, 2>& pair : ChiPairs(hand, tile)) {
    if (pair[0] == wild_ || pair[1] == wild_) continue;
    hand.Remove(pair[0]);
    hand.Remove(pair[1]);
    hand.melds.push_back({MeldKind::Chi, {pair[0], pair[1], tile}});
    --rivers_[static_cast<size_t>(discarder)];
    Send(frames_.Claim(Bit(seat), ActChi, pair[0], pair[1], tile), options_.robotSeconds);
    Note(Name(seat) + " chis " + TileNames({pair[0], pair[1], tile}));
    // A chi gives no draw; the robot discards at once.
    DiscardBy(seat, ChooseRobotDiscard(seat), options_.robotSeconds);
    return true;
  }
  return false;
}

bool HandTable::RobotKongsOnTurn(int seat) {
  if (wall_->Empty()) return false;
  PlayerHand& hand = HandOf(seat);
  for (Tile t : hand.concealed) {
    if (t == wild_) continue;
    // The loop returns right after removing tiles, so it never goes on over the changed vector.
    if (hand.Count(t) == 4) {
      for (int i = 0; i < 4; ++i) hand.Remove(t);
      hand.melds.push_back({MeldKind::AnGang, {t, t, t}});
      Send(frames_.Claim(Bit(seat), ActAnGang, t, t, t), options_.robotSeconds);
      Note(Name(seat) + " kongs " + TileName(t) + " concealed");
      BeginTurn(seat, true, true);
      return true;
    }
    const auto peng = std::find_if(hand.melds.begin(), hand.melds.end(), [&](const Meld& m) {
      return m.kind == MeldKind::Peng && m.tiles[0] == t;
    });
    // A concealed tile matching an own peng becomes an added kong; a red dragon is laid aside
    // instead. Both go out as ActJiaGang and give the seat a fresh turn.
    if (peng != hand.melds.end() || t == kRedDragon) {
      if (peng != hand.melds.end())
        peng->kind = MeldKind::AddedGang;
      else
        hand.laidAside.push_back(t);
      hand.Remove(t);
      Send(frames_.Claim(Bit(seat), ActJiaGang, 0, 0, t), options_.robotSeconds);
      Note(Name(seat) + " lays " + TileName(t) + " aside");
      BeginTurn(seat, true, true);
      return true;
    }
  }
  return false;
}

}  // namespace stub::hand
