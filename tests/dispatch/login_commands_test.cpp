#include <gtest/gtest.h>

#include "dispatch/dispatch_fixture.h"

namespace varlemo {
namespace {

using testing::DispatchTable;
using testing::ServerFrame;

constexpr int16_t kAccepted = 1;

Frame LoginResult(int16_t result, int16_t turnValue = 8, uint8_t timeoutLimit = 0,
                  const std::string& banner = "") {
  Frame f = ServerFrame(CmdLogin, 1, {timeoutLimit, turnValue, 0, result});
  for (size_t k = 0; k < banner.size(); ++k) f[16 + k] = static_cast<uint8_t>(banner[k]);
  return f;
}

TEST(LoginResult, AnAcceptedLoginTakesTheTurnTimeAndTheTimeOutLimitAndTellsTheLobby) {
  struct Case {
    int16_t turnValue;
    int16_t turnSeconds;
  };
  for (Case c : {Case{20, 4}, Case{8, 8}, Case{0xFF, 15}, Case{16, 0}}) {
    SCOPED_TRACE(c.turnValue);
    DispatchTable t;
    TableState& s = t.state();
    s.login.LoginPending = -1;
    s.login.FirstStart = 0;
    s.hand.juNum = 7;
    t->windows.frmOtherExit.Load();
    EXPECT_FALSE(t.Dispatch(LoginResult(kAccepted, c.turnValue, 3)));
    EXPECT_EQ(s.countdown.TurnSeconds, c.turnSeconds);
    EXPECT_EQ(s.countdown.TimeoutLimit, 3);
    EXPECT_EQ(s.login.LoginOK, -1);
    EXPECT_EQ(s.login.LoginPending, 0);
    EXPECT_EQ(s.login.FirstStart, -1);
    EXPECT_EQ(s.hand.juNum, 0);
    EXPECT_TRUE(t->TimerKeepAlive->Enabled());
    EXPECT_FALSE(t->windows.frmOtherExit.loaded);
    EXPECT_EQ(t.Status(0), std::vector<std::string>{"连接服务器成功！"});
    EXPECT_EQ(t.Status(1), std::vector<std::string>{"蹲、拉、跑底金各×10，自摸牛子翻倍！"});
    EXPECT_EQ(t.LobbyTraffic(), std::vector<std::string>{"post 771"});
  }
}

// The banner opens only at a web address; anything else leaves it hidden and marked failed,
// as a failed navigation would. It stays hidden until its page has loaded.
TEST(LoginResult, TheBannerOpensOnlyAtAWebAddress) {
  const std::string longAddress = "https://ads.example/" + std::string(80, 'a');  // 100 bytes
  struct Case {
    std::string field;
    std::string taken;
    bool opened;
  };
  const Case cases[] = {
      {"", "", false},
      {"http://ads.example/table?id=1", "http://ads.example/table?id=1", true},
      {"HTTPS://Ads.Example", "HTTPS://Ads.Example", true},
      {longAddress + "zz", longAddress, true},  // bytes 116 and on are not read
      {"file:///etc/passwd", "file:///etc/passwd", false},
      {"javascript:alert(1)", "javascript:alert(1)", false},
      {"ads.example/table", "ads.example/table", false},
      {"http://", "http://", false},
      {"http://ads.example/a b", "http://ads.example/a b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    DispatchTable t;
    t.Dispatch(LoginResult(kAccepted, 8, 0, c.field));
    EXPECT_EQ(t.state().login.BannerURL, c.taken);
    EXPECT_FALSE(t->ui.WebBrowser1.Visible);  // it shows once the page has loaded
    EXPECT_EQ(t.platform.banner.navigated,
              c.opened ? std::vector<std::string>{c.taken} : std::vector<std::string>{});
    EXPECT_EQ(t.state().login.BannerFailed, !c.opened && !c.field.empty() ? -1 : 0);
  }
}

// The banner is told the size of the browser's place, at the table's scale, before it loads
// the page: the page is drawn for the place it shows in.
TEST(LoginResult, TheBannerIsToldThePlaceItShowsIn) {
  const struct {
    float scale;
    std::pair<double, double> size;
  } cases[] = {{1.0f, {82, 80}}, {0.78125f, {64.0625, 62.5}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale);
    DispatchTable t(c.scale);
    t.Dispatch(LoginResult(kAccepted, 8, 0, "http://ads.example/"));
    ASSERT_EQ(t.platform.banner.navigated.size(), 1u);
    EXPECT_EQ(t.platform.banner.viewSize, c.size);
  }
}

// Once a hand has started in this run, a later login keeps the values in force and the lobby
// hears nothing.
TEST(LoginResult, ALoginAfterAHandHasStartedOnlyLogsIn) {
  DispatchTable t;
  TableState& s = t.state();
  s.login.GameStarted = 1;
  s.countdown.TurnSeconds = 8;
  s.hand.juNum = 4;
  t.Dispatch(LoginResult(kAccepted, 20, 5, "http://ads.example/"));
  EXPECT_EQ(s.login.LoginOK, -1);
  EXPECT_EQ(s.hand.juNum, 0);
  EXPECT_TRUE(t->TimerKeepAlive->Enabled());
  EXPECT_EQ(t.Status(0), std::vector<std::string>{"连接服务器成功！"});
  EXPECT_EQ(s.countdown.TurnSeconds, 8);
  EXPECT_EQ(s.countdown.TimeoutLimit, 0);
  EXPECT_TRUE(s.login.BannerURL.empty());
  EXPECT_TRUE(t.platform.banner.navigated.empty());
  EXPECT_TRUE(t.LobbyTraffic().empty());
}

// A refusal tells the lobby, leaves the reason on the status line, brings the lobby window
// back and ends the program; 0 is a refusal, not an acceptance.
TEST(LoginResult, ARefusalTellsTheLobbyRestoresItAndEnds) {
  struct Case {
    int16_t result;
    const char* reason;
  };
  for (Case c : {Case{0, "验证错误，请重新登陆游戏！"},
                 Case{2, "启动游戏失败，请重新在大厅就座后进入游戏！"},
                 Case{3, "验证错误，请重新登陆游戏！"}}) {
    SCOPED_TRACE(c.result);
    DispatchTable t;
    t.state().login.LoginPending = -1;
    EXPECT_TRUE(t.Dispatch(LoginResult(c.result)));
    EXPECT_EQ(t.platform.exitStatus, 1);
    EXPECT_EQ(t.Status(0), std::vector<std::string>{c.reason});
    EXPECT_TRUE(t.Status(1).empty());
    // The join is posted first; it arrives after the restore, which is sent.
    EXPECT_EQ(t.LobbyTraffic(), (std::vector<std::string>{"send 274 61728", "post 22"}));
    EXPECT_EQ(t.state().login.LoginOK, 0);
    EXPECT_EQ(t.state().login.LoginPending, 0);
    EXPECT_TRUE(t.platform.messageBoxes.empty());
  }
}

}  // namespace
}  // namespace varlemo
