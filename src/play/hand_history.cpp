/*
 * Saves and restores a hand's score sheet lists in info.qz in the program folder, one INI section
 * per hand number n. SaveHandRecord collects a count key for each of the kSheetLists lists and one
 * key per line, then writes them all at once. LoadHandRecord reads the section once and refills
 * each list from its count and line keys. StoredCount turns a stored count's text into a number.
 */
#include "play/hand_history.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/ignore_errors.h"
#include "core/ini_file.h"
#include "core/number_text.h"
#include "link/client.h"
#include "play/sheet_texts.h"
#include "windows/boards/score_sheet.h"

namespace varlemo {
namespace {

using namespace sheet;

std::string Section(int16_t n) {
  return kSectionPrefix + NumberText(n);
}
std::string CountKey(long k) {
  return kCountKeyOpen + NumberText(static_cast<double>(k)) + kCountKeyClose;
}
std::string LineKey(long k, long j) {
  return CountKey(k) + kLineKeyOpen + NumberText(static_cast<double>(j)) + kCountKeyClose;
}

classIniFile HistoryFile(TableCore& client) {
  classIniFile ini;
  ini.INIFileName(client.platform.ProgramFolder() + "/info.qz");
  return ini;
}

}  // namespace

// "12.7 " gives 12 and "-0.5" gives -1, because the value is floored; "3x", "" and "1e9" give
// nothing. strtod skips leading spaces, and trailing spaces are allowed.
std::optional<int16_t> StoredCount(const std::string& text) {
  const char* begin = text.c_str();
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  while (end && *end == ' ') ++end;
  // end == begin means no number was read at all.
  if (end == begin || *end != '\0' || !std::isfinite(value)) return std::nullopt;
  const double whole = std::floor(value);
  if (whole < INT16_MIN || whole > INT16_MAX) return std::nullopt;
  return static_cast<int16_t>(whole);
}

void SaveHandRecord(Client& client, int16_t n) {
  Platform& p = client.platform;
  // The whole hand goes into the file in one write: key by key, each write would read and
  // rewrite the whole history.
  std::vector<std::pair<std::string, std::string>> keys;
  for (long k = 0; k < kSheetLists; ++k) {
    // A failure while one list is read does not stop the later lists.
    IgnoreErrors(p, "hand history", [&] {
      const std::vector<std::string>& lines = SheetListLines(client.windows.boards, k);
      keys.emplace_back(CountKey(k), NumberText(static_cast<double>(lines.size())));
      for (size_t j = 0; j < lines.size(); ++j)
        keys.emplace_back(LineKey(k, static_cast<long>(j)), lines[j]);
    });
  }
  IgnoreErrors(p, "hand history", [&] {
    classIniFile ini = HistoryFile(client);
    // A write error comes back as a code and is only logged, with the hand number.
    if (const std::error_code error = ini.WriteIniKeys(Section(n), keys))
      p.Log("hand history: hand " + NumberText(n) + " not saved in info.qz: " + error.message());
  });
}

void LoadHandRecord(Client& client, int16_t n) {
  // Hand 0 loads nothing, not even the settled marks.
  if (n == 0) return;
  Platform& p = client.platform;
  Boards& boards = client.windows.boards;
  for (long i = 0; i <= 3; ++i) MarkSeatSettled(boards, i);
  // The file is read once; every key comes from that reading.
  const IniSection sheet = HistoryFile(client).ReadIniSection(Section(n));
  // A count that is no number keeps the count of the list before.
  long count = 0;
  for (long k = 0; k < kSheetLists; ++k) {
    const std::string stored = sheet.GetIniKey(CountKey(k));
    // The first list with no stored count ends the loading; the lists after it are left as they
    // are.
    if (stored.empty()) return;
    // Count is carried from list to list: "4" then "abc" fills both lists with four lines, and an
    // unreadable first count gives 0.
    if (const std::optional<int16_t> c = StoredCount(stored)) count = *c;
    IgnoreErrors(p, "hand history", [&] {
      FillSheetList(boards, k, count, [&](long j) {
        const std::string line = sheet.GetIniKey(LineKey(k, j));
        // A missing or empty line key shows as kBlank1.
        return line.empty() ? std::string(kBlank1) : line;
      });
    });
  }
}

}  // namespace varlemo
