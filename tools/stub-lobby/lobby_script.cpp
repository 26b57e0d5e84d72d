/*
 * Turns scenario or keyboard lines into LobbyCommand values, and names lobby messages for the log.
 * A line is cut at its first '#', split on whitespace and dispatched on its first word. Message
 * numbers and parameters go through ParseScriptNumber, and durations go through ParseSeconds. The
 * caller separates a blank line from a wrong one by the error text, which is cleared at the start
 * of every call.
 */
#include "lobby_script.h"

#include <cstdlib>
#include <limits>
#include <sstream>
#include <vector>

#include "protocol/lobby_messages.h"

namespace varlemo::stub {

std::optional<int32_t> ParseScriptNumber(const std::string& text) {
  // A bare "0x" is too short to count as hex, so it is parsed as decimal and fails on the 'x'.
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const std::string digits = hex ? text.substr(2) : text;
  // Eleven characters fit "-2147483648", which keeps strtoll far from overflowing. Hex values
  // above 0x7FFFFFFF are refused by the range check below, so negative numbers must be written in
  // decimal.
  if (digits.empty() || digits.size() > 11) return std::nullopt;
  char* end = nullptr;
  const long long value = std::strtoll(digits.c_str(), &end, hex ? 16 : 10);
  // strtoll would accept a sign after "0x", so "0x-5" is refused here; in decimal, "-5" and "+5"
  // pass.
  if (*end != '\0' || (hex && digits[0] == '-')) return std::nullopt;
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

namespace {

std::optional<double> ParseSeconds(const std::string& text) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  // From 0 to 86400 seconds inclusive; NaN fails the !(v >= 0) test.
  if (end == text.c_str() || *end != '\0' || !(v >= 0) || v > 86400) return std::nullopt;
  return v;
}

}  // namespace

std::optional<LobbyCommand> ParseLobbyCommand(const std::string& line, std::string* error) {
  error->clear();
  // Without '#', find gives npos and substr keeps the whole line.
  std::istringstream in(line.substr(0, line.find('#')));
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  if (words.empty()) return std::nullopt;

  const std::string& verb = words[0];
  auto wrong = [&](const std::string& why) {
    *error = why + ": " + line;
    return std::nullopt;
  };
  // Each shortcut posts its message with both parameters set to 0.
  const std::vector<std::pair<std::string, int32_t>> named = {
      {"join", LM_JOIN}, {"leave", LM_ONLINE}, {"forceoff", LM_IDLE}, {"query", LM_PLAYING}};
  for (const auto& [name, msg] : named) {
    if (verb != name) continue;
    if (words.size() != 1) return wrong(name + " takes nothing");
    return LobbyCommand{CommandKind::Post, {msg, 0, 0}};
  }
  if (verb == "post" || verb == "send") {
    if (words.size() != 4) return wrong(verb + " takes a message and two parameters");
    auto msg = ParseScriptNumber(words[1]);
    auto w = ParseScriptNumber(words[2]);
    auto l = ParseScriptNumber(words[3]);
    if (!msg || !w || !l) return wrong("not a 32-bit number");
    return LobbyCommand{verb == "post" ? CommandKind::Post : CommandKind::Send, {*msg, *w, *l}};
  }
  if (verb == "hold") {
    char* end = nullptr;
    // strtol runs only when there are two words; otherwise end stays null, and the size test
    // short-circuits before *end is read.
    const long n = words.size() == 2 ? std::strtol(words[1].c_str(), &end, 10) : 0;
    if (words.size() != 2 || *end != '\0' || n < 1 || n > 1000)
      return wrong("hold takes a number of connections, 1 to 1000");
    LobbyCommand c{CommandKind::Hold, {}};
    c.count = static_cast<int>(n);
    return c;
  }
  if (verb == "on") {
    if (words.size() != 6 || (words[2] != "send" && words[2] != "post"))
      return wrong("on takes a message, send or post, and a message and two parameters");
    auto trigger = ParseScriptNumber(words[1]);
    auto msg = ParseScriptNumber(words[3]);
    auto w = ParseScriptNumber(words[4]);
    auto l = ParseScriptNumber(words[5]);
    if (!trigger || !msg || !w || !l) return wrong("not a 32-bit number");
    // message holds the reply to give; the table's message that triggers it is kept separately.
    LobbyCommand c{CommandKind::On, {*msg, *w, *l}};
    c.trigger = *trigger;
    c.sendBack = words[2] == "send";
    return c;
  }
  if (verb == "expect") {
    if (words.size() != 3) return wrong("expect takes a message and seconds");
    auto msg = ParseScriptNumber(words[1]);
    auto seconds = ParseSeconds(words[2]);
    if (!msg || !seconds) return wrong("expect takes a message and seconds");
    return LobbyCommand{CommandKind::Expect, {*msg, 0, 0}, *seconds};
  }
  const std::vector<std::pair<std::string, CommandKind>> waits = {
      {"wait", CommandKind::Wait},
      {"wait-window", CommandKind::WaitWindow},
      {"wait-exit", CommandKind::WaitExit}};
  for (const auto& [name, kind] : waits) {
    if (verb != name) continue;
    auto seconds = words.size() == 2 ? ParseSeconds(words[1]) : std::nullopt;
    if (!seconds) return wrong(name + " takes seconds");
    return LobbyCommand{kind, {}, *seconds};
  }
  // "quit" followed by more words falls through to "unknown command".
  if (verb == "quit" && words.size() == 1) return LobbyCommand{CommandKind::Quit, {}};
  return wrong("unknown command");
}

// Messages without a name give "", so Describe logs only their numbers; for WM_SYSCOMMAND the name
// depends on wParam.
std::string LobbyMessageName(const WindowMessage& m) {
  switch (m.msg) {
    case LM_JOIN:
      return "LM_JOIN";
    case LM_ONLINE:
      return "LM_ONLINE";
    case LM_IDLE:
      return "LM_IDLE";
    case LM_HANDSTART:
      return "LM_HANDSTART";
    case LM_PLAYING:
      return "LM_PLAYING";
    case LM_LOGGING:
      return "LM_LOGGING";
    case WM_SYSCOMMAND:
      if (m.wParam == SC_RESTORE) return "restore";
      if (m.wParam == SC_MINIMIZE) return "minimise";
      return "system command";
    default:
      return "";
  }
}

}  // namespace varlemo::stub
