#include <gtest/gtest.h>

#include "dispatch/dispatch_fixture.h"

namespace varlemo {
namespace {

using testing::DispatchTable;
using testing::ServerFrame;

// What a message could change: the session bytes, the state of the login and the seating,
// the status lines, the marks and labels, the timers, the lobby and the program's end.
struct Snapshot {
  explicit Snapshot(DispatchTable& t) {
    const TableState& s = t.state();
    const TableControls& ui = t->ui;
    session = {t->link.SessionBytes[0], t->link.SessionBytes[1]};
    numbers = {s.login.LoginOK,          s.login.LoginPending,      s.login.TableClosed,
               s.login.NewHandReady,     s.login.FirstStart,        s.seating.SeatPacketCount,
               s.seating.PlayerCount,    s.seating.WindPickPending, s.hand.juNum,
               s.hand.WildTile,          s.countdown.TurnSeconds,   s.countdown.TimeoutLimit,
               s.buttons.AnNiuPressed[2]};
    for (long i = 0; i <= 3; ++i) {
      texts.push_back(ui.Nid(i).Caption);
      texts.push_back(s.custom[i].userName);
      numbers.push_back(s.custom[i].seat);
      numbers.push_back(ui.OK(i).Visible);
    }
    texts.push_back(ui.Zhuang.Caption);
    for (long line = 0; line <= 1; ++line)
      for (const std::string& item : ui.Sysmsg(line).items) texts.push_back(item);
    numbers.push_back(t->TimerKeepAlive->Enabled());
    numbers.push_back(static_cast<int>(t.ports.Lobby().received.size()));
    numbers.push_back(t.platform.exitStatus.value_or(-1));
  }
  bool operator==(const Snapshot&) const = default;
  std::vector<int> session;
  std::vector<int> numbers;
  std::vector<std::string> texts;
};

// Commands without a handler change nothing but the session bytes; so does the own seat's
// flower echo.
TEST(DispatchServerCommand, CommandsWithoutAHandlerChangeOnlyTheSessionBytes) {
  std::vector<int16_t> commands = {0, 11, 12, 13, 24, 25, 26, 27, 28, 42, 99, 200, 255};
  for (int16_t c = 30; c <= 39; ++c) commands.push_back(c);
  for (int16_t command : commands) {
    SCOPED_TRACE(command);
    DispatchTable t;
    Snapshot before(t);
    t.Dispatch(ServerFrame(command, 15, {1, 2, 3, 1}, {{16, {'a', 'l', 'i', 'c', 'e'}}}, {5, 6}));
    Snapshot after(t);
    EXPECT_EQ(after.session, (std::vector<int>{5, 6}));
    after.session = before.session;
    EXPECT_EQ(after, before);
  }
  DispatchTable t;
  t.state().custom[0].seat = 2;
  Snapshot before(t);
  t.Dispatch(ServerFrame(CmdFlowerReplace, 2, {0, 0x03, 0, 0}));
  Snapshot after(t);
  after.session = before.session;
  EXPECT_EQ(after, before);
}

// A handler that fails brings the lobby window back and ends the program, with no message;
// without a lobby window the program ends all the same. The frame's session bytes were kept
// before the handler ran.
TEST(DispatchServerCommand, AFailingHandlerRestoresTheLobbyAndEndsSilently) {
  testing::Profile bad;
  bad.seat = 15;
  bad.avatar = "mx";  // not a picture number
  for (bool lobbyOpen : {true, false}) {
    SCOPED_TRACE(lobbyOpen);
    DispatchTable t;
    if (!lobbyOpen) t.ports.CloseLobby();
    Frame frame = bad.ToFrame();
    frame[260] = 0x77;
    EXPECT_TRUE(t.Dispatch(frame));
    EXPECT_EQ(t->link.SessionBytes[0], 0x77);
    EXPECT_EQ(t.platform.exitStatus, 1);
    EXPECT_TRUE(t.platform.messageBoxes.empty());
    if (lobbyOpen) {
      EXPECT_EQ(t.LobbyTraffic(), (std::vector<std::string>{"send 274 61728"}));
    }
  }
}

}  // namespace
}  // namespace varlemo
