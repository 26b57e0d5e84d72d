#include <string>

#include "core/image_tables.h"
#include "core/tiles.h"
#include "dispatch/dealer_wind.h"
#include "dispatch/next_hand.h"
#include "dispatch/server_handlers.h"
#include "input/command_buttons.h"
#include "link/client.h"
#include "link/leave_table.h"
#include "platform/int_math.h"
#include "windows/boards/history_rows.h"

namespace varlemo {
namespace {

constexpr int16_t kSeatsPerGroup = 4;
constexpr long kContinueLook = 6;
constexpr uint8_t kSeatBits = 15;

// The fourth name of a group: the own account name among the four gives the own server seat
// i, and the player at relative position j sits at seat (i - j) And 3. The highest seat
// holding the own name wins; without it the seats stay as they were.
void AssignSeats(TableState& s) {
  const std::string& own = s.custom[0].userName;
  for (int i = 3; i >= 0; --i) {
    if (s.seating.SeatNames[i] != own) continue;
    for (int j = 0; j <= 3; ++j) {
      const auto seat = static_cast<uint8_t>(PowerOfTwo(static_cast<int16_t>((i + 4 - j) % 4)));
      s.custom[j].seat = seat;
      s.custom[j].userName = s.seating.SeatNames[BitToIndex(seat)];
    }
    return;
  }
}

// A watcher neither chats nor starts hands: send, chat log and start stay disabled for the
// rest of the run, showing their hover pictures.
void DisablePlayerButtons(Client& client) {
  for (int i = kSendButton; i <= kStartButton; ++i) {
    client.ui.AnNiu(i).Enabled = false;
    LoadResPicture(client.pictures, client.ui.AnNiu(i), ResId(client.images.ResButton[2 * i + 1]));
  }
}

// A player back after a drop has send, chat log and start as they were in the hand: usable,
// in their normal looks (start shows 继续 once a hand has been played).
void ShowPlayerButtonsOfAHandInPlay(Client& client) {
  for (int i = kSendButton; i <= kStartButton; ++i) {
    client.ui.AnNiu(i).Enabled = true;
    client.state.buttons.AnNiuHover[i] = 0;
    ShowButtonLook(client, i, false);
  }
}

}  // namespace

// A player's name (command 3), kept at its server seat: a second name for a seat before the
// seats are reset is added to the first. Every name clears the boards and the totals of the
// stay; every fourth assigns the seats.
void OnPlayerName(Client& client, const incoming::PlayerName& player) {
  TableState& s = client.state;
  TableControls& ui = client.ui;
  s.seating.SeatNames[BitToIndex(player.seat)] += player.name;
  if (s.login.WatchMode == 0) client.TimerKeepAlive->SetEnabled(false);
  ClearHistoryRows(client.windows.boards);
  for (long i = 0; i <= 3; ++i) ui.OK(i).Visible = false;
  s.hand.juNum = 0;
  s.seating.SeatPacketCount = ToInt16(s.seating.SeatPacketCount + 1L);
  s.seating.WindPickPending = kTrue;
  DeleteHandHistory(client);
  s.results.TotalScore.Fill(0);
  if (s.seating.SeatPacketCount != kSeatsPerGroup) return;

  s.seating.SeatPacketCount = 0;
  LoadResPicture(client.pictures, ui.AnNiu(kStartButton),
                 ResId(client.images.ResButton[kContinueLook]));
  s.buttons.AnNiuPressed[kStartButton] = kTrue;
  AssignSeats(s);
}

// A player's ready mark (command 23), shown where the named player sits once the player's
// information is on the table. All three others ready after a hand: the next hand is set up.
void OnReady(Client& client, const incoming::Ready& ready) {
  TableState& s = client.state;
  TableControls& ui = client.ui;
  const std::string& name = ready.name;
  if (ready.ready) {
    for (long j = 0; j <= 3; ++j) {
      if (ui.Nid(j).Caption.empty() || s.custom[j].userName != name) continue;
      ui.OK(j).Visible = true;
      ui.OK(j).BringToFront();
    }
  }
  ResetWhenOthersAreReady(client);
}

// The state of a table already in play when the client joins it (command 41): the table is
// emptied and the dealer's wind shown; the values are kept for the rebuild that follows.
// The start button counts as used for the hand under way, so it sends nothing until the
// hand's sheet.
void OnTableState(Client& client, const incoming::TableState& table) {
  TableState& s = client.state;
  TableControls& ui = client.ui;
  s.buttons.AnNiuPressed[kStartButton] = kTrue;
  ResetForNextHand(client);
  if (s.login.WatchMode != 0)
    DisablePlayerButtons(client);
  else
    ShowPlayerButtonsOfAHandInPlay(client);
  ui.Zhuang.Caption = DealerWindName(table.dealer);
  ui.Host.Visible = true;
  ui.Zhuang.Visible = true;
  ui.Zhuang.BringToFront();
  s.seating.DealerSeat = table.dealer;
  s.hand.WildTile = table.wild;
  s.hand.FlippedTile = table.flipped;
  s.seating.TableDice[0] = table.dice[0];
  s.seating.TableDice[1] = table.dice[1];
}

std::string DealerWindName(uint8_t dealerSeatBit) {
  static const char* const kWinds[] = {"北", "西", "南", "东"};
  return kWinds[BitToIndex(dealerSeatBit & kSeatBits)];
}

}  // namespace varlemo
