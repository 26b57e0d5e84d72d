/*
 * Writes and clears one seat's player on the score and history boards, which use the seat's
 * relative position as their column index.
 */
#include "windows/boards/board_seats.h"

#include "core/picture_store.h"
#include "windows/boards/score_sheet.h"
#include "windows/window_design.h"

namespace varlemo {

void ShowPlayerOnBoards(const PictureStore& pictures, Boards& boards, long pos,
                        const std::string& nickname, long avatar) {
  ScoreBoard& score = boards.Score;
  Loaded(score);
  score.ID(pos).Caption = nickname;
  LoadResPicture(pictures, score.Tou(pos), avatar);
  HeroBoard& hero = boards.Hero;
  Loaded(hero);
  hero.ID(pos).Caption = nickname;
  LoadResPicture(pictures, hero.Tou(pos), avatar);
}

void ClearSeatFromBoards(Boards& boards, long pos) {
  HeroBoard& hero = boards.Hero;
  hero.Tou(pos).picture = {};
  hero.ID(pos).Caption.clear();
  // Num holds the hand numbers for every column, so one seat leaving empties them for all seats.
  hero.Num.items.clear();
  hero.Grade(pos).items.clear();
  hero.Visible = false;
  ScoreBoard& score = boards.Score;
  score.Tou(pos).picture = {};
  score.ID(pos).Caption.clear();
  // ClearSeatSheet empties both State(pos) and State(pos + 4).
  ClearSeatSheet(boards, pos);
  score.Visible = false;
  hero.sumScore(pos).Caption.clear();
}

}  // namespace varlemo
