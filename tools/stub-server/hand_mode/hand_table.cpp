/*
 * Plays a four-seat table against the client as a state machine. Each client frame goes through
 * Receive, ReadClientFrame and OnMove, which checks the frame against awaiting_ and moves the hand
 * on. Robots act within the same call chain: draws, discards and robot claims keep running until
 * the client is offered a choice or the hand ends. Every frame is queued in outbox_ with the pause
 * before it and the client's estimated busy time, for the runner to send. Notes are attached to
 * the last queued frame, so they print after that frame goes out. When watching, the client is the
 * watched seat and nothing is queued until WatcherJoins.
 */
#include "hand_mode/hand_table.h"

#include <algorithm>

#include "hand_mode/robot.h"

namespace stub::hand {
namespace {

// The robots' profiles; a robot whose account the client uses gives way to a spare one.
const Profile kRobots[] = {
    {"zhang3", "张三", "m5", 1, "佛山", 8800, "雀圣", "00", "20", 1002, "雀友"},
    {"li4", "李四", "w2", 0, "深圳", 15300, "雀侠", "00", "10", 1003, "高手"},
    {"wang5", "王五", "w7", 0, "东莞", 6400, "新手", "00", "30", 1004, "会员"},
    {"zhao6", "赵六", "m8", 1, "珠海", 9900, "雀士", "00", "10", 1005, "老友"},
    {"qian7", "钱七", "w4", 0, "中山", 7700, "雀士", "00", "20", 1006, "雀友"},
    {"sun8", "孙八", "m2", 1, "惠州", 5100, "新手", "00", "10", 1007, "新人"},
};
// The account is replaced by the client's own at login.
const Profile kOwn = {"", "我自己", "m3", 1, "广州", 12000, "雀士", "00", "10", 1001, "会员"};

// Guesses of how long the client is busy with a frame: one tick each, a draw also waits
// 0.4 s before laying the last discard into its river, the hand start runs the wall and
// dice animations, the fourth seated profile the seat-wind pick, and the own hand is
// turned face down for a second at the end of the deal.
constexpr double kTick = 0.06;
constexpr double kDrawSeconds = 0.45;
constexpr double kHandStartSeconds = 3.0;
constexpr double kSeatWindSeconds = 1.2;
constexpr double kEndOfDealSeconds = 1.1;
// A watcher's window blocks for a second on every discard once its table is restored, and for
// two on every claim of another seat; the table rebuild takes about a second.
constexpr double kWatchedDiscardSeconds = 1.2;
constexpr double kWatchedClaimSeconds = 2.2;
constexpr double kRestoreSeconds = 1.5;

}  // namespace

std::string AwaitingName(Awaiting a) {
  switch (a) {
    case Awaiting::Login:
      return "the login";
    case Awaiting::Bids:
      return "the side bets";
    case Awaiting::TurnAnswer:
      return "the answer to the own turn's offer";
    case Awaiting::Discard:
      return "the discard";
    case Awaiting::ClaimAnswer:
      return "the answer to the offer on a discard";
    case Awaiting::Ready:
      return "the ready for the next hand";
    case Awaiting::Done:
      return "nothing more (the hands are played)";
  }
  return "?";
}

// client_ is the watched seat when watching, otherwise the client's seat, and the seat-bit check
// follows from it. Seeding rng_ makes walls, dice, bids and robot choices repeat for the same
// seed.
HandTable::HandTable(TableOptions options)
    : options_(std::move(options)),
      rng_(options_.seed),
      frames_(options_.session),
      client_(options_.watchSeat >= 0 ? options_.watchSeat : options_.clientSeat) {
  context_.seatBit = Bit(client_);
  context_.session = options_.session;
}

// The swap empties notes_.
std::vector<std::string> HandTable::TakeNotes() {
  std::vector<std::string> out;
  out.swap(notes_);
  return out;
}

// Nothing is queued before a watcher joins. When watching, discards and other seats' claims get a
// fixed client time, and each frame's pause is at least the previous frame's client time. For
// example, a discard with a 0.6 s pause after a claim of another seat waits 2.2 s.
void HandTable::Send(const varlemo::Frame& frame, double pause, double clientSeconds) {
  if (!joined_) return;
  if (Watching()) {
    // The next frame waits until the watcher's window can take it.
    const int command = frame[varlemo::frame_layout::kCommand];
    const bool otherSeat = frame[varlemo::frame_layout::kSeat] != Bit(client_);
    if (command == varlemo::CmdDiscard) clientSeconds = kWatchedDiscardSeconds;
    if (command == varlemo::CmdClaim && otherSeat) clientSeconds = kWatchedClaimSeconds;
    pause = std::max(pause, lastClientSeconds_);
    lastClientSeconds_ = clientSeconds;
  }
  outbox_.push_back({frame, pause, clientSeconds, {}, false});
}

// With frames queued, the note waits on the last of them so the log follows the send order.
void HandTable::Note(const std::string& line) {
  if (outbox_.empty())
    notes_.push_back(line);
  else
    outbox_.back().notesAfter.push_back(line);
}

std::string HandTable::Name(int seat) const {
  return (IsClient(seat) ? "the client " : "robot ") +
         seats_[static_cast<size_t>(seat)].profile.account + " (seat " + std::to_string(seat) + ")";
}

// -1 means no deadline. With 8 s turns: bids 10 s, offers 15 s, a discard 10 s and the ready 17 s.
// A pending reconnect gets 30 s whatever is awaited.
double HandTable::AnswerSeconds() const {
  const double turn = options_.turnSeconds;
  if (awaitingReconnect_) return 30;
  switch (awaiting_) {
    case Awaiting::Login:
      return 30;
    case Awaiting::Bids:
      return turn + 2;
    case Awaiting::TurnAnswer:
    case Awaiting::ClaimAnswer:
      return turn + turn / 2 + 3;  // a kong or chi choice halves a second countdown
    case Awaiting::Discard:
      return turn + 2;
    case Awaiting::Ready:
      return 15 + 2;
    case Awaiting::Done:
      break;
  }
  return -1;
}

std::string HandTable::Receive(const varlemo::Frame& frame) {
  const auto read = ReadClientFrame(frame, context_);
  if (const std::string* error = std::get_if<std::string>(&read)) return *error;
  return OnMove(std::get<ClientMove>(read));
}

std::string HandTable::OnMove(const ClientMove& m) {
  using Kind = ClientMove::Kind;
  const auto unexpected = [&] {
    return "a " + KindName(m.kind) + " while the stand-in waits for " + AwaitingName(awaiting_);
  };
  // While a reconnect is awaited only a reconnect is accepted, and a reconnect at any other time
  // is an error.
  if (awaitingReconnect_ || m.kind == Kind::Reconnect) {
    if (awaitingReconnect_ && m.kind == Kind::Reconnect) return OnReconnect(m.account);
    return awaitingReconnect_ ? "a " + KindName(m.kind) + " on the new link before the reconnect"
                              : std::string("a reconnect while the link is up");
  }
  if (m.kind == Kind::Login)
    return awaiting_ == Awaiting::Login ? OnLogin(m.account) : unexpected();
  // Before the login nothing else is accepted, keep-alives included.
  if (awaiting_ == Awaiting::Login) return unexpected();
  switch (m.kind) {
    case Kind::KeepAlive:
    case Kind::Chat:
      // After the login, keep-alives and chat are accepted in every state and change nothing.
      return "";
    case Kind::Leave:
      return OnLeave();
    case Kind::SideBet:
      return awaiting_ == Awaiting::Bids ? OnSideBet(m.value) : unexpected();
    case Kind::Ready:
      // A ready may cross the status that ended the game for lack of coins.
      if (awaiting_ == Awaiting::Done && handNumber_ == options_.coinsShortHand) return "";
      return awaiting_ == Awaiting::Ready ? OnReady() : unexpected();
    case Kind::Claim:
      if (awaiting_ == Awaiting::TurnAnswer) return OnTurnAnswer(m);
      if (awaiting_ == Awaiting::ClaimAnswer) return OnClaimAnswer(m);
      return unexpected();
    case Kind::Discard:
      if (awaiting_ == Awaiting::TurnAnswer)
        return "a discard before the own turn's offer was answered (the pass comes first)";
      return awaiting_ == Awaiting::Discard ? OnDiscard(m.tiles[0]) : unexpected();
    case Kind::Login:
    case Kind::Reconnect:
      break;
  }
  return unexpected();
}

// Each robot profile is used once, in order, skipping any whose account equals the client's.
std::string HandTable::OnLogin(const std::string& account) {
  int robot = 0;
  for (int seat = 0; seat < 4; ++seat) {
    Seat& s = seats_[static_cast<size_t>(seat)];
    if (IsClient(seat)) {
      s.profile = kOwn;
      s.profile.account = account;
      continue;
    }
    while (kRobots[robot].account == account) ++robot;
    s.profile = kRobots[robot++];
  }
  // When watching, no seating frames are queued: the robots play the hand with joined_ false, so
  // nothing more is queued until WatcherJoins.
  if (!Watching()) {
    Seating();
    return "";
  }
  // A watcher hears nothing of the hand until it joins.
  Send(frames_.LoginAccepted(options_.turnSeconds));
  Note("the client watches " + Name(client_) + ", player id " +
       std::to_string(Player(client_).playerId));
  joined_ = false;
  // The first dealer is random unless given; firstDealer_ marks when the prevailing wind moves on.
  firstDealer_ = dealer_ = options_.firstDealer >= 0 ? options_.firstDealer : rng_.Below(4);
  StartHand(0);
  return "";
}

void HandTable::Seating() {
  Send(frames_.LoginAccepted(options_.turnSeconds));
  // The own profile, the others as they join (no seat yet), the four names, then every
  // profile with its seat and the others' ready marks.
  Send(frames_.PlayerInfo(15, seats_[static_cast<size_t>(client_)].profile, false));
  for (int seat = 0; seat < 4; ++seat)
    if (!IsClient(seat))
      Send(frames_.PlayerInfo(0, seats_[static_cast<size_t>(seat)].profile, false));
  for (int seat = 0; seat < 4; ++seat)
    Send(frames_.PlayerName(Bit(seat), seats_[static_cast<size_t>(seat)].profile.account));
  // From here the client's frames must carry its seat bit. The flag is set when the frames are
  // queued, not when they are sent.
  context_.seated = true;
  for (int seat = 0; seat < 4; ++seat)
    Send(frames_.PlayerInfo(Bit(seat), seats_[static_cast<size_t>(seat)].profile, false), 0,
         seat == 3 ? kSeatWindSeconds : kTick);
  for (int seat = 0; seat < 4; ++seat)
    if (!IsClient(seat)) Send(frames_.Ready(seats_[static_cast<size_t>(seat)].profile.account));
  Note("seated the client at seat " + std::to_string(client_) + " with three robots");
  firstDealer_ = dealer_ = options_.firstDealer >= 0 ? options_.firstDealer : rng_.Below(4);
  StartHand(options_.firstHandDelay);
}

// Clears every seat's hand and bets. The configured walls serve the first hands, and a shuffled
// wall is used after that.
void HandTable::StartHand(double pause) {
  ++handNumber_;
  for (Seat& s : seats_) {
    s.hand = PlayerHand{};
    s.bets = SideBets{};
  }
  const size_t index = static_cast<size_t>(handNumber_ - 1);
  wall_ = index < options_.walls.size() ? options_.walls[index] : Wall::Shuffled(rng_);
  wild_ = flipped_ = 0;
  drawsInPlay_ = 0;
  rivers_ = {};
  kongDraw_ = false;
  // Unless set, winDraw_ is 0 (no robot wins) with a 25 % chance, and otherwise a draw from 10 to
  // 59.
  winDraw_ = options_.winDraw >= 0 ? options_.winDraw : (rng_.Chance(25) ? 0 : 10 + rng_.Below(50));
  std::array<int, 4> dice{};
  for (int& d : dice) d = 1 + rng_.Below(6);
  dice_ = dice;
  Note("hand " + std::to_string(handNumber_) + ": " + Name(dealer_) + " deals" +
       (winDraw_ > 0 ? ", a robot wins at draw " + std::to_string(winDraw_) : ""));
  Send(frames_.HandStart(Bit(dealer_), dice, wind_), pause, kHandStartSeconds);
  Send(frames_.GameStatus(Bit(dealer_), kStatusDealerAnnounced));
  for (int seat = 0; seat < 4; ++seat) {
    if (IsClient(seat)) continue;
    const int roll = rng_.Below(10);
    // Of the ten rolls, 0 to 5 pass (bid 0), 6 to 8 bid the dealer bet (1) and 9 bids the run (2).
    const int bid = roll < 6 ? 0 : roll < 9 ? 1 : 2;
    SideBets& bets = seats_[static_cast<size_t>(seat)].bets;
    bets.dealer = bid == 1;
    bets.run = bid == 2;
    Send(frames_.SideBet(Bit(seat), bid), options_.robotSeconds / 2);
  }
  clientBids_.clear();
  awaiting_ = Awaiting::Bids;
  // While watching no bids are awaited, so the deal follows at once.
  if (Watching()) Deal();  // four robots: nobody to wait for
}

// The prompt closes on a pass, or once both bets are in. For example, 1 then 2 closes it, as does
// 2 then 0, while 1 alone keeps it open.
std::string HandTable::OnSideBet(int bid) {
  // The prompt takes the dealer bet and the run in either order, or a pass (by the click
  // or the time-out), which closes it.
  if (std::find(clientBids_.begin(), clientBids_.end(), bid) != clientBids_.end())
    return "the side bet " + std::to_string(bid) + " a second time in one hand";
  clientBids_.push_back(bid);
  SideBets& bets = seats_[static_cast<size_t>(client_)].bets;
  bets.dealer = bets.dealer || bid == 1;
  bets.run = bets.run || bid == 2;
  Send(frames_.SideBet(Bit(client_), bid));
  const bool closed = bid == 0 || (bets.dealer && bets.run);
  if (!closed) return "";
  // The hand after the last one asked for is started but stops here, after the bids, in Done.
  if (stopAfterBids_) {
    awaiting_ = Awaiting::Done;
    Note("played " + std::to_string(handsPlayed_) + " hands; hand " + std::to_string(handNumber_) +
         " has started");
    return "";
  }
  Deal();
  return "";
}

// Twelve tiles per seat come from the head, 48 in all, starting from the client.
void HandTable::Deal() {
  Wall& wall = *wall_;
  // Dealt in sixes from the head, the client first and on around the table, twice; the
  // client hears only its own twelve.
  std::vector<Tile> own;
  for (int round = 0; round < 2; ++round)
    for (int k = 0; k < 4; ++k) {
      const int seat = (client_ + k) % 4;
      for (int i = 0; i < 6; ++i) {
        const Tile t = wall.DrawHead();
        HandOf(seat).Add(t);
        if (Shown(seat)) own.push_back(t);
      }
    }
  Send(frames_.Deal(Bit(client_), own));
  // The thirteenth tiles from the dealer on, and the dealer's fourteenth, as draws.
  for (int k = 0; k <= 4; ++k) {
    const int seat = (dealer_ + k) % 4;
    const Tile t = wall.DrawHead();
    HandOf(seat).Add(t);
    const bool endOfDeal = IsClient(seat) && (k == 4 || (k > 0 && seat != dealer_));
    Send(frames_.Draw(Bit(seat), Shown(seat) ? t : 0), 0, endOfDeal ? kEndOfDealSeconds : kTick);
  }
  // Flowers are replaced starting from the dealer. The wild tile is fixed only after that, from
  // the flipped tile.
  for (int k = 0; k < 4; ++k) ReplaceFlowers((dealer_ + k) % 4);
  flipped_ = wall.Flipped();
  wild_ = WildAfter(flipped_);
  Send(frames_.WildTile(wild_, flipped_));
  Note("dealt; the client holds " + TileNames(HandOf(client_).concealed) + "; wild tile " +
       TileName(wild_) + " (face up " + TileName(flipped_) + ")");
  BeginTurn(dealer_, false, false);
}

// Returns false when the wall runs out during a replacement; the caller then ends the hand as
// drawn. Replacements come from the tail.
bool HandTable::ReplaceFlowers(int seat) {
  PlayerHand& hand = HandOf(seat);
  // The lowest first: the client sorts its flowers to the end in rising order and puts a
  // replacement into its first flower.
  while (const std::optional<Tile> flower = hand.LowestFlower()) {
    if (wall_->Empty()) return false;
    hand.Remove(*flower);
    hand.flowers.push_back(*flower);
    const Tile t = wall_->DrawTail();
    hand.Add(t);
    // Before the wild tile is set, the client's replacements belong to the deal and get the
    // end-of-deal time.
    const bool ownBeforeWild = IsClient(seat) && wild_ == 0;
    Send(frames_.FlowerReplace(Bit(seat), *flower, Shown(seat) ? t : 0), 0,
         ownBeforeWild ? kEndOfDealSeconds : kTick);
  }
  return true;
}

// The watcher joining, the newcomer and the drop all happen before draw number drawsInPlay_+1. The
// drop happens only in the first hand and only at exactly dropDraw. An empty wall before the draw
// ends the hand drawn. A kong's replacement comes from the tail and sets kongDraw_ for the
// scoring.
void HandTable::BeginTurn(int seat, bool draw, bool fromTail) {
  kongDraw_ = fromTail;
  if (draw) {
    if (!joined_ && drawsInPlay_ + 1 >= options_.joinDraw) WatcherJoins();
    if (joined_ && !replaced_ && options_.replaceDraw > 0 && handNumber_ == 1 &&
        drawsInPlay_ + 1 >= options_.replaceDraw)
      NewcomerTakesASeat();
    if (!dropped_ && options_.dropDraw > 0 && handNumber_ == 1 &&
        drawsInPlay_ + 1 == options_.dropDraw)
      DropLink();
    if (wall_->Empty()) return EndHand(-1, -1);
    const Tile t = fromTail ? wall_->DrawTail() : wall_->DrawHead();
    ++drawsInPlay_;
    HandOf(seat).Add(t);
    Send(frames_.Draw(Bit(seat), Shown(seat) ? t : 0),
         IsClient(seat) ? 0 : options_.robotSeconds / 2, kDrawSeconds);
    if (!ReplaceFlowers(seat)) return EndHand(-1, -1);
  }
  // The client's turn always starts with an offer, in which a pass is always included.
  if (IsClient(seat)) return OfferTurn(true);
  RobotTurn(seat);
}

void HandTable::OfferTurn(bool huAllowed) {
  int mask = ActPass | TurnClaims(HandOf(client_), wild_, huAllowed);
  if (wall_->Empty()) mask &= ~(ActAnGang | ActJiaGang);  // no tile to replace a kong
  offerMask_ = mask;
  discarder_ = -1;
  offered_ = 0;
  Send(frames_.ClaimOptions(Bit(client_), mask));
  awaiting_ = Awaiting::TurnAnswer;
}

void HandTable::RobotTurn(int seat) {
  // winDraw_ 0 never triggers; otherwise the robot whose turn comes at or after that draw wins.
  if (winDraw_ > 0 && drawsInPlay_ >= winDraw_) {
    Send(frames_.Claim(Bit(seat), ActHu, 0, 0, 0), options_.robotSeconds);
    Note(Name(seat) + " wins self-drawn at draw " + std::to_string(drawsInPlay_));
    return EndHand(seat, -1);
  }
  if (options_.livelyRobots && RobotKongsOnTurn(seat)) return;
  DiscardBy(seat, ChooseRobotDiscard(seat), options_.robotSeconds);
}

// A robotDiscard callback in the options takes the place of RobotDiscard.
Tile HandTable::ChooseRobotDiscard(int seat) {
  const PlayerHand& hand = HandOf(seat);
  return options_.robotDiscard ? options_.robotDiscard(seat, hand)
                               : RobotDiscard(hand, wild_, rng_);
}

// rivers_ counts each seat's discards; a claim of the tile takes one back from the discarder.
void HandTable::DiscardBy(int seat, Tile tile, double pause) {
  HandOf(seat).Remove(tile);
  ++rivers_[static_cast<size_t>(seat)];
  Send(frames_.Discard(Bit(seat), tile), pause);
  AfterDiscard(seat, tile);
}

// The client is offered only a robot's discard, and never while watching. Only the seat before the
// client (client+3) counts as from the left, and an empty mask means no offer.
void HandTable::AfterDiscard(int seat, Tile tile) {
  if (!IsClient(seat) && !Watching()) {
    const bool fromLeft = seat == (client_ + 3) % 4;
    int mask = DiscardClaims(HandOf(client_), tile, fromLeft, wild_);
    if (wall_->Empty()) mask &= ~ActMingGang;
    if (mask != 0) {
      offerMask_ = mask | ActPass;
      discarder_ = seat;
      offered_ = tile;
      Send(frames_.ClaimOptions(Bit(client_), offerMask_));
      awaiting_ = Awaiting::ClaimAnswer;
      return;
    }
  }
  RobotClaimsOrNext(seat, tile);
}

// Robots are asked in seat order after the discarder, and the first that takes the peng discards
// at once. That discard runs AfterDiscard again.
bool HandTable::RobotPengs(int discarder, Tile tile) {
  for (int k = 1; k <= 3; ++k) {
    const int seat = (discarder + k) % 4;
    if (IsClient(seat) || !RobotTakesPeng(HandOf(seat), tile, wild_, rng_)) continue;
    PlayerHand& hand = HandOf(seat);
    hand.Remove(tile);
    hand.Remove(tile);
    hand.melds.push_back({MeldKind::Peng, {tile, tile, tile}});
    --rivers_[static_cast<size_t>(discarder)];
    Send(frames_.Claim(Bit(seat), ActPeng, tile, tile, tile), options_.robotSeconds);
    Note(Name(seat) + " pengs " + TileName(tile));
    DiscardBy(seat, ChooseRobotDiscard(seat), options_.robotSeconds);
    return true;
  }
  return false;
}

// Priority: a lively robot's win or kong, then any robot's peng, then a lively robot's chi;
// otherwise the next seat draws.
void HandTable::RobotClaimsOrNext(int discarder, Tile tile) {
  const bool lively = options_.livelyRobots;
  if (lively && RobotWinsOrKongs(discarder, tile)) return;
  if (RobotPengs(discarder, tile)) return;
  if (lively && RobotChis(discarder, tile)) return;
  BeginTurn((discarder + 1) % 4, true, false);
}

// The answer must be one of the offered bits. A pass moves on to the discard, and both kongs draw
// their replacement from the tail.
std::string HandTable::OnTurnAnswer(const ClientMove& m) {
  PlayerHand& hand = HandOf(client_);
  if ((offerMask_ & m.value) == 0)
    return "the claim " + std::to_string(m.value) + " on an offer of " + std::to_string(offerMask_);
  const Tile t = m.tiles[2];
  switch (m.value) {
    case ActPass:
      awaiting_ = Awaiting::Discard;
      return "";
    case ActAnGang:
      // A concealed kong needs all three values equal to the tile and four of it in hand.
      if (m.tiles[0] != t || m.tiles[1] != t || hand.Count(t) != 4)
        return "a concealed kong of " + TileName(t) + " without four in hand";
      for (int i = 0; i < 4; ++i) hand.Remove(t);
      hand.melds.push_back({MeldKind::AnGang, {t, t, t}});
      Send(frames_.Claim(Bit(client_), ActAnGang, t, t, t));
      Note("the client kongs " + TileName(t) + " concealed");
      BeginTurn(client_, true, true);
      return "";
    case ActJiaGang: {
      if (!hand.Has(t)) return "a single-tile kong of " + TileName(t) + ", which it does not hold";
      const auto peng = std::find_if(hand.melds.begin(), hand.melds.end(), [&](const Meld& x) {
        return x.kind == MeldKind::Peng && x.tiles[0] == t;
      });
      // A single-tile kong upgrades a peng of the tile. Without a peng, only a red dragon or the
      // wild tile can be laid aside.
      if (peng != hand.melds.end()) {
        peng->kind = MeldKind::AddedGang;
      } else if (t == kRedDragon || t == wild_) {
        hand.laidAside.push_back(t);
      } else {
        return "a single-tile kong of " + TileName(t) + " with no peng of it";
      }
      hand.Remove(t);
      Send(frames_.Claim(Bit(client_), ActJiaGang, 0, 0, t));
      Note("the client lays " + TileName(t) + " aside");
      BeginTurn(client_, true, true);
      return "";
    }
    case ActHu:
      Send(frames_.Claim(Bit(client_), ActHu, 0, 0, 0));
      Note("the client wins self-drawn");
      EndHand(client_, -1);
      return "";
    default:
      return "the claim " + std::to_string(m.value) + " on the own turn";
  }
}

// The claim must be one of the offered bits and refers to the tile and discarder stored with the
// offer.
std::string HandTable::OnClaimAnswer(const ClientMove& m) {
  PlayerHand& hand = HandOf(client_);
  if ((offerMask_ & m.value) == 0)
    return "the claim " + std::to_string(m.value) + " on an offer of " + std::to_string(offerMask_);
  const Tile t = offered_;
  const int from = discarder_;
  const auto threeOf = [&](Tile x) {
    return m.tiles[0] == x && m.tiles[1] == x && m.tiles[2] == x;
  };
  switch (m.value) {
    case ActPass:
      // On a pass the robots get their chance at the discard.
      RobotClaimsOrNext(from, t);
      return "";
    case ActChi: {
      // The chi's third value must be the discard. The other two are ordered by SortKey before
      // they are compared with what ChiPairs allows.
      if (m.tiles[2] != t) return "a chi whose third tile is not the discard " + TileName(t);
      std::array<Tile, 2> pair{m.tiles[0], m.tiles[1]};
      if (SortKey(pair[0]) > SortKey(pair[1])) std::swap(pair[0], pair[1]);
      const auto pairs = ChiPairs(hand, t);
      if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end())
        return "a chi of " + TileNames({m.tiles[0], m.tiles[1], t}) + " the hand cannot make";
      // A robot's peng goes before a chi.
      if (RobotPengs(from, t)) return "";
      hand.Remove(m.tiles[0]);
      hand.Remove(m.tiles[1]);
      hand.melds.push_back({MeldKind::Chi, m.tiles});
      --rivers_[static_cast<size_t>(from)];
      Send(frames_.Claim(Bit(client_), ActChi, m.tiles[0], m.tiles[1], t));
      Note("the client chis " + TileNames({m.tiles[0], m.tiles[1], t}));
      OfferTurn(false);
      return "";
    }
    case ActPeng:
      // threeOf requires all three values to be the discard, and the hand must hold at least two
      // of it (three for the exposed kong below).
      if (!threeOf(t) || hand.Count(t) < 2) return "a peng that is not of the discard";
      hand.Remove(t);
      hand.Remove(t);
      hand.melds.push_back({MeldKind::Peng, {t, t, t}});
      --rivers_[static_cast<size_t>(from)];
      Send(frames_.Claim(Bit(client_), ActPeng, t, t, t));
      Note("the client pengs " + TileName(t));
      OfferTurn(false);
      return "";
    case ActMingGang:
      if (!threeOf(t) || hand.Count(t) < 3) return "an exposed kong that is not of the discard";
      for (int i = 0; i < 3; ++i) hand.Remove(t);
      hand.melds.push_back({MeldKind::MingGang, {t, t, t}});
      --rivers_[static_cast<size_t>(from)];
      Send(frames_.Claim(Bit(client_), ActMingGang, t, t, t));
      Note("the client kongs " + TileName(t));
      BeginTurn(client_, true, true);
      return "";
    case ActHu:
      // The won tile joins the hand, and kongDraw_ is cleared because a win on a discard is not a
      // kong draw.
      hand.Add(t);
      --rivers_[static_cast<size_t>(from)];
      Send(frames_.Claim(Bit(client_), ActHu, 0, 0, 0));
      Note("the client wins on " + TileName(t) + " from " + Name(from));
      kongDraw_ = false;
      EndHand(client_, from);
      return "";
    default:
      return "the claim " + std::to_string(m.value) + " on a discard";
  }
}

