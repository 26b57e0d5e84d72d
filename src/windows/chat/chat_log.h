#pragma once

#include <string>

#include "windows/chat/chat_controls.h"

namespace varlemo {

class TableCore;
class Control;
class Form;

// Places a window over the table, topmost: at full scale at 0.66 of the table picture's
// height and 0.3 of its width from its corner, at the reduced scale at 0.6 and 0.22 of the
// table window's height and width. The chat log, the phrase window, the command bar and the
// keys all place their window so.
void PlaceOverTable(TableCore& core, Form& window);

// The panel picture of the chat log and the phrase window, and the hand cursor of their
// title strips.
void LoadChatPanelPictures(TableCore& core, Form& window, Control& titleStrip);

// The chat log's load: translucent on the systems that show translucent dialogs, its
// pictures, its list in a place and font that fit every wrapped line, and a first place by
// the table window's size.
void Talk_Form_Load(TableCore& core, ChatWindows& chat);
// The title strip hides the log, which keeps its lines.
void Talk_Label1_Click(ChatWindows& chat);
// One key of the hot key Alt then C, which the table and the chat log share: Alt and C mark
// their half, any other key clears both. True when both halves are in: they are cleared then.
bool HotKeyStep(TableCore& core, int keyCode);
// Alt then C (or C then Alt), with no other key between, hide the log.
void Talk_Text1_KeyDown(TableCore& core, ChatWindows& chat, int keyCode, int shift);
// Shows the chat log over the table, also when it shows already.
void ShowChatLog(TableCore& core, ChatWindows& chat);
// The chat bar's label opens the log over the table or closes it.
void Lbchat_Click(TableCore& core, ChatWindows& chat);
// Adds a line to the log and brings its last line into view.
void AddChatLogLine(ChatWindows& chat, const std::string& line);
// The chat log's list, loaded, for the incoming chat and the chat box to fill or trim.
Control& ChatLogLines(ChatWindows& chat);
// Hides the chat log, which keeps its lines.
void HideChatLog(ChatWindows& chat);
// Empties the chat log.
void ClearChatLog(ChatWindows& chat);

// Connects the chat log's and the phrase window's events and the chat bar's openers.
void InstallChatWindowEvents(TableCore& core, ChatWindows& chat);

}  // namespace varlemo
