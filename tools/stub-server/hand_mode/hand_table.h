#pragma once

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "hand_mode/client_frames.h"
#include "hand_mode/player_hand.h"
#include "hand_mode/restore_frames.h"
#include "hand_mode/rng.h"
#include "hand_mode/scoring.h"
#include "hand_mode/server_frames.h"
#include "hand_mode/wall.h"

namespace stub::hand {

struct TableOptions {
  uint64_t seed = 1;
  int clientSeat = 0;            // the client's server seat index, 0..3
  int turnSeconds = 8;           // 1..15
  int hands = 0;                 // hands to play, after which the next is started and the run is
                                 // done; 0 plays on until the client leaves
  std::vector<Wall> walls;       // the walls of the first hands; later hands shuffle their own
  double robotSeconds = 0.6;     // a robot's time to think before it acts
  int winDraw = -1;              // the draw of play at which the robot then drawing wins self-drawn
                                 // (whatever it holds): -1 seeded per hand, 0 never
  bool settlementLines = false;  // the settlement frames ask for the seat's lines too
  double firstHandDelay = 2.0;   // from the seating to the first hand start
  int firstDealer = -1;          // the first hand's dealer seat; -1 seeded
  // Chooses a robot's discard in place of the robots' own rule, when set.
  std::function<Tile(int seat, const PlayerHand& hand)> robotDiscard;
  std::array<uint8_t, 2> session{7, 9};
  // Watching: the client watches the player at this server seat (-1: the client plays). All
  // four seats are robots; the watcher joins before draw `joinDraw` of play of the first
  // hand, and a robot leaves once that hand is over.
  int watchSeat = -1;
  int joinDraw = 1;
  // Playing: the link is dropped before draw `dropDraw` of play of the first hand (0: never);
  // the client must come back with a reconnect, and the table is restored to it.
  int dropDraw = 0;
  // Playing: after hand `coinsShortHand` (0: never) the robot after the client has too few
  // coins to go on, which ends the game at the table.
  int coinsShortHand = 0;
  // Leaving: the first `rejoins` leaves give the hand up, and the client must join again on a
  // new connection that opens with its login; it is then seated anew.
  int rejoins = 0;
  // The robots claim as players do: chi, peng and exposed kongs on discards, concealed and
  // added kongs and red dragons laid aside on their turns, and wins on a discard from the
  // winning draw on (beside the self-drawn win there).
  bool livelyRobots = false;
  // Watching: before this draw of play of the first hand (0: never), the robot opposite the
  // watched player gives its seat to a newcomer, whose profile the watcher gets.
  int replaceDraw = 0;
};

// A frame for the client, with the pause before it goes out and a guess of how long the
// client takes to apply it (one frame a tick, and the animations that block its window).
struct Outgoing {
  varlemo::Frame frame;
  double pause = 0;
  double clientSeconds = 0.06;
  std::vector<std::string> notesAfter;  // what happened once this frame is out
  bool drop = false;                    // no frame: the link is dropped here
};

// What the stand-in waits for from the client.
enum class Awaiting { Login, Bids, TurnAnswer, Discard, ClaimAnswer, Ready, Done };
std::string AwaitingName(Awaiting a);

// The table of the hand mode: the client and three robots play whole hands. It keeps the
// wall and every player's tiles, sends what a server sends (into the outbox, in order) and
// checks each frame of the client against what the client could send at that moment. It
// has no clock and no socket: the runner paces the outbox and times the client's answers.
class HandTable {
 public:
  explicit HandTable(TableOptions options);

  // Takes the client's next frame: "" when the client could have sent it now (the table
  // then plays on), else why not; the run then fails.
  std::string Receive(const varlemo::Frame& frame);

  std::deque<Outgoing>& Outbox() { return outbox_; }
  Awaiting awaiting() const { return awaiting_; }
  // The longest the client may take to answer what it waits for, from the moment the
  // client has applied every frame sent.
  double AnswerSeconds() const;
  int HandsPlayed() const { return handsPlayed_; }
  int HandsAsked() const { return options_.hands; }
  // The hands asked for are played and the next one has started.
  bool Finished() const { return awaiting_ == Awaiting::Done; }
  // Lines saying what happened, for the log: those that follow a frame still in the outbox
  // ride on it (notesAfter); the others are taken here.
  std::vector<std::string> TakeNotes();
  // The runner dropped the link at a drop mark: the next frame must be the reconnect, and
  // nothing goes out until it came.
  void LinkDropped() { awaitingReconnect_ = true; }
  bool AwaitingReconnect() const { return awaitingReconnect_; }
  // The client left and is to join again: the runner takes its next connection.
  bool AwaitingRejoin() const { return awaitingRejoin_; }
  void Rejoined() { awaitingRejoin_ = false; }
  // The client watches instead of playing.
  bool Watching() const { return options_.watchSeat >= 0; }