std::string HandTable::OnDiscard(Tile tile) {
  if (!HandOf(client_).Has(tile))
    return "a discard of " + TileName(tile) + ", which it does not hold";
  DiscardBy(client_, tile, 0);
  return "";
}

// Shows the concealed tiles of every hidden seat, four per frame in the order they came; for
// example, 14 tiles go out as 4, 4, 4 and 2. Only the first frame carries wall tiles: two from the
// tail and three from the head, when at least five are left, otherwise zeros.
void HandTable::RevealRobots() {
  bool first = true;
  for (int seat = 0; seat < 4; ++seat) {
    if (Shown(seat)) continue;
    // As many tiles as the seat holds concealed, four a frame, in the order they came:
    // a winner's drawn tile last.
    const std::vector<Tile>& tiles = HandOf(seat).concealed;
    for (size_t k = 0; k < tiles.size(); k += 4) {
      const std::vector<Tile> part(
          tiles.begin() + static_cast<long>(k),
          tiles.begin() + static_cast<long>(std::min(k + 4, tiles.size())));
      std::array<Tile, 5> wall{};
      if (first && wall_->Left() >= 5)
        wall = {wall_->PeekTail(0), wall_->PeekTail(1), wall_->PeekHead(0), wall_->PeekHead(1),
                wall_->PeekHead(2)};
      first = false;
      Send(frames_.ShowHand(Bit(seat), part, wall));
    }
  }
}

