// The hand history over a stay of 0, 10, 100 and 1000 hands: saving the next hand's score
// sheet at the end of a hand, and opening a stored hand from the record button or a row of
// the history board; both hold the table window. Beside the save, the same keys written one
// by one through the INI class, each write reading and rewriting the whole file: the
// yardstick the saving is compared with. The folder is made in TMPDIR (/tmp by default).

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/picture_store.h"
#include "link/client.h"
#include "platform/headless/headless_platform.h"
#include "play/hand_history.h"

namespace varlemo {
namespace {

constexpr int kLongestStay = 1000;

// A full sheet of four players: 18 lines each of the usual widths, one final line each.
void FillSheet(Client& client) {
  const std::string lines[] = {"   房间条数:  10",
                               " ",
                               "庄家    1个",
                               "点炮",
                               "自摸    1个",
                               std::string(24, '-'),
                               "倒胡    1个",
                               "七对    10个",
                               "明杠    6个",
                               " ",
                               std::string(37, '-') + " ",
                               "蹲庄    10个",
                               "跑      10个",
                               std::string(30, '-'),
                               " ",
                               "胡牌总分：300金币",
                               "",
                               "最终分：300金币"};
  for (long i = 0; i <= 3; ++i) {
    client.windows.boards.Score.State(i).items.assign(std::begin(lines), std::end(lines));
    client.windows.boards.Score.State(i + 4).items = {"最终分：300金币"};
  }
}

// The hand's keys, written one at a time.
void SaveKeyByKey(Client& client, int16_t n) {
  classIniFile ini;
  ini.INIFileName(client.platform.ProgramFolder() + "/info.qz");
  const std::string section = "juNum:" + std::to_string(n);
  for (long k = 0; k <= 7; ++k) {
    const std::vector<std::string>& lines = client.windows.boards.Score.State(k).items;
    const std::string count = "count( " + std::to_string(k) + " )";
    ini.WriteIniKey(section, count, std::to_string(lines.size()));
    for (size_t j = 0; j < lines.size(); ++j)
      ini.WriteIniKey(section, count + "( " + std::to_string(j) + " )", lines[j]);
  }
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A client on the headless backend whose program folder is a fresh temporary folder.
struct Table {
  Table() {
    // In TMPDIR when it is set, to compare file systems.
    std::string name = (std::filesystem::temp_directory_path() / "varlemo-bench-XXXXXX").string();
    if (mkdtemp(name.data())) folder = name;
    platform.programFolder = folder;
    FillSheet(client);
  }
  ~Table() {
    if (!folder.empty()) std::filesystem::remove_all(folder);
  }
  std::string History() const { return folder + "/info.qz"; }
  // The history as a stay leaves it: on the disk already, as the last save was a hand ago.
  void SetHistory(const std::string& bytes) const {
    std::filesystem::remove(History());
    if (bytes.empty()) return;
    const int fd = ::open(History().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0)
      std::abort();
    ::close(fd);
  }

  std::string folder;
  headless::HeadlessPlatform platform;
  MemoryPictureStore pictures;
  Client client{platform, pictures};
};

// The history file after the first n hands of a stay (empty text: no file), grown once by
// saving hand after hand.
const std::string& HistoryOf(int hands) {
  static const std::map<int, std::string> histories = [] {
    std::map<int, std::string> grown = {{0, ""}};
    Table table;
    for (int16_t n = 1; n <= kLongestStay; ++n) {
      SaveHandRecord(table.client, n);
      if (n == 10 || n == 100 || n == kLongestStay) grown[n] = Bytes(table.History());
    }
    return grown;
  }();
  return histories.at(hands);
}

// Saves the next hand into a history of range(0) hands, the history set back before each save.
template <void (*Save)(Client&, int16_t)>
void BM_Save(benchmark::State& state) {
  Table table;
  if (table.folder.empty()) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  const auto hands = static_cast<int>(state.range(0));
  const std::string& history = HistoryOf(hands);
  for (auto _ : state) {
    state.PauseTiming();
    table.SetHistory(history);
    state.ResumeTiming();
    Save(table.client, static_cast<int16_t>(hands + 1));
  }
  state.counters["history_kb"] = static_cast<double>(history.size()) / 1024.0;
}
void BM_SaveHandRecord(benchmark::State& state) {
  BM_Save<SaveHandRecord>(state);
}
void BM_SaveKeyByKey(benchmark::State& state) {
  BM_Save<SaveKeyByKey>(state);
}

// Opens hand range(1) of a history of range(0) hands (hand 1 of no history: no file).
void BM_OpenHandRecord(benchmark::State& state) {
  Table table;
  if (table.folder.empty()) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  table.SetHistory(HistoryOf(static_cast<int>(state.range(0))));
  const auto hand = static_cast<int16_t>(state.range(1));
  for (auto _ : state) LoadHandRecord(table.client, hand);
}

BENCHMARK(BM_SaveHandRecord)->Arg(0)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveKeyByKey)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenHandRecord)
    ->Args({0, 1})
    ->Args({10, 1})
    ->Args({10, 10})
    ->Args({100, 1})
    ->Args({100, 100})
    ->Args({1000, 1})
    ->Args({1000, 500})
    ->Args({1000, 1000})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varlemo

BENCHMARK_MAIN();
