/*
 * Small text, timing and logging helpers for the table window. AddWrappedText breaks text into
 * display-width lines, with widths measured by IsSingleByteChar, and PadLeft counts UTF-8
 * characters. WriteDebugLog is switched off by kDebugLogEnabled. When on, it writes a header into
 * both log files once per run (LogHeaderDone) and then appends timestamped lines, converted to
 * GBK.
 */
#include "core/utilities.h"

#include <cmath>
#include <ctime>
#include <fstream>

#include "core/table_core.h"
#include "platform/gbk.h"

namespace varlemo {

void SleepSeconds(EventLoop& loop, float seconds) {
  // The delay is rounded to whole milliseconds: 1.0004 s becomes 1000 ms.
  loop.Sleep(std::nearbyint(seconds * 1000.0f) / 1000.0);
}

void AddWrappedText(Control& list, const std::string& text, int16_t width) {
  // Everything from the first NUL on is dropped; nothing is added if no text is left.
  const std::string visible = text.substr(0, text.find('\0'));
  if (visible.empty()) return;
  std::string line;
  int lineWidth = 0;
  bool first = true;
  auto addLine = [&] {
    list.items.push_back(first ? line : " " + line);
    first = false;
  };
  for (const std::string& ch : Utf8Chars(visible)) {
    // The width is checked before a character is added, so a line can overrun by one: at width 5,
    // four single-byte characters and a double-byte one make a line of width 6.
    if (lineWidth >= width) {
      addLine();
      line.clear();
      lineWidth = 0;
    }
    line += ch;
    lineWidth += IsSingleByteChar(ch) == -1 ? 1 : 2;
  }
  addLine();
}

int16_t IsSingleByteChar(const std::string& text) {
  std::vector<std::string> chars = Utf8Chars(text);
  // Empty text counts as single-byte.
  if (chars.empty()) return -1;
  return GbkWidth(chars.front()) == 1 ? -1 : 0;
}

std::string PadLeft(const std::string& text, int16_t length) {
  // Counts UTF-8 characters, not bytes or display width; if the text is already longer than
  // length, the count is negative and nothing is added.
  long count = length - static_cast<long>(Utf8Chars(text).size());
  std::string out = text;
  for (long i = 0; i < count; ++i) out.insert(out.begin(), ' ');
  return out;
}

namespace {

std::string GeneralDateTime() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char buffer[32];
  std::strftime(buffer, sizeof buffer, "%Y/%m/%d %H:%M:%S", &local);
  return buffer;
}

void AppendTo(const std::string& path, const std::string& text) {
  // Binary append keeps the \r\n line ends exactly as written, and the file is created if it is
  // missing.
  std::ofstream out(path, std::ios::binary | std::ios::app);
  const std::string bytes = Utf8ToGbk(text);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::string DebugLogHeader(const std::string& dateTime, int ownSeatBit) {
  return "\r\n\r\n\r\n\r\n" + std::string(32, '<') + dateTime + std::string(40, '>') +
         "\r\n我的座位号为:" + std::to_string(ownSeatBit) + "\r\n\r\n\r\n\r\n\r\n";
}

std::string DebugLogLine(const std::string& text, const std::string& dateTime) {
  return text + "    (" + dateTime + ")\r\n\r\n";
}

void WriteDebugLog(TableCore& client, const std::string& text, int16_t which) {
  if constexpr (!kDebugLogEnabled) return;
  const std::string& caption = client.ui.MainForm.Caption;
  // The caption comes from the lobby: it names a file in the program folder and nothing else.
  if (caption.find('/') != std::string::npos || caption == "." || caption == "..") return;
  // The two logs are the caption followed by log.txt and log2.txt, in the program folder.
  const std::string base = client.platform.ProgramFolder() + "/" + caption;
  const std::string files[2] = {base + "log.txt", base + "log2.txt"};
  const std::string now = GeneralDateTime();
  // The header goes into both files once per run and carries the own seat bit from custom[0].
  if (!client.state.login.LogHeaderDone) {
    client.state.login.LogHeaderDone = true;
    for (const std::string& file : files)
      AppendTo(file, DebugLogHeader(now, client.state.custom[0].seat));
  }
  // which = 0 writes to the first log; any other value writes to the second.
  AppendTo(files[which == 0 ? 0 : 1], DebugLogLine(text, now));
}

}  // namespace varlemo