void HandTable::EndHand(int winner, int payer) {
  // A watcher that has not joined yet joins now, so it sees the result.
  if (!joined_) WatcherJoins();
  if (winner < 0) Note("hand " + std::to_string(handNumber_) + " is drawn: the wall is empty");
  RevealRobots();
  HandOutcome outcome;
  outcome.winner = winner;
  outcome.payer = payer;
  // Kong-draw scoring applies only to a self-drawn win.
  outcome.kongDraw = winner >= 0 && payer < 0 && kongDraw_;
  outcome.dealer = dealer_;
  std::array<PlayerHand, 4> hands;
  std::array<std::string, 4> titles;
  for (int seat = 0; seat < 4; ++seat) {
    outcome.bets[static_cast<size_t>(seat)] = seats_[static_cast<size_t>(seat)].bets;
    hands[static_cast<size_t>(seat)] = HandOf(seat);
    titles[static_cast<size_t>(seat)] = seats_[static_cast<size_t>(seat)].profile.title;
  }
  const std::array<SeatScore, 4> scores = ScoreHand(outcome, hands, wild_, titles);
  for (int seat = 0; seat < 4; ++seat) {
    const SeatScore& s = scores[static_cast<size_t>(seat)];
    // Each seat's settlement gives a win flag for a positive total and the total's absolute value.
    Send(frames_.Settlement(Bit(seat), s.total > 0, s.total < 0 ? -s.total : s.total,
                            options_.settlementLines));
  }
  std::string sheet;
  for (int seat = 0; seat < 4; ++seat) {
    const SeatScore& s = scores[static_cast<size_t>(seat)];
    Send(frames_.HandResult(Bit(seat), kStake, true, 1, s.rows));
    seats_[static_cast<size_t>(seat)].profile.coins += s.final;
    sheet +=
        " " + seats_[static_cast<size_t>(seat)].profile.account + " " + std::to_string(s.final);
  }
  ++handsPlayed_;
  Note("hand " + std::to_string(handNumber_) + " ended:" + sheet);
  // The dealer keeps the deal on a win or a drawn hand; otherwise it passes to the next
  // seat, and the prevailing wind moves on once every seat has dealt.
  if (winner >= 0 && winner != dealer_) {
    dealer_ = (dealer_ + 1) % 4;
    if (dealer_ == firstDealer_) wind_ = wind_ % 4 + 1;
  }
  awaiting_ = Awaiting::Ready;
  // Only in play, and only after the set hand: the seat after the client runs short, and the game
  // ends in Done.
  if (!Watching() && handNumber_ == options_.coinsShortHand) {
    const int broke = (client_ + 1) % 4;
    Send(frames_.GameStatus(static_cast<uint8_t>(15 - Bit(broke)), kStatusCoinsShort), 1);
    Note(Name(broke) + " lacks coins; the game is over");
    awaiting_ = Awaiting::Done;
    return;
  }
  // Outside watching, the next hand waits for the client's ready.
  if (!Watching()) return;
  // The player after the watched one leaves, which ends the watching.
  const int leaver = (client_ + 1) % 4;
  Send(frames_.PlayerLeft(Player(leaver).account), 3);
  Note(Name(leaver) + " leaves the table");
  awaiting_ = Awaiting::Done;
}

