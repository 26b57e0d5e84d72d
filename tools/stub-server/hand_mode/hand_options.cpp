/*
 * Turns the hand mode's argument list into HandModeOptions. Each option except --settlement-lines
 * takes the following argument as its value. Numbers go through Integer or Seconds, which throw
 * OptionError naming the option, its range and the text that was given. A wall file is read whole
 * here, and a WallError from ParseWalls is rethrown as an OptionError prefixed with the file's
 * path. Parsing fails unless --hands appears.
 */
#include "hand_mode/hand_options.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace stub::hand {
namespace {

// from_chars must use up the whole text, so "12x", "" and " 3" fail, as does a leading '+'. A
// number too large for long long sets ec and is rejected with the same message.
long long Integer(const std::string& name, const std::string& text, long long lo, long long hi) {
  long long v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
    throw OptionError(name + " takes a whole number from " + std::to_string(lo) + " to " +
                      std::to_string(hi) + ", not \"" + text + "\"");
  return v;
}

double Seconds(const std::string& name, const std::string& text) {
  try {
    size_t used = 0;
    // stod skips leading blanks and accepts forms such as "0.5" or "1e1". Trailing text fails the
    // used check, and NaN fails both comparisons. The exceptions stod throws for bad or
    // out-of-range text are caught and become the OptionError below.
    const double v = std::stod(text, &used);
    if (used == text.size() && v >= 0 && v <= 60) return v;
  } catch (const std::exception&) {
  }
  throw OptionError(name + " takes seconds from 0 to 60, not \"" + text + "\"");
}

}  // namespace

// Matches the exact text "--hands" anywhere in the list, even when it stands as another option's
// value.
bool WantsHandMode(const std::vector<std::string>& args) {
  for (const std::string& a : args)
    if (a == "--hands") return true;
  return false;
}

HandModeOptions ParseHandOptions(const std::vector<std::string>& args) {
  HandModeOptions o;
  bool hands = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--settlement-lines") {
      o.table.settlementLines = true;
      continue;
    }
    // An option with nothing after it is reported this way, since it cannot tell an unknown flag
    // from a missing value.
    if (i + 1 >= args.size()) throw OptionError("unknown option or missing value: " + name);
    // The ++i consumes the value, so a value is never read as an option name.
    const std::string& value = args[++i];
    if (name == "--hands") {
      o.table.hands = static_cast<int>(Integer(name, value, 0, 10000));
      hands = true;
    } else if (name == "--seed") {
      // The upper bound 2^62 keeps the value within long long before the cast to uint64_t.
      o.table.seed = static_cast<uint64_t>(Integer(name, value, 0, 1LL << 62));
    } else if (name == "--seat") {
      o.table.clientSeat = static_cast<int>(Integer(name, value, 0, 3));
    } else if (name == "--turn-seconds") {
      o.table.turnSeconds = static_cast<int>(Integer(name, value, 1, 15));
    } else if (name == "--robot-seconds") {
      o.table.robotSeconds = Seconds(name, value);
    } else if (name == "--win-draw") {
      o.table.winDraw = static_cast<int>(Integer(name, value, 0, 200));
    } else if (name == "--watch") {
      o.table.watchSeat = static_cast<int>(Integer(name, value, 0, 3));
    } else if (name == "--join-draw") {
      o.table.joinDraw = static_cast<int>(Integer(name, value, 1, 200));
    } else if (name == "--drop-draw") {
      o.table.dropDraw = static_cast<int>(Integer(name, value, 1, 200));
    } else if (name == "--coins-short-hand") {
      o.table.coinsShortHand = static_cast<int>(Integer(name, value, 1, 1000));
    } else if (name == "--lively-robots") {
      // Only 0 or 1 is accepted.
      o.table.livelyRobots = Integer(name, value, 0, 1) == 1;
    } else if (name == "--replace-draw") {
      o.table.replaceDraw = static_cast<int>(Integer(name, value, 1, 200));
    } else if (name == "--rejoins") {
      o.table.rejoins = static_cast<int>(Integer(name, value, 0, 20));
    } else if (name == "--record") {
      o.recordPath = value;
    } else if (name == "--wall") {
      // A later --wall replaces the walls of an earlier one.
      std::ifstream file(value);
      if (!file) throw OptionError("cannot read the wall file " + value);
      std::stringstream text;
      text << file.rdbuf();
      try {
        o.table.walls = ParseWalls(text.str());
      } catch (const WallError& e) {
        throw OptionError(value + ": " + e.what());
      }
    } else {
      throw OptionError("unknown option " + name);
    }
  }
  // --hands 0 counts as given.
  if (!hands) throw OptionError("the hand mode needs --hands");
  return o;
}

}  // namespace stub::hand
