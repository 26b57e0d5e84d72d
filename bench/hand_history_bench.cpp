// Saving a hand's score sheet into the hand history at the end of a hand, into a history that
// already holds a number of earlier hands of the stay: the time the table window is held.
// Beside it, the same keys written one by one through the INI class, each write reading and
// rewriting the whole file: the yardstick the saving is compared with.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/picture_store.h"
#include "link/client.h"
#include "platform/headless/headless_platform.h"
#include "play/hand_history.h"

namespace varlemo {
namespace {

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

template <void (*Save)(Client&, int16_t)>
void BM_Save(benchmark::State& state) {
  char folder[] = "/tmp/varlemo-bench-XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("mkdtemp failed");
    return;
  }
  headless::HeadlessPlatform platform;
  platform.programFolder = folder;
  MemoryPictureStore pictures;
  Client client(platform, pictures);
  FillSheet(client);
  const auto earlier = static_cast<int16_t>(state.range(0));
  for (int16_t n = 1; n <= earlier; ++n) Save(client, n);
  for (auto _ : state) Save(client, static_cast<int16_t>(earlier + 1));
  std::filesystem::remove_all(folder);
}
void BM_SaveHandRecord(benchmark::State& state) {
  BM_Save<SaveHandRecord>(state);
}
void BM_SaveKeyByKey(benchmark::State& state) {
  BM_Save<SaveKeyByKey>(state);
}
BENCHMARK(BM_SaveHandRecord)->Arg(0)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveKeyByKey)->Arg(0)->Arg(10)->Arg(30)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace varlemo

BENCHMARK_MAIN();
