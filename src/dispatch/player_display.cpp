/*
 * Fills one relative position's table controls from its player record and passes the same nickname
 * and avatar resource on to the boards.
 */
#include "dispatch/player_display.h"

#include "core/image_tables.h"
#include "core/number_text.h"
#include "dispatch/avatar_picture.h"
#include "link/client.h"
#include "windows/boards/board_seats.h"

namespace varlemo {

void ShowPlayerOnTable(Client& client, long pos) {
  TableControls& ui = client.ui;
  const PlayerInfo& player = client.state.pinfo[pos];
  // The one resolved avatar id serves both the table picture and the boards.
  const long avatar = ResId(client.images.ResAvatar[AvatarIndex(player.avatar)]);
  LoadResPicture(client.pictures, ui.Tou(pos), avatar);
  ui.Nid(pos).Caption = "[" + player.nameTag + "] " + player.nickname;
  ui.Cash(pos).Caption = NumberText(player.coins) + "金币";
  ui.Level(pos).Caption = player.level;
  ShowPlayerOnBoards(client.pictures, client.windows.boards, pos, player.nickname, avatar);
}

}  // namespace varlemo
