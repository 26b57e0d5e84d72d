#pragma once

#include <string>

#include "protocol/msg_info.h"

namespace varlemo {

class Client;
struct TableState;

// A chat message from the own seat: command 19, the own seat bit, every value 0.
MsgInfo NewChatMessage(const TableState& state);
// Whether a line in the chat box is addressed: the address prefix is set and stands in it.
bool IsAddressed(const TableState& state, const std::string& boxText);
// The text after the address prefix at the start of the box: the box's text without as many
// characters as the prefix has.
std::string WordsAfterPrefix(const TableState& state, const std::string& boxText);
// Puts the message's text in ChatText: own nickname & "对" & name & "说: " & words when it is
// addressed (value(1) then carries the addressee's seat bit), else own nickname & "说道: " &
// words.
void ComposeChatText(Client& client, MsgInfo& info, bool addressed, const std::string& words);

}  // namespace varlemo
