/*
 * Checks the stub lobby's arguments and derives from them the single "$"-separated argument the
 * client is started with, plus the captions that both sides use. Fields gives five fields in watch
 * mode and thirteen otherwise, in the order the usage lists them. Join puts "$" after each field
 * and then adds the watch id with nothing after it. BuildCommandLine and MaskedCommandLine share
 * this path and differ only in masking the passwords. Captions come from the explicit options
 * first, then from caption mode, and otherwise from fixed names.
 */
#include "lobby_options.h"

#include <cstdlib>
#include <map>

namespace varlemo::stub {

namespace {

// Watch mode rules out caption mode whatever field 11 holds; strtod reads "" or "abc" as 0, which
// is not caption mode.
bool CaptionMode(const LobbyOptions& o) {
  // Leading-number value, as the client reads the field: "1", "01", "1.0", "1abc" count.
  return !o.watchId && std::strtod(o.captionMode.c_str(), nullptr) == 1.0;
}

// For example, fields {"a", "b"} with tail "9" give "a$b$9"; without a tail they give "a$b$".
std::string Join(const std::vector<std::string>& fields, const std::string* tail) {
  std::string line;
  for (const auto& f : fields) line += f + "$";
  if (tail) line += *tail;
  return line;
}

// Masking replaces each password with "***"; in watch mode there is no proxy password, so only the
// player's password is hidden.
std::vector<std::string> Fields(const LobbyOptions& o, bool masked) {
  const std::string password = masked ? "***" : o.password;
  if (o.watchId) return {o.user, password, o.serverHost, o.serverPort, o.room};
  return {
      o.user,        password,       o.serverHost,  o.serverPort, o.room,
      o.proxyType,   o.proxyHost,    o.proxyPort,   o.proxyUser,  masked ? "***" : o.proxyPassword,
      o.captionMode, o.lobbyCaption, o.tableCaption};
}

}  // namespace

// main prints this text to standard output for --help, and to standard error after an error
// message.
std::string LobbyUsage() {
  return R"(usage: stub-lobby [options]
A stand-in lobby: listens under its caption on the window link, starts the client with a
lobby command line, logs every message it gets and posts messages to the table window.

  --client PATH            program to start (default: none)
  --user, --password, --server-host, --server-port, --room, --proxy-type, --proxy-host,
  --proxy-port, --proxy-user, --proxy-password, --caption-mode, --lobby-caption,
  --table-caption TEXT     the thirteen command-line fields, in this order
  --watch ID               watch mode: five fields and the watched player's id
  --caption TEXT           caption to listen under (default: the one the client looks for)
  --table-window TEXT      caption of the client's table window (default: the client's)
  --scenario FILE          commands from a file (default: standard input)
  --send-timeout SECONDS   how long a sent message waits for its answer (default 5)

Commands, one a line ('#' starts a comment):
  join | leave | forceoff | query    post 0x16, 0x303, 0x400 or 0x465 to the table window
  post MSG WPARAM LPARAM             post any message (decimal or 0x hex)
  send MSG WPARAM LPARAM             send a message and log its answer
  wait SECONDS                       keep serving for a while
  wait-window SECONDS                until the table window can be found
  expect MSG SECONDS                 until the table window has given the lobby MSG
  wait-exit SECONDS                  until the client has ended
  hold N                             open N connections to the table window, say nothing
  on MSG send|post MSG2 WPARAM LPARAM
                                     from now on answer the table's MSG by sending (or
                                     posting) MSG2 back from inside the lobby's procedure
  quit                               end the client and the lobby
Exit status: 0, 1 when an expectation failed, 2 for wrong options or commands.
)";
}

std::optional<LobbyOptions> ParseLobbyOptions(const std::vector<std::string>& args,
                                              std::string* error) {
  LobbyOptions o;
  // Each plain text option is mapped to the field it fills; options that need checking or fill
  // optional fields are handled one by one below. The pointers aim into the local o, which is
  // returned afterwards.
  const std::map<std::string, std::string*> text = {
      {"--client", &o.client},
      {"--user", &o.user},
      {"--password", &o.password},
      {"--server-host", &o.serverHost},
      {"--server-port", &o.serverPort},
      {"--room", &o.room},
      {"--proxy-type", &o.proxyType},
      {"--proxy-host", &o.proxyHost},
      {"--proxy-port", &o.proxyPort},
      {"--proxy-user", &o.proxyUser},
      {"--proxy-password", &o.proxyPassword},
      {"--caption-mode", &o.captionMode},
      {"--lobby-caption", &o.lobbyCaption},
      {"--table-caption", &o.tableCaption},
      {"--scenario", &o.scenario},
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    // Help stops parsing where it stands, so a wrong option placed before it has already returned
    // its error.
    if (name == "--help" || name == "-h") {
      error->clear();  // not an error: the caller shows the usage
      return std::nullopt;
    }
    // Every option takes a value, so a final name with nothing after it, known or not, ends here.
    if (i + 1 >= args.size()) {
      *error = "missing value or unknown option: " + name;
      return std::nullopt;
    }
    // The value is consumed here, so a repeated option overwrites the earlier value.
    const std::string& value = args[++i];
    if (auto it = text.find(name); it != text.end()) {
      *it->second = value;
    } else if (name == "--watch") {
      // Only digits are accepted: "42" and "007" pass, while "", "-1" and "4a" fail. The id can
      // therefore never hold "$".
      if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos) {
        *error = "--watch takes the watched player's numeric id";
        return std::nullopt;
      }
      o.watchId = value;
    } else if (name == "--caption") {
      o.caption = value;
    } else if (name == "--table-window") {
      o.tableWindow = value;
    } else if (name == "--send-timeout") {
      char* end = nullptr;
      o.sendTimeout = std::strtod(value.c_str(), &end);
      // This rejects "" and "abc" (nothing read), "5s" (trailing text), and 0, negatives and NaN
      // (not positive).
      if (end == value.c_str() || *end != '\0' || !(o.sendTimeout > 0)) {
        *error = "--send-timeout takes a positive number of seconds";
        return std::nullopt;
      }
    } else {
      *error = "unknown option: " + name;
      return std::nullopt;
    }
  }
  return o;
}

std::optional<std::string> BuildCommandLine(const LobbyOptions& options, std::string* error) {
  // Only the fields are checked, because the watch id has already been limited to digits.
  for (const auto& f : Fields(options, false)) {
    if (f.find('$') != std::string::npos) {
      *error = "a command-line field may not hold \"$\": " + f;
      return std::nullopt;
    }
  }
  return Join(Fields(options, false), options.watchId ? &*options.watchId : nullptr);
}

std::string MaskedCommandLine(const LobbyOptions& options) {
  return Join(Fields(options, true), options.watchId ? &*options.watchId : nullptr);
}

std::string LobbyCaptionOf(const LobbyOptions& options) {
  // An explicit --caption wins even when caption mode would give field 12.
  if (options.caption) return *options.caption;
  return CaptionMode(options) ? options.lobbyCaption : "Quenzhall";
}

std::string TableCaptionOf(const LobbyOptions& options) {
  if (options.tableWindow) return *options.tableWindow;
  return CaptionMode(options) ? options.tableCaption : "kestoq";
}

}  // namespace varlemo::stub
