/*
 * Turns the lobby's "$"-separated command line into the session settings and the table state.
 * SplitCommandLine cuts the fields and decides on watch mode. ReadCommandLine converts each field
 * that is given, using strict helpers that throw ClientError, and LeadingNumber for the lenient
 * caption field. JoinArguments rebuilds the line from the arguments. BlankSecretArguments
 * overwrites those same arguments, so the line must be taken first.
 */
#include "core/command_line.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "core/table_core.h"
#include "platform/client_error.h"
#include "platform/gbk.h"

namespace varlemo {
namespace {

// Only spaces are trimmed, not tabs; a text of nothing but spaces gives "".
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(' ') - b + 1);
}

// A whole number as the integer conversion of a field reads it: optional spaces and sign,
// digits, an optional fraction rounded half to even. Anything else is an error.
long WholeNumber(const std::string& field, const char* what) {
  const std::string t = Trim(field);
  char* end = nullptr;
  // strtod would also read hexadecimal, infinity and NaN. The x, p and n check turns those away,
  // and isfinite turns away overflows such as "1e400".
  const double v = std::strtod(t.c_str(), &end);
  const bool plainNumber = !t.empty() && end == t.c_str() + t.size() &&
                           t.find_first_of("xXpPnN") == std::string::npos && std::isfinite(v);
  if (!plainNumber || std::fabs(v) > 1e9) throw ClientError(std::string(what) + " is not a number");
  // Under the default rounding mode, "2.5" gives 2, "3.5" gives 4 and " -7 " gives -7. The 1e9
  // bound keeps the result within a long.
  return std::lrint(std::nearbyint(v));
}

int16_t SixteenBit(const std::string& field, const char* what) {
  const long v = WholeNumber(field, what);
  // For example, "40000" is out of range.
  if (v < -32768 || v > 32767) throw ClientError(std::string(what) + " out of range");
  return static_cast<int16_t>(v);
}

int32_t Port(const std::string& field, const char* what, long lowest) {
  const long v = WholeNumber(field, what);
  // The server port needs 1 or more; a proxy port may need only 0.
  if (v < lowest || v > 65535) throw ClientError(std::string(what) + " out of range");
  return static_cast<int32_t>(v);
}

uint8_t CharacterCount(const std::string& text, const char* what) {
  // The count is of what Utf8Chars returns, not of bytes, and at most 255 fits the uint8_t.
  const size_t n = Utf8Chars(text).size();
  if (n > 255) throw ClientError(std::string(what) + " longer than 255 characters");
  return static_cast<uint8_t>(n);
}

}  // namespace

LobbyCommandLine SplitCommandLine(const std::string& line) {
  LobbyCommandLine out;
  std::string rest = Trim(line);
  // A line that does not end in "$", or an empty one, is a watch line. For example,
  // "a$b$c$d$e$123" gives fields a to e and the watched id "123".
  out.watchMode = rest.empty() || rest.back() != '$';
  // At most 13 fields are taken; text after the last "$" found is not a field.
  for (int k = 1; k <= 13; ++k) {
    const size_t dollar = rest.find('$');
    if (dollar == std::string::npos) break;
    out.fields.push_back(rest.substr(0, dollar));
    rest = rest.substr(dollar + 1);
    // The watched id is the whole rest of the line at that point, including any further "$".
    if (k == 5 && out.watchMode) out.watchedIdText = rest;
  }
  return out;
}

double LeadingNumber(const std::string& text) {
  std::string s;
  // Whitespace is dropped even inside a number, so "1 2" reads as 12.
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  // "&H1F" gives 31 and "&O17" gives 15. strtol stops at the first digit outside the base, and
  // gives 0 when there is none. A bare "&H" falls through to the decimal reading and gives 0.
  if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
    const int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
    return static_cast<double>(std::strtol(s.c_str() + 2, nullptr, base));
  }
  size_t i = 0;
  std::string number;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) number += s[i++];
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) number += s[i++];
  if (i < s.size() && s[i] == '.') {
    number += s[i++];
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) number += s[i++];
  }
  // D is read like E, so "1.5D2" gives 150; an exponent without digits is dropped, so "3e" gives
  // 3.
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E' || s[i] == 'd' || s[i] == 'D')) {
    std::string exponent = "e";
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) exponent += s[j++];
    const size_t digitsStart = j;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) exponent += s[j++];
    if (j > digitsStart) number += exponent;
  }
  const double v = std::strtod(number.c_str(), nullptr);
  // No digits ("+" or "") read as 0, and an overflow such as "1e999" gives 0 as well.
  return std::isfinite(v) ? v : 0;
}

