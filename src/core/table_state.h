#pragma once

#include <cstdint>
#include <string>

#include "core/player_info.h"
#include "core/seat_hand.h"
#include "platform/client_error.h"
#include "protocol/server_messages.h"

namespace varlemo {

// The table state shared by every handler and timer of the client, with its start values,
// in named groups. 16-bit flags hold -1 for true and 0 for false; plain flags are bools.
//
// A new field goes into the group whose meaning it shares (the seating commands' counters
// into Seating, a tile of the hand into HandState, an answer to a claim offer into
// ClaimOffer, ...); a concern that fits none gets a group of its own here. What belongs to
// one layer's machinery only (the link's rings and ticks, a window's own controls) stays
// with that layer.

// The login and the stay at the table: the link's state as far as handlers see it, the game
// under way, the lobby and the mode of this run.
struct LoginState {
  int16_t LoginOK = 0;
  int16_t LoginPending = 0;
  int16_t GameStarted = 0;
  int16_t GameRunning = 0;
  int16_t NewHandReady = 0;
  int16_t TableClosed = 0;
  int16_t Reconnected = 0;
  int16_t FirstStart = -1;
  // The client is leaving the table: the leave packet's wait or the session reset runs with
  // events running, or a dialog is on its way back to the lobby. A dialog's OK then does
  // nothing, so one leave never starts another inside it.
  bool LeaveRunning = false;
  int32_t LobbyHwnd = 0;
  // Captions from the command line: every lookup of the lobby window finds it by
  // LobbyCaption; the table window takes TableCaption in caption mode.
  std::string LobbyCaption;
  std::string TableCaption;
  // -1 while watching a table instead of playing.
  int16_t WatchMode = 0;
  int16_t CameraOn = 0;
  // The video requests to the seated players went out after the relay login: a player who
  // joins later gets a request of his own.
  int16_t VideoRequested = 0;
  // The video relay reported the login and its requests were handled.
  int16_t RelayLoggedIn = 0;
  std::string BannerURL;
  int16_t BannerFailed = 0;
  // The debug log's header has been written in this run.
  bool LogHeaderDone = false;
};

// Who sits where: the names by server seat and the counters of the seating commands.
struct Seating {
  Checked<std::string, 0, 3> SeatNames;
  int16_t SeatPacketCount = 0;
  int16_t PlayerCount = 0;
  int16_t WindPickPending = 0;
  int16_t TableRestored = 0;
  // A table already in play when joining: its dealer (a seat bit) and its two dice.
  uint8_t DealerSeat = 0;
  Checked<int16_t, 0, 1> TableDice;
  // The rebuild of a table in play from its four seat tiles reports: each seat's river
  // length by relative position, the largest head and the smallest tail figure of the
  // reports, and the wall positions the rebuild has taken from the head so far.
  Checked<int16_t, 0, 3> RestoreCounts;
  int16_t RestoreHeadMax = 0;
  int16_t RestoreTailMin = 0;
  int16_t RestoreWallIndex = 0;
  // While watching: the four player-information frames the watched table is rebuilt from;
  // an index is free while its command byte (3) is 0.
  Checked2<uint8_t, 0, 3, 0, 271> WatchInfoPackets;
};

// The voice sets drawn for the four players once the seats are known, by relative position.
struct VoiceSets {
  // Each player's voice number as drawn; the sound settings put it back on cancel.
  Checked<std::string, 0, 3> SavedVoiceNo;
  // The draws already given out at this table: male 0..4, female 0..5.
  Checked<bool, 0, 5> MaleVoiceUsed;
  Checked<bool, 0, 5> FemaleVoiceUsed;
};

// The hand under way: its number, the wall, the tiles shown and the discards.
struct HandState {
  int16_t juNum = 0;  // the hand number of this stay at the table
  int16_t HandInProgress = 0;
  int16_t DrawCount = 0;
  int16_t WildTile = 0;
  int16_t FlippedTile = 0;
  int16_t FlippedTileImage = 0;
  Checked<int16_t, 0, 3> TileWidth;
  Checked<int16_t, 0, 3> TileHeight;
  int16_t DrawFromHead = 0;
  // Wall head (next draw) and tail (next replacement draw), image indexes 0..143.
  int16_t MJPOINT = 0;
  int16_t MJFIRST = 0;
  int16_t MustDiscard = 0;
  int16_t LastDiscardTile = 0;
  int16_t LastDiscardImage = -1;
  uint8_t LastDiscardPos = 0;
  int16_t LastDiscardX = 0;
  int16_t LastDiscardY = 0;
  int16_t DiscardTaken = 0;
  int16_t BlinkCount = 0;
  int16_t BlinkImage = -1;
  // The 400 ms blink of the last discard and the chat button runs, from a hand's start until
  // the table is left; BlinkTicks counts the main loop's ticks since its last step.
  bool BlinkOn = false;
  int32_t BlinkTicks = 0;
  int16_t WinnerPos = 0;
  Checked<int16_t, 0, 23> RightDiscards;
  int16_t RightDiscardCount = 0;
  int16_t OwnFlowerPending = 0;
  Checked<int16_t, 0, 3> FlowerPending;
  Checked2<int16_t, 1, 3, 0, 20> RevealedTiles;
  Checked2<int16_t, 0, 3, 0, 20> RevealedFlowers;
  Checked<int16_t, 0, 4> WallRevealTiles;
  Checked<int16_t, 0, 4> WallRevealImages;
  uint8_t WallRevealCount = 0;
  Checked<int16_t, 0, 15> HiddenGangImages;
  Checked<int16_t, 0, 15> HiddenGangTiles;
  Checked<uint8_t, 0, 15> HiddenGangPos;
  uint8_t HiddenGangCount = 0;
  Checked2<int16_t, 0, 3, 0, 7> SpecialGangImages;
  int16_t RoundWindPic = 0;
};

// The claim offer to the local player and its answer, and the claim bubbles shown.
struct ClaimOffer {
  Checked<int16_t, 0, 4> ClaimOffered;
  int16_t ClaimAnswered = 0;
  int16_t ClaimFlags = 0;
  Checked<int16_t, 0, 9> GangOptions;
  Checked<int16_t, 0, 5> ChiOptions;
  int16_t ChiLockPending = 0;
  int16_t HandLocked = 0;
  int16_t ActionPhase = 0;
  int16_t BubbleShown = 0;
  int16_t BubblePos = 0;
  // The main loop's ticks since a bubble was shown; it goes at 40 (2 s).
  int32_t BubbleTicks = 0;
};

// The turn and ready countdowns, the time-outs and the boss mode they lead to.
struct Countdowns {
  int16_t TurnSeconds = 8;
  // The turn time the last accepted login set (8 before one): a return from boss mode
  // restores it.
  int16_t LoginTurnSeconds = 8;
  int16_t CountdownSeconds = 0;
  bool TurnCountdownOn = false;
  bool ReadyCountdownOn = false;
  int16_t TimeoutCount = 0;
  int16_t TimeoutLimit = 0;
  int16_t BossMode = 0;
  // Time of day (seconds since midnight) of the last turn and ready countdown steps.
  float TurnStepTime = 0;
  float ReadyStepTime = 0;
};

// Scores and the server's results.
struct HandResults {
  Checked<double, 0, 3> TotalScore;
  Checked<double, 0, 3> HandScore;
  // The final tally of each seat for the last hand.
  Checked<incoming::HandResult, 0, 3> Tallies;
  int16_t SettleCount = 0;
  int16_t TallyCount = 0;
  int16_t TaxApplied = 0;
  // Per relative position: the settlement has booked this hand's coins and win or loss, so
  // the final tally shows them without booking them again.
  Checked<int16_t, 0, 3> SettlementBooked;
};

// The looks of the command buttons and of the window frame's buttons.
struct ButtonMarks {
  Checked<int16_t, 0, 8> AnNiuPressed;  // per command button: held down
  Checked<int16_t, 0, 8> AnNiuHover;    // per command button: under the mouse
  // Both buttons of the window frame show their normal look.
  int16_t FrameButtonsNormal = 0;
};

// The chat line under the table.
struct ChatState {
  int16_t ChatFlashCount = 0;
  // The chat composer takes a line (-1 from start-up on); 0 for 800 ms after each Enter.
  int16_t ChatAllowed = 0;
  // The address at the start of the chat box, "你对" & nickname & "说: ", or "" when the
  // line is not addressed; and the addressed player's SeatBit (0 once the address is gone).
  std::string ChatPrefix;
  int16_t ChatTarget = 0;
  // A Backspace inside the address: the box's text before it, kept until the next change of
  // the text, which takes the whole address away.
  std::string BackspaceText;
  int16_t PrefixBackspace = 0;
  // Alt (0) and C (1) pressed one after the other, in the chat log or on the table: both
  // together hide the log.
  Checked<int16_t, 0, 1> HotKeyState;
};

// The automatic play's switch and what it knows of the table. The switch is off from
// start-up on and nothing in the client turns it on.
struct RobotPlay {
  int16_t RobotMode = 0;
  // Tiles seen face up on the table this hand, by suit index (0 honours, 1 bamboo,
  // 2 characters, 3 dots) and rank 1..9.
  Checked2<int16_t, 0, 3, 1, 9> SeenCount;
};

struct TableState {
  LoginState login;
  Seating seating;
  HandState hand;
  ClaimOffer claim;
  Countdowns countdown;
  HandResults results;
  ButtonMarks buttons;
  ChatState chat;
  RobotPlay robot;
  VoiceSets voices;

  // The four seat records by relative position.
  Checked<SeatHand, 0, 3> custom;
  // The four players' information records by relative position.
  Checked<PlayerInfo, 0, 3> pinfo;

  // Screen scale: 1.0 on a 1024 x 768 screen or larger, else 0.78125.
  float ScaleX = 1.0f;
  float ScaleY = 1.0f;
};

}  // namespace varlemo
