/*
 * Fills and places the player card. InstallPlayerCard sets the load step and gives each avatar,
 * and the video views at positions 1 to 3, a mouse-move handler that calls ShowPlayerCard with its
 * position. ShowPlayerCard loads the card and skips when it already shows or the seat's nickname
 * is empty. Otherwise PlaceCard positions it from the main form and Pic1, and CardValue writes
 * each of the nine rows.
 */
#include "windows/player_card/player_card.h"

#include <cmath>

#include "core/lobby_exit.h"
#include "core/number_text.h"
#include "core/picture_store.h"
#include "core/table_core.h"
#include "core/window_alpha.h"

namespace varlemo {
namespace {

// Where the card stands, in screen twips: the own card at the table's left edge below its
// middle, the others' cards in the left, middle and right third under the top row of seats.
void PlaceCard(TableCore& client, Form& card, long pos, CardAnchor anchor) {
  const Form& table = client.ui.MainForm;
  const Control& pic1 = client.ui.Pic1;
  const double left = table.Left + pic1.Left;
  const double top = table.Top + pic1.Top;
  if (anchor == CardAnchor::VideoView) {
    // The offset is integer division of a rounded long by 3: pos 1 gives 0, and pos 3 with a table
    // 9001 wide gives 18002 / 3 = 6000. This branch thirds the table's width, while the avatar
    // branch thirds Pic1's.
    card.Left = left + static_cast<long>(std::nearbyint(table.Width * (pos - 1))) / 3;
    card.Top = top + pic1.Height * 0.14;
  } else if (pos == 0) {
    card.Left = left;
    // A scale below 1 raises the own card to 30% of the picture's height instead of 42%.
    card.Top = top + pic1.Height * (client.state.ScaleX < 1 ? 0.3 : 0.42);
  } else {
    card.Left = left + static_cast<long>(std::nearbyint(pic1.Width * (pos - 1))) / 3;
    card.Top = top + pic1.Height * 0.11;
  }
}

}  // namespace

std::string CardValue(const PlayerInfo& player, long row) {
  switch (row) {
    case 0:
      return player.nickname;
    case 1:
      // Any non-zero sex reads as 男, and only zero reads as 女.
      return player.sex != 0 ? "男" : "女";
    case 2:
      return player.location;
    case 3:
      return NumberText(player.points);
    case 4:
      return NumberText(player.credit);
    case 5:
      return std::to_string(player.loginCount);
    case 6:
      return std::to_string(player.dropCount);
    case 7:
      return std::to_string(player.winCount);
    // Every row past 7, even one out of range, gives the lose count.
    default:
      return std::to_string(player.loseCount);
  }
}

void Information_Form_Load(TableCore& client, PlayerCardWindow& card) {
  MakeDialogTranslucent(client.platform, card);
  LoadDesignPicture(client.pictures, card, "player_card_panel");
  for (long row = 0; row <= 8; ++row) {
    Control& value = card.Inf(row);
    value.AutoSize = true;
    value.font.size = 12;
    value.BackTransparent = true;
  }
}

void ShowPlayerCard(TableCore& client, PlayerCardWindow& card, long pos, CardAnchor anchor) {
  card.Load();
  const PlayerInfo& player = client.state.pinfo[pos];
  // The check comes after Load, so the card is loaded even when nothing opens. A card that already
  // shows keeps its first player until it is closed.
  if (card.Visible || player.nickname.empty()) return;
  PlaceCard(client, card, pos, anchor);
  for (long row = 0; row <= 8; ++row) card.Inf(row).Caption = CardValue(player, row);
  card.Visible = true;
}

void ClosePlayerCard(PlayerCardWindow& card) {
  card.Load();
  if (card.Visible) card.Visible = false;
}

void InstallPlayerCard(TableCore& client, PlayerCardWindow& card) {
  TableCore* c = &client;
  PlayerCardWindow* w = &card;
  card.onLoad = [c, w] { Information_Form_Load(*c, *w); };
  client.ui.Tou.InstallEvents([c, w](Control& avatar) {
    // Each avatar's position is its index in the control set, captured once when the handler is
    // installed.
    const long pos = avatar.Index();
    avatar.events.mouseMove = [c, w, pos](MouseButton, int, double, double) {
      RunUntrapped(*c, "Tou.MouseMove", [=] { ShowPlayerCard(*c, *w, pos, CardAnchor::Avatar); });
    };
  });
  for (long pos = 1; pos <= 3; ++pos) {
    client.ui.vshow1(pos).events.mouseMove = [c, w, pos](MouseButton, int, double, double) {
      RunUntrapped(*c, "vshow1.MouseMove",
                   [=] { ShowPlayerCard(*c, *w, pos, CardAnchor::VideoView); });
    };
  }
}

}  // namespace varlemo
