/*
 * Builds the chat messages sent from the own seat and the text they carry, and takes the chat
 * box's address prefix apart. Prefixes are cut by UTF-8 character count because they hold
 * multibyte Chinese characters. The composer calls these helpers while ChatPrefix is still set,
 * and clears it afterwards.
 */
#include "input/chat_message.h"

#include "link/client.h"
#include "link/packet_codec.h"
#include "platform/gbk.h"
#include "protocol/commands.h"

namespace varlemo {
MsgInfo NewChatMessage(const TableState& state) {
  MsgInfo info;
  info.itype = CmdChat;
  info.seat = state.custom[0].seat;
  return info;
}

bool IsAddressed(const TableState& state, const std::string& boxText) {
  const std::string& prefix = state.chat.ChatPrefix;
  // The prefix is searched for anywhere in the text, not only at its start.
  return !prefix.empty() && boxText.find(prefix) != std::string::npos;
}

std::string WordsAfterPrefix(const TableState& state, const std::string& boxText) {
  // Example: the prefix 你对A说: followed by a blank counts six characters, so the box 你对A说: hi gives
  // hi. The first six characters are dropped whatever they are.
  const size_t prefixChars = Utf8Chars(state.chat.ChatPrefix).size();
  const std::vector<std::string> chars = Utf8Chars(boxText);
  std::string words;
  for (size_t k = prefixChars; k < chars.size(); ++k) words += chars[k];
  return words;
}

void ComposeChatText(Client& client, MsgInfo& info, bool addressed, const std::string& words) {
  const TableState& s = client.state;
  const std::string& nickname = s.pinfo[0].nickname;
  if (addressed) {
    info.value[1] = s.chat.ChatTarget;
    // The prefix without its first character "你": 对 & name & "说: ".
    const std::vector<std::string> prefix = Utf8Chars(s.chat.ChatPrefix);
    std::string toWhom;
    for (size_t k = 1; k < prefix.size(); ++k) toWhom += prefix[k];
    SetNextChatText(client, nickname + toWhom + words);
  } else {
    SetNextChatText(client, nickname + "说道: " + words);
  }
}

}  // namespace varlemo