// Only the first two dice are kept, and flowers is the count across all four seats.
TableView HandTable::View() const {
  TableView view;
  view.dealer = dealer_;
  view.dice = {dice_[0], dice_[1]};
  view.wild = wild_;
  view.flipped = flipped_;
  view.rivers = rivers_;
  for (int seat = 0; seat < 4; ++seat) {
    view.hands[static_cast<size_t>(seat)] = Hand(seat);
    view.flowers += static_cast<int>(Hand(seat).flowers.size());
  }
  return view;
}

void HandTable::WatcherJoins() {
  // joined_ is set first, so the restore frames below are queued.
  joined_ = true;
  const std::vector<varlemo::Frame> restore = RestoreFrames(frames_, View(), RestoreFor::Watcher);
  // The table state, the four players (one of them the watched player), the seat tiles.
  Send(restore[0], 1);
  for (int seat = 0; seat < 4; ++seat) Send(frames_.PlayerInfo(Bit(seat), Player(seat), false));
  for (size_t k = 1; k < restore.size(); ++k)
    Send(restore[k], 0, k + 1 == restore.size() ? kRestoreSeconds : kTick);
  // From here the client's frames must carry the watched seat's bit.
  context_.seated = true;
  Note("the watcher joins before draw " + std::to_string(drawsInPlay_ + 1) + " of hand " +
       std::to_string(handNumber_));
}

