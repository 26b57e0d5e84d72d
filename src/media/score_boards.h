#pragma once

namespace varlemo {

class Client;
class Control;
class Form;

// The score board of a hand (Score) and the history board of the stay at the table (Hero).
// Others fill them; here they load, drag, close, keep the history rows in step and open a
// hand's sheet from the history.

// Load steps: the board's picture, centred on the table window; the history board's score
// lists scrolled to their last row.
void Score_Form_Load(Client& client);
void Hero_Form_Load(Client& client);

// A press in a history list selects the same row in the other four; a list without that row
// is left without a selection.
void Hero_SyncRows(Client& client, const Control& pressed);
// A double click on a history row opens that hand's sheet on the score board: row r is hand
// r + 1; no selected row loads nothing and shows the board as it is.
void Hero_OpenHand(Client& client, const Control& list);

// Centres a window on the table window.
void CentreOnTableWindow(const Client& client, Form& window);

// Connects both boards' load steps, drags, close marks and history lists.
void InstallScoreBoards(Client& client);

}  // namespace varlemo
