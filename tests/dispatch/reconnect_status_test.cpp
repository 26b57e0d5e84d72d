#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "dispatch/dispatch_fixture.h"

namespace varlemo {
namespace {

using testing::DispatchTable;
using testing::ServerFrame;
using testing::Text;

const std::string kWait = "正在重连服务器，请等待...！";
const std::string kBack = "重连服务器成功，游戏继续！";
using Lines = std::vector<std::vector<std::string>>;

// The player at server seat 0, its status lines holding two earlier lines.
struct ReconnectTable : DispatchTable {
  ReconnectTable() {
    for (long p = 0; p <= 3; ++p) state().custom[p].seat = static_cast<uint8_t>(1 << ((4 - p) & 3));
    client->ui.Sysmsg(0).items = {"连接服务器成功！"};
    client->ui.Sysmsg(1).items = {"蹲、拉、跑底金各×10，自摸牛子翻倍！"};
  }
  Lines StatusLines() { return {Status(0), Status(1)}; }
  void Accepted() { ASSERT_FALSE(Dispatch(ServerFrame(CmdReconnectResult, 1, {0, 0, 0, 1}))); }
  // The table state and the four seat tiles reports that rebuild the table, each report a
  // concealed tile; `before` runs before the fourth report.
  void Rebuild(const std::function<void()>& before = [] {}) {
    ASSERT_FALSE(Dispatch(ServerFrame(CmdTableState, 1, {3, 4, 0x11, 0x83})));
    for (uint8_t bit : {1, 2, 4, 8}) {
      if (bit == 8) before();
      ASSERT_FALSE(Dispatch(ServerFrame(CmdSeatTiles, bit, {0, 10, 0, 9}, {{16, {0x10, 0x29}}})));
    }
  }
  void ChatFromTheLeft(const std::string& text) {
    ASSERT_FALSE(Dispatch(ServerFrame(CmdChat, 2, {}, {{16, Text(text)}})));
  }
};

// Taken back, the player waits until the fourth report has rebuilt the table; then the
// waiting line says that the table is back.
TEST(ReconnectStatus, TheWaitingLineSaysTheTableIsBackOnceItIsRebuilt) {
  ReconnectTable t;
  t.Accepted();
  EXPECT_EQ(t.StatusLines(), (Lines{{kWait}, {}}));
  t.Rebuild([&] { EXPECT_EQ(t.StatusLines(), (Lines{{kWait}, {}})) << "before the fourth"; });
  EXPECT_EQ(t.state().seating.TableRestored, -1);
  EXPECT_EQ(t.StatusLines(), (Lines{{kBack}, {}}));
}

// A chat line that came while the table was rebuilt stays the newest line.
TEST(ReconnectStatus, AChatLineDuringTheRebuildStaysNewest) {
  ReconnectTable t;
  t.Accepted();
  t.Rebuild([&] { t.ChatFromTheLeft("鲍勃说道: 回来了"); });
  EXPECT_EQ(t.StatusLines(), (Lines{{kBack}, {"鲍勃说道: 回来了"}}));
}

// A table rebuilt without a reconnect (a watcher joining), or after chat lines have pushed
// the waiting line out, leaves the status lines as they are.
TEST(ReconnectStatus, ARebuildWithoutAWaitingLineLeavesTheLines) {
  ReconnectTable joined;
  const Lines before = joined.StatusLines();
  joined.Rebuild();
  EXPECT_EQ(joined.StatusLines(), before);

  ReconnectTable chatted;
  chatted.Accepted();
  chatted.ChatFromTheLeft("一");
  chatted.ChatFromTheLeft("二");
  chatted.Rebuild();
  EXPECT_EQ(chatted.StatusLines(), (Lines{{"一"}, {"二"}}));
}

}  // namespace
}  // namespace varlemo
