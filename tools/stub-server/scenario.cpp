/*
 * Turns a scenario text into Steps, one per non-blank line. Tokens splits a line on blanks while
 * honouring double quotes and '#' comments. The first token picks the step kind and its default
 * within. Each remaining key=value is either a timing option valid for that verb or a frame field
 * read by LineParser::Field. Any bad line throws ScenarioError naming its line number.
 */
#include "scenario.h"

#include <charconv>
#include <sstream>

#include "platform/gbk.h"

namespace stub {
namespace {

// Quotes only toggle blank and '#' handling and are dropped, so text@4="a b" becomes the one token
// text@4=a b, and "" alone still yields an empty token because any is set.
std::vector<std::string> Tokens(const std::string& line, int number) {
  std::vector<std::string> tokens;
  std::string token;
  bool quoted = false, any = false;
  for (char c : line) {
    if (c == '"') {
      quoted = !quoted;
      any = true;
    } else if (!quoted && c == '#') {
      break;
    } else if (!quoted && (c == ' ' || c == '\t' || c == '\r')) {
      if (any) tokens.push_back(token);
      token.clear();
      any = false;
    } else {
      token += c;
      any = true;
    }
  }
  if (quoted) throw ScenarioError("line " + std::to_string(number) + ": unclosed quote");
  if (any) tokens.push_back(token);
  return tokens;
}

struct LineParser {
  int line;

  [[noreturn]] void Fail(const std::string& what) const {
    throw ScenarioError("line " + std::to_string(line) + ": " + what);
  }
  // The whole string must be a decimal int: "12x", "" and out-of-range values all fail.
  int Int(const std::string& s) const {
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size()) Fail("not a number: " + s);
    return v;
  }
  // Accepts any non-negative number std::stod reads in full, such as 1.5; "-1", "2s" and
  // unparsable text all reach Fail.
  double Seconds(const std::string& s) const {
    try {
      size_t used = 0;
      double v = std::stod(s, &used);
      if (used == s.size() && v >= 0) return v;
    } catch (const std::exception&) {
    }
    Fail("not a time in seconds: " + s);
  }
  std::vector<int> Ints(const std::string& s) const {
    std::vector<int> out;
    std::stringstream in(s);
    // Each comma-separated part must be an int, so "1,,2" fails on its empty middle part.
    for (std::string part; std::getline(in, part, ',');) out.push_back(Int(part));
    return out;
  }
  std::vector<uint8_t> HexBytes(const std::string& s) const {
    // Two digits per byte: "0aFF" gives 0x0a, 0xff.
    if (s.size() % 2 != 0) Fail("odd number of hex digits");
    std::vector<uint8_t> out;
    for (size_t i = 0; i < s.size(); i += 2) {
      unsigned v = 0;
      auto [end, ec] = std::from_chars(s.data() + i, s.data() + i + 2, v, 16);
      if (ec != std::errc() || end != s.data() + i + 2) Fail("bad hex: " + s);
      out.push_back(static_cast<uint8_t>(v));
    }
    return out;
  }

  // Reads one key=value into the step; false when the key is not a frame field.
  bool Field(Step& step, const std::string& key, const std::string& value) const {
    FrameFields& f = step.fields;
    if (key == "cmd") {
      f.cmd = Int(value);
    } else if (key == "spare") {
      f.spare = Int(value);
    } else if (key == "seat") {
      f.seat = Int(value);
    } else if (key == "aux") {
      f.aux = Int(value);
    } else if (key == "values") {
      std::vector<int> v = Ints(value);
      if (v.size() > 4) Fail("at most four values");
      // Fewer than four values set only the leading slots and leave the others untouched.
      for (size_t i = 0; i < v.size(); ++i) f.values[i] = v[i];
    } else if (key == "session") {
      std::vector<int> v = Ints(value);
      if (v.size() != 2) Fail("session takes two bytes");
      f.session = std::array<int, 2>{v[0], v[1]};
    } else if (key.starts_with("text@") || key.starts_with("hex@")) {
      const bool text = key[0] == 't';
      const int offset = Int(key.substr(key.find('@') + 1));
      // Only the start offset is checked against the frame size here, not where the payload ends.
      if (offset < 0 || offset >= varlemo::PacketSize) Fail("offset outside the frame");
      Payload p{static_cast<size_t>(offset), {}, text};
      if (text) {
        // Text is stored as GBK bytes, the encoding sent on the wire.
        const std::string gbk = varlemo::Utf8ToGbk(value);
        p.bytes.assign(gbk.begin(), gbk.end());
      } else {
        p.bytes = HexBytes(value);
      }
      f.payloads.push_back(std::move(p));
    } else {
      return false;
    }
    return true;
  }
};

}  // namespace

std::vector<Step> ParseScenario(const std::string& text) {
  std::vector<Step> steps;
  std::stringstream in(text);
  int number = 0;
  for (std::string raw; std::getline(in, raw);) {
    ++number;
    const std::vector<std::string> tokens = Tokens(raw, number);
    if (tokens.empty()) continue;
    LineParser p{number};
    // Defaults: one repeat, all bytes, and zero within, after and seconds until the verb sets its
    // own within.
    Step step{Step::Kind::Accept, number, {}, 1, -1, 0, 0, 0};
    const std::string& verb = tokens[0];
    if (verb == "accept") {
      step.kind = Step::Kind::Accept;
      step.within = 10;
    } else if (verb == "send") {
      step.kind = Step::Kind::Send;
    } else if (verb == "expect") {
      step.kind = Step::Kind::Expect;
      step.within = 5;
    } else if (verb == "wait") {
      // wait takes a bare number rather than key=value, so it is stored here and skips the option
      // loop.
      step.kind = Step::Kind::Wait;
      if (tokens.size() != 2) p.Fail("wait takes a time in seconds");
      step.seconds = p.Seconds(tokens[1]);
      steps.push_back(step);
      continue;
    } else if (verb == "cue") {
      step.kind = Step::Kind::Cue;
      step.within = 60;
    } else if (verb == "close") {
      step.kind = Step::Kind::Close;
    } else if (verb == "closed") {
      step.kind = Step::Kind::Closed;
      step.within = 10;
    } else if (verb == "ignore") {
      step.kind = Step::Kind::Ignore;
    } else {
      p.Fail("unknown step " + verb);
    }
    for (size_t i = 1; i < tokens.size(); ++i) {
      const size_t eq = tokens[i].find('=');
      if (eq == std::string::npos) p.Fail("expected key=value: " + tokens[i]);
      const std::string key = tokens[i].substr(0, eq), value = tokens[i].substr(eq + 1);
      // Timing options are accepted only for the verbs that use them; elsewhere the key falls
      // through to Field and, not being a frame field, fails as unknown.
      if (key == "within" &&
          (verb == "accept" || verb == "expect" || verb == "cue" || verb == "closed")) {
        step.within = p.Seconds(value);
      } else if (key == "after" && verb == "expect") {
        step.after = p.Seconds(value);
      } else if (key == "repeat" && verb == "send") {
        step.repeat = p.Int(value);
        if (step.repeat < 1) p.Fail("repeat must be 1 or more");
      } else if (key == "bytes" && verb == "send") {
        step.bytes = p.Int(value);
        if (step.bytes < 0) p.Fail("bytes must be 0 or more");
      } else if (verb == "accept" || verb == "cue" || verb == "close" || verb == "closed" ||
                 !p.Field(step, key, value)) {
        p.Fail("unknown field " + key + " for " + verb);
      }
    }
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace stub
