#pragma once

#include "windows/boards/boards_controls.h"

namespace varlemo {

class TableCore;

// The score board of a hand (Score) and the history board of the stay at the table (Hero).
// Others fill their lists; here they load, drag, close, keep the history rows in step, show
// and place themselves, and open a hand's sheet from the history through the openHand port.

// Load steps: the board's picture, centred on the table window; the history board's score
// lists scrolled to their last row.
void Score_Form_Load(TableCore& core, Boards& boards);
void Hero_Form_Load(TableCore& core, Boards& boards);

// A press in a history list selects the same row in the other four; a list without that row
// is left without a selection.
void Hero_SyncRows(Boards& boards, const Control& pressed);
// A double click on a history row opens that hand's sheet on the score board: row r is hand
// r + 1; no selected row loads nothing and shows the board as it is.
void Hero_OpenHand(Boards& boards, const Control& list);

// The boards as windows, for the lists of windows that are hidden, closed or shown together.
Form& ScoreBoardWindow(Boards& boards);
Form& HistoryBoardWindow(Boards& boards);

// Centres a window on the table window.
void CentreOnTableWindow(const TableCore& core, Form& window);

// Shows the score board as it stands (loading it first).
void ShowScoreBoard(Boards& boards);
// Shows the history board over the middle of the table picture.
void ShowHistoryBoard(TableCore& core, Boards& boards);
// Puts the score board in the middle of the table picture, shown when `show` is set.
void PlaceScoreBoard(TableCore& core, Boards& boards, bool show);
// The command bar's history button: the history board opens topmost over the table or
// closes, and the score board hides.
void ToggleHistoryBoard(TableCore& core, Boards& boards);
// The command bar's score button: the score board hides when it shows (false); otherwise it
// is placed topmost over the table for the caller to fill and show (true).
bool OpenScoreBoardOverTable(TableCore& core, Boards& boards);

// Connects both boards' load steps, drags, close marks and history lists.
void InstallScoreBoards(TableCore& core, Boards& boards);

}  // namespace varlemo
