#include <gtest/gtest.h>

#include <stdexcept>

#include "dispatch/command_groups.h"
#include "dispatch/dispatcher.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

int drawsApplied = 0;
void CountDraw(Client&, MsgInfo&) {
  ++drawsApplied;
}
void Other(Client&, MsgInfo&) {}

TEST(CommandTable, EachCommandHasOneHandlerAndOtherNumbersNone) {
  CommandTable table;
  table.Add(CmdDraw, CountDraw);
  testing::TestClient t;
  MsgInfo draw;
  draw.itype = CmdDraw;
  table.Find(CmdDraw)(*t, draw);
  EXPECT_EQ(drawsApplied, 1);
  for (int number : {0, int{CmdDiscard}, int{CmdOwnFlowerEcho}, 255, 256, -1})
    EXPECT_EQ(table.Find(number), nullptr) << number;
  EXPECT_THROW(table.Add(CmdDraw, Other), std::logic_error);
  EXPECT_THROW(table.Add(256, Other), std::logic_error);
  EXPECT_THROW(table.Add(-1, Other), std::logic_error);
}

// Every group adds its handlers to one table without giving a command a second handler, and
// a message without a handler changes nothing.
TEST(ServerCommands, TheGroupsBuildOneTable) {
  ASSERT_NO_THROW(ServerCommands());
  testing::TestClient t;
  MsgInfo echo;
  echo.itype = CmdOwnFlowerEcho;
  const TableState before = t.state();
  DispatchServerCommand(*t, echo);
  EXPECT_EQ(t.state().hand.WildTile, before.hand.WildTile);
  EXPECT_EQ(t.state().login.LoginOK, before.login.LoginOK);
}

}  // namespace
}  // namespace varlemo
