/*
 * Loads the history board, then the score board, and hides each one right after loading it.
 */
#include "windows/boards/last_hand_sheets.h"

namespace varlemo {

void HideLastHandSheets(Boards& boards) {
  for (Form* board : {static_cast<Form*>(&boards.Hero), static_cast<Form*>(&boards.Score)}) {
    board->Load();
    board->Visible = false;
  }
}

}  // namespace varlemo
