#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/session_config.h"

namespace varlemo {

class TableCore;

// The fields of a lobby command line: up to 13 texts, each ended by "$". Fields after the
// last "$" are not given. In watch mode the text after field 5 is the watched player's id.
struct LobbyCommandLine {
  std::vector<std::string> fields;
  bool watchMode = false;
  std::string watchedIdText;  // everything after field 5's "$", in watch mode
};

// Splits the trimmed command line into its fields.
LobbyCommandLine SplitCommandLine(const std::string& line);

// The numeric value of a text's leading number (a `Val`-style reading): spaces anywhere are
// skipped, "&H" and "&O" start hexadecimal and octal numbers, and a text without a leading
// number is 0.
double LeadingNumber(const std::string& text);

// Stores the fields where start-up keeps them. Throws ClientError for a field that does
// not convert (a port outside 1..65535, a type that is not a number, an account name over
// 16 bytes or a credential over 228 bytes, a non-ASCII character in either, a watched id
// that is not a number); the caller's failure path then ends start-up.
void ReadCommandLine(TableCore& client, const std::string& line);

// The lobby's command line: the program's arguments joined by single spaces, trimmed.
std::string JoinArguments(const std::vector<std::string>& arguments);

// Overwrites, in the program's own argument memory, every byte of the fields that carry a
// secret (the credential, and the proxy password of a playing line) with '*', so that
// another user's look at the process's command line shows neither. Take the line first.
void BlankSecretArguments(int argc, char** argv);

}  // namespace varlemo
