#pragma once

#include <string>

#include "protocol/msg_info.h"
#include "windows/chat/chat_controls.h"

namespace varlemo {

class Client;

// The chat box under the table: every key reseeds the random numbers and empties a chat log
// of more than 100 lines; Enter sends the line (not while watching, at most once in 800 ms);
// Backspace inside the address marks it for removal.
void Chat_KeyPress(Client& client, int& keyAscii);
// A change of the box's text after a Backspace inside the address takes the whole address
// away and leaves the typed words, the caret at their end.
void Chat_Change(Client& client);
// The 800 ms after a sent line are over.
void TimerChat_Timer(Client& client);
// A click on another player's avatar addresses the line to that player.
void Tou_Click(Client& client, int index);

// The typed line `text` as a chat message: nothing (false) for a blank line or one that
// holds only the address; otherwise the address's seat and the text composed into the
// message, and the address cleared.
bool ComposeTypedLine(Client& client, const std::string& text, MsgInfo& info);
// The command bar's send button: the box's line goes out at any pace, also while watching;
// a line that sends nothing stays in the box.
void SendChatBoxLine(Client& client);
// A double click on a phrase list sends its selected phrase to the table, addressed when the
// chat box holds the address; a voice phrase is also played here. The chat box ends empty and
// the phrase window hides.
void SendChosenPhrase(Client& client, PhraseList list);

// Connects the chat box, its lock timer and the avatars.
void InstallChatComposerEvents(Client& client);

}  // namespace varlemo
