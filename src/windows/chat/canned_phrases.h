#pragma once

#include <optional>
#include <string>

#include "windows/chat/chat_controls.h"

namespace varlemo {

class TableCore;

// The phrase window's load: translucent on the systems that show translucent dialogs, its
// pictures, and both lists filled once from chat.ini in the program's folder (no file, no
// rows).
void huifu_Form_Load(TableCore& core, ChatWindows& chat);
// The title strip hides the window, which keeps its lists.
void huifu_Label1_Click(ChatWindows& chat);

// A list's selected phrase for the double click that sends it: its row (from 0, -1 for none)
// and its text (empty for no row). Nothing when the list is empty.
struct ChosenPhrase {
  int row;
  std::string text;
};
std::optional<ChosenPhrase> PhraseToSend(ChatWindows& chat, PhraseList list);
// After a phrase went out: the window hides and the chat box takes the focus.
void ClosePhraseWindow(TableCore& core, ChatWindows& chat);
// Phrase `row` (from 0) of a list, loading the window first; empty for a row it does not have.
std::string PhraseRow(ChatWindows& chat, PhraseList list, long row);

// The chat bar's word buttons: show the phrase window with their list over the table, switch
// it to their list, or hide it when it shows their list already.
void imgword_Click(TableCore& core, ChatWindows& chat, PhraseList list);
// The own recording of voice phrase `row` (from 0), played whether sound is on or not.
void PlayPhraseVoice(TableCore& core, int row);

void InstallPhraseWindowEvents(TableCore& core, ChatWindows& chat);

}  // namespace varlemo
