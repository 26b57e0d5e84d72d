#include "dispatch/player_display.h"

#include "core/image_tables.h"
#include "core/number_text.h"
#include "dispatch/avatar_picture.h"
#include "link/client.h"
#include "windows/window_design.h"

namespace varlemo {

void ShowPlayerOnTable(Client& client, long pos) {
  TableControls& ui = client.ui;
  const PlayerInfo& player = client.state.pinfo[pos];
  const long avatar = ResId(client.images.ResAvatar[AvatarIndex(player.avatar)]);
  LoadResPicture(client.pictures, ui.Tou(pos), avatar);
  ui.Nid(pos).Caption = "[" + player.nameTag + "] " + player.nickname;
  ui.Cash(pos).Caption = NumberText(player.coins) + "金币";
  ui.Level(pos).Caption = player.level;
  ScoreBoard& score = client.windows.boards.Score;
  Loaded(score);
  score.ID(pos).Caption = player.nickname;
  LoadResPicture(client.pictures, score.Tou(pos), avatar);
  HeroBoard& hero = client.windows.boards.Hero;
  Loaded(hero);
  hero.ID(pos).Caption = player.nickname;
  LoadResPicture(client.pictures, hero.Tou(pos), avatar);
}

}  // namespace varlemo
