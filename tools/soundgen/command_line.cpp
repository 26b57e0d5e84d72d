/*
 * Turns the arguments after the program name into one of two requests. When the first argument is
 * --write-ini, it selects the export form, which needs exactly two more arguments. Otherwise
 * options and positionals may mix in any order: --jobs and --espeak each consume the next
 * argument, and any other word starting with "--" is rejected. Every problem is thrown as
 * UsageError.
 */
#include "command_line.h"

#include <charconv>

namespace soundgen {
namespace {

int ParseJobs(const std::string& text) {
  int jobs = 0;
  // from_chars rejects a leading '+' or blank and values past int range; the end check rejects
  // trailing text such as "4x".
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), jobs);
  if (error != std::errc() || end != text.data() + text.size() || jobs < 1) {
    throw UsageError("--jobs needs a whole number of at least 1, not '" + text + "'");
  }
  return jobs;
}

}  // namespace

Request ParseCommandLine(const std::vector<std::string>& arguments) {
  if (!arguments.empty() && arguments[0] == "--write-ini") {
    if (arguments.size() != 3) throw UsageError("--write-ini takes a source and an output file");
    return WriteIniRequest{arguments[1], arguments[2]};
  }
  GenerateRequest request;
  std::vector<std::string> positional;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool has_value = i + 1 < arguments.size();
    if (argument == "--jobs" || argument == "--espeak") {
      if (!has_value) throw UsageError(argument + " needs a value");
      // The next argument is taken even if it starts with "--", so "--espeak --jobs" sets the
      // program to "--jobs".
      const std::string& value = arguments[++i];
      if (argument == "--jobs") {
        // A repeated option keeps its last value.
        request.jobs = ParseJobs(value);
      } else {
        request.espeak = value;
      }
    } else if (argument.starts_with("--")) {
      throw UsageError("unknown option " + argument);
    } else {
      positional.push_back(argument);
    }
  }
  // Exactly two positionals are required: the common folder first, then chat.ini.
  if (positional.size() != 2) throw UsageError("expected <common-dir> <chat.ini>");
  request.common_dir = positional[0];
  request.chat_ini = positional[1];
  return request;
}

std::string UsageText() {
  return "usage: soundgen [--jobs N] [--espeak PROGRAM] <common-dir> <chat.ini>\n"
         "         writes <common-dir>/music/*.wav and <common-dir>/mj/*.wav\n"
         "       soundgen --write-ini <utf8-source> <gbk-output>\n"
         "         writes the phrase file in the encoding the client reads\n";
}

}  // namespace soundgen