  // For tests: the players by server seat and the hand's wall, wild tile and dealer.
  const PlayerHand& Hand(int seat) const { return seats_[static_cast<size_t>(seat)].hand; }
  const Profile& Player(int seat) const { return seats_[static_cast<size_t>(seat)].profile; }
  const std::optional<Wall>& CurrentWall() const { return wall_; }
  Tile Wild() const { return wild_; }
  int Dealer() const { return dealer_; }
  int OfferMask() const { return offerMask_; }

 private:
  struct Seat {
    Profile profile;
    PlayerHand hand;
    SideBets bets;
  };

  uint8_t Bit(int seat) const { return static_cast<uint8_t>(1 << seat); }
  // The seat the client plays (none while watching), and the seat whose tiles the frames
  // show: the client's, or the watched player's.
  bool IsClient(int seat) const { return !Watching() && seat == client_; }
  bool Shown(int seat) const { return seat == client_; }
  PlayerHand& HandOf(int seat) { return seats_[static_cast<size_t>(seat)].hand; }
  void Send(const varlemo::Frame& frame, double pause = 0, double clientSeconds = 0.06);
  void Note(const std::string& line);
  std::string Name(int seat) const;

  std::string OnMove(const ClientMove& move);
  std::string OnLogin(const std::string& account);
  std::string OnSideBet(int bid);
  std::string OnTurnAnswer(const ClientMove& move);
  std::string OnClaimAnswer(const ClientMove& move);
  std::string OnDiscard(Tile tile);
  std::string OnReady();

  void Seating();
  void StartHand(double pause);
  void Deal();
  // Flowers in a seat's hand are shown and replaced from the tail; false when the wall ran out.
  bool ReplaceFlowers(int seat);
  void BeginTurn(int seat, bool draw, bool fromTail);
  void OfferTurn(bool huAllowed);
  void RobotTurn(int seat);
  Tile ChooseRobotDiscard(int seat);
  void DiscardBy(int seat, Tile tile, double pause);
  void AfterDiscard(int seat, Tile tile);
  void RobotClaimsOrNext(int discarder, Tile tile);
  bool RobotPengs(int discarder, Tile tile);
  // The lively robots' claims: a win or an exposed kong on the discard, a chi by the next
  // seat, and a kong or a red dragon laid aside on the own turn; true when one was made.
  bool RobotWinsOrKongs(int discarder, Tile tile);
  bool RobotChis(int discarder, Tile tile);
  bool RobotKongsOnTurn(int seat);
  void EndHand(int winner, int payer);
  void RevealRobots();
  // Restores: the watcher joins the hand, or the link drops before a draw.
  TableView View() const;
  void WatcherJoins();
  void NewcomerTakesASeat();
  void DropLink();
  std::string OnReconnect(const std::string& account);
  // The leave frame: the hand goes on, or is given up for a rejoin.
  std::string OnLeave();

  TableOptions options_;
  Rng rng_;
  ServerFrames frames_;
  int client_;
  std::array<Seat, 4> seats_;
  std::deque<Outgoing> outbox_;
  std::vector<std::string> notes_;
  FrameContext context_;
  Awaiting awaiting_ = Awaiting::Login;

  // The hand.
  std::optional<Wall> wall_;
  Tile wild_ = 0;
  Tile flipped_ = 0;
  int dealer_ = 0;
  int firstDealer_ = 0;
  int wind_ = 1;
  int handNumber_ = 0;
  int handsPlayed_ = 0;
  int drawsInPlay_ = 0;
  int winDraw_ = 0;
  bool kongDraw_ = false;  // the tile of the turn came from a kong replacement
  std::vector<int> clientBids_;
  bool stopAfterBids_ = false;
  std::array<int, 4> dice_{};
  std::array<int, 4> rivers_{};  // discards lying in each seat's river

  // Restores.
  bool joined_ = true;  // while false (a watcher not yet joined) nothing is sent
  double lastClientSeconds_ = 0;
  bool dropped_ = false;
  bool awaitingReconnect_ = false;
  std::vector<varlemo::Frame> restore_;  // what a reconnect is answered with
  int rejoinsTaken_ = 0;
  bool replaced_ = false;
  bool awaitingRejoin_ = false;

  // The offer open to the client.
  int offerMask_ = 0;
  int discarder_ = -1;
  Tile offered_ = 0;
};

}  // namespace stub::hand