// The restore is built from the table as it stands at the drop and kept in restore_. The drop
// marker is queued, and every frame queued after it waits behind it.
void HandTable::DropLink() {
  dropped_ = true;
  restore_ = {frames_.ReconnectAccepted(Bit(client_))};
  for (const varlemo::Frame& f : RestoreFrames(frames_, View(), RestoreFor::Reconnect))
    restore_.push_back(f);
  outbox_.push_back({varlemo::Frame{}, options_.robotSeconds, 0, {}, true});
  Note("the link drops before draw " + std::to_string(drawsInPlay_ + 1));
}

// The account must be the client's own.
std::string HandTable::OnReconnect(const std::string& account) {
  if (account != Player(client_).account)
    return "a reconnect as " + account + ", not as " + Player(client_).account;
  awaitingReconnect_ = false;
  // The answer and the restore go out before what was waiting behind the drop.
  for (auto f = restore_.rbegin(); f != restore_.rend(); ++f)
    outbox_.push_front({*f, 0, kTick, {}, false});
  outbox_[restore_.size() - 1].clientSeconds = kRestoreSeconds;
  Note("the client is back; its table is restored");
  return "";
}

// The client's ready is echoed, then the robots' readies.
std::string HandTable::OnReady() {
  Send(frames_.Ready(seats_[static_cast<size_t>(client_)].profile.account));
  for (int seat = 0; seat < 4; ++seat)
    if (!IsClient(seat)) Send(frames_.Ready(seats_[static_cast<size_t>(seat)].profile.account));
  // Once enough hands are played, the next hand starts but stops after its bids. For example, with
  // --hands 2, the third hand ends in Done after the bids.
  stopAfterBids_ = options_.hands > 0 && handsPlayed_ >= options_.hands;
  StartHand(0);
  return "";
}

}  // namespace stub::hand