void ReadCommandLine(TableCore& client, const std::string& line) {
  const LobbyCommandLine parsed = SplitCommandLine(line);
  SessionConfig& config = client.config;
  TableState& state = client.state;
  state.login.WatchMode = parsed.watchMode ? -1 : 0;
  const auto& f = parsed.fields;
  const size_t n = f.size();

  // Each setting is written only when its field is given, so a short line leaves the later ones as
  // they were.
  if (n >= 1) state.custom[0].userName = f[0];
  if (n >= 2) config.Password = SecretText(f[1]);
  if (n >= 3) config.GameServer.host = f[2];
  if (n >= 4) config.GameServer.port = Port(f[3], "server port", 1);
  if (n >= 5) {
    config.RoomName = f[4];
    Control& location = client.ui.Location;
    location.Caption = f[4];
    // With ScaleX 0.8 and a room name of 12 characters, the size becomes 10 and then 8.
    if (state.ScaleX < 1.0f) location.font.size = 10;
    if (Utf8Chars(f[4]).size() > 10) location.font.size -= 2;
    if (parsed.watchMode) {
      const std::string id = Trim(parsed.watchedIdText);
      char* end = nullptr;
      // Unlike WholeNumber, any complete strtod number passes here, unrounded and without a bound;
      // empty text or trailing characters such as "12a" throw.
      const double v = std::strtod(id.c_str(), &end);
      if (id.empty() || end != id.c_str() + id.size() || !std::isfinite(v))
        throw ClientError("watched player id is not a number");
      config.WatchedPlayerId = v;
      state.pinfo[0].playerId = v;  // the dispatcher finds the watched player by it
    }
  }
  if (n >= 6) config.ProxyType = SixteenBit(f[5], "proxy type");
  if (n >= 7) config.ProxyServer.host = f[6];
  // An unused proxy may be given as port 0; a proxy in use needs a real port.
  if (n >= 8)
    config.ProxyServer.port = Port(f[7], "proxy port", config.ProxyType == kProxySocks5 ? 1 : 0);
  if (n >= 9) {
    config.ProxyAuth.user = f[8];
    // The length is counted from the text as given, before anything else is done with it.
    config.ProxyAuth.userLen = CharacterCount(f[8], "proxy user");
  }
  if (n >= 10) {
    config.ProxyAuth.passLen = CharacterCount(f[9], "proxy password");
    config.ProxyAuth.password = SecretText(f[9]);
  }
  // Only a leading number of exactly 1, such as "1", "1.0", "&H1" or "1abc", gives -1; "2" gives
  // 0.
  if (n >= 11) config.CaptionMode = LeadingNumber(f[10]) == 1.0 ? -1 : 0;
  if (n >= 12) state.login.LobbyCaption = f[11];
  if (n >= 13) state.login.TableCaption = f[12];
}

std::string JoinArguments(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& a : arguments) {
    if (!line.empty()) line += ' ';
    line += a;
  }
  // Empty arguments at the ends leave no spaces behind: {"a", ""} gives "a".
  return Trim(line);
}

void BlankSecretArguments(int argc, char** argv) {
  constexpr size_t kCredentialField = 1;
  constexpr size_t kProxyPasswordField = 9;
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  // In watch mode field 9 is left as it is.
  const bool watching = SplitCommandLine(JoinArguments(arguments)).watchMode;
  // Fields are counted by the "$" before them across the arguments, as in the joined line.
  size_t field = 0;
  // The spaces that join the arguments are not "$", so the count matches the joined line. For
  // example, arguments "p1$se" and "cret$h" blank both "se" and "cret".
  for (int i = 1; i < argc; ++i)
    for (char* c = argv[i]; *c != '\0'; ++c) {
      if (*c == '$') {
        ++field;
        continue;
      }
      // Only the field's bytes become '*'; the "$" around it stay, so the field count is
      // unchanged.
      if (field == kCredentialField || (field == kProxyPasswordField && !watching)) *c = '*';
    }
}

}  // namespace varlemo
