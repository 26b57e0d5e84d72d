/*
 * Checks the lobby option handling and runs the stub-lobby executable end to end. The first test
 * parses a fixed set of options plus each case's own, then compares the '$'-joined command line,
 * the two captions and the masked line. The StubLobbyRun fixture spawns the binary with stdout in
 * a log file and pumps its own PollLoop while waiting, so a table window the test listens on
 * through SocketLobbyLink can answer the lobby during the run. The later tests drive the lobby
 * with scenario files and check the exit status, the messages the table window got and the log
 * text.
 */
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "lobby_options.h"
#include "platform/posix/poll_loop.h"
#include "platform/posix/socket_lobby_link.h"
#include "posix/temp_folder.h"

extern char** environ;

namespace varlemo::stub {
namespace {

using posix::PollLoop;
using posix::ScopedEnv;
using posix::TempFolder;
using ::testing::HasSubstr;

TEST(LobbyOptions, TheCommandLineAndTheCaptionsFollowTheModes) {
  struct Case {
    std::vector<std::string> args;
    std::string line, lobby, table;
  };
  // The five fields every case shares (user, password, server host, port, room), each closed by
  // '$'.
  const std::string fields = "u$p$10.0.0.1$7000$桌$";
  // Modes "1", "1.0" and "01x" keep the given captions, while "2" and "" give "Quenzhall" and
  // "kestoq"; the mode text is copied verbatim into the line. With --watch the line is the five
  // fields plus the number, with no proxy or caption fields even though proxy options are given.
  // The last case gives no mode, yet the line carries 1, and its captions come from --caption and
  // --table-window.
  const std::vector<Case> cases = {
      {{"--caption-mode", "1"}, fields + "5$10.0.0.2$1080$pu$pp$1$大厅$麻将$", "大厅", "麻将"},
      {{"--caption-mode", "1.0"}, fields + "5$10.0.0.2$1080$pu$pp$1.0$大厅$麻将$", "大厅", "麻将"},
      {{"--caption-mode", "01x"}, fields + "5$10.0.0.2$1080$pu$pp$01x$大厅$麻将$", "大厅", "麻将"},
      {{"--caption-mode", "2"},
       fields + "5$10.0.0.2$1080$pu$pp$2$大厅$麻将$",
       "Quenzhall",
       "kestoq"},
      {{"--caption-mode", ""}, fields + "5$10.0.0.2$1080$pu$pp$$大厅$麻将$", "Quenzhall", "kestoq"},
      {{"--watch", "4711"}, fields + "4711", "Quenzhall", "kestoq"},
      {{"--caption", "L", "--table-window", "T"},
       fields + "5$10.0.0.2$1080$pu$pp$1$大厅$麻将$",
       "L",
       "T"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = {
        "--user",           "u",        "--password",      "p",    "--server-host",   "10.0.0.1",
        "--server-port",    "7000",     "--room",          "桌",   "--proxy-type",    "5",
        "--proxy-host",     "10.0.0.2", "--proxy-port",    "1080", "--proxy-user",    "pu",
        "--proxy-password", "pp",       "--lobby-caption", "大厅", "--table-caption", "麻将"};
    // The case's options go after the fixed ones.
    args.insert(args.end(), c.args.begin(), c.args.end());
    std::string error;
    auto options = ParseLobbyOptions(args, &error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(BuildCommandLine(*options, &error), c.line);
    EXPECT_EQ(LobbyCaptionOf(*options), c.lobby) << c.line;
    EXPECT_EQ(TableCaptionOf(*options), c.table) << c.line;
    // The password is "p", so "$p$" sits in the raw line right after "u"; the masked line must
    // hide it.
    EXPECT_THAT(MaskedCommandLine(*options), ::testing::Not(HasSubstr("$p$")));
  }
  std::string error;
  // A watch number with a letter fails, and so does --room with no value.
  EXPECT_FALSE(ParseLobbyOptions({"--watch", "12a"}, &error));
  EXPECT_FALSE(ParseLobbyOptions({"--room"}, &error));
  // A '$' in a field parses, but BuildCommandLine refuses it because '$' separates the fields.
  auto dollar = ParseLobbyOptions({"--room", "a$b"}, &error);
  ASSERT_TRUE(dollar);
  EXPECT_FALSE(BuildCommandLine(*dollar, &error));
}

// Runs the real stub-lobby with a scenario, its output in a file, while a table window of
// this test answers on the link.
struct StubLobbyRun : ::testing::Test {
  // scratch is declared before xdg, so its path exists when xdg is built; loop and link come
  // after, so they are made with XDG_RUNTIME_DIR already pointing at the scratch folder.
  StubLobbyRun() : xdg("XDG_RUNTIME_DIR", scratch.path.c_str()) {}

  // The mode matters for scripts: 0755 makes client.sh runnable by the lobby.
  std::string Write(const std::string& name, const std::string& text, mode_t mode = 0644) {
    const std::string path = scratch.path + "/" + name;
    std::ofstream(path) << text;
    chmod(path.c_str(), mode);
    return path;
  }

  // Starts the lobby and serves this test's windows until it ends; its exit status.
  int RunLobby(std::vector<std::string> args) {
    const std::string out = scratch.path + "/lobby.log";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads /dev/null and writes stdout to lobby.log, truncated on each run; stderr is
    // left as it is.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    args.insert(args.begin(), STUB_LOBBY_PATH);
    std::vector<char*> argv;
    // data() gives the mutable char* posix_spawn wants; the strings in args outlive the spawn.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // environ passes this process's environment on, including the XDG_RUNTIME_DIR set by the
    // fixture.
    EXPECT_EQ(posix_spawn(&pid, STUB_LOBBY_PATH, &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = -1;
    // Up to 3000 rounds of 10 ms, about 30 seconds; pumping the loop between the non-blocking
    // waitpid calls is what lets the table window's callback run while the lobby talks to it.
    for (int i = 0; i < 3000 && waitpid(pid, &status, WNOHANG) == 0; ++i) loop.PumpEventsFor(0.01);
    if (!WIFEXITED(status)) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      ADD_FAILURE() << "stub-lobby did not end";
    }
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    log = text.str();
    // -1 when the lobby did not exit normally.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempFolder scratch;
  ScopedEnv xdg;
  PollLoop loop;
  posix::SocketLobbyLink link{loop, nullptr};
  std::string log;
};

// client.sh records its argument count and first argument, then exits 3; the lobby must pass the
// whole '$' line as a single argument.
TEST_F(StubLobbyRun, StartsTheClientLogsWhatItGetsAndPostsToTheTableWindow) {
  const std::string argvFile = scratch.path + "/argv";
  const std::string client = Write(
      "client.sh", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > " + argvFile + "\nexit 3\n", 0755);
  const std::string lobbyCaption = "测试大厅", tableCaption = "测试桌";

  // The table window answers the state query and the leave request as a client would.
  std::vector<std::pair<MessageDelivery, WindowMessage>> got;
  // On 0x465 the window posts 0x400 back, on 0x303 it sends 274 61728 0, which the lobby logs as a
  // restore, and it answers 0x455 with 77, the result the lobby logs for its sends.
  auto table = link.Listen(tableCaption, [&](const WindowMessage& m, MessageDelivery d) {
    got.push_back({d, m});
    if (m.msg == 0x465) link.PostMessage(lobbyCaption, {0x400, 0, 0});
    if (m.msg == 0x303) link.SendMessage(lobbyCaption, {274, 61728, 0});
    return m.msg == 0x455 ? 77 : 0;
  });
  ASSERT_TRUE(table->Reachable());

  // By the order in got: query posts 0x465, leave posts 0x303, the 274 sent back triggers the "on"
  // rule's 0x455 5 6, forceoff and join post 0x400 and 0x16, and the last send is 0x455 1 2.
  const std::string scenario = Write("scenario", R"(# lobby side of a short stay
wait-window 5
hold 2
query
expect 0x400 5
on 274 send 0x455 5 6
leave
expect 274 5
forceoff
join
send 0x455 1 2
wait-exit 5
)");
  const int status = RunLobby({"--client",         client,       "--user",          "alice",
                               "--password",       "pw1",        "--server-host",   "127.0.0.1",
                               "--server-port",    "7001",       "--room",          "一号桌",
                               "--proxy-type",     "5",          "--proxy-host",    "127.0.0.1",
                               "--proxy-port",     "1080",       "--proxy-user",    "pu",
                               "--proxy-password", "pp",         "--caption-mode",  "1",
                               "--lobby-caption",  lobbyCaption, "--table-caption", tableCaption,
                               "--scenario",       scenario});
  // The client's exit status 3 is only logged; the lobby still ends with 0.
  EXPECT_EQ(status, 0) << log;

  std::ifstream recorded(argvFile);
  std::string argc, line;
  std::getline(recorded, argc);
  std::getline(recorded, line);
  // "1" shows the command line arrived as one argument.
  EXPECT_EQ(argc, "1");
  EXPECT_EQ(line, "alice$pw1$127.0.0.1$7001$一号桌$5$127.0.0.1$1080$pu$pp$1$测试大厅$测试桌$");

  using D = MessageDelivery;
  // The lobby answers the table's restore by sending a message back while the table waits.
  EXPECT_EQ(got, (std::vector<std::pair<D, WindowMessage>>{{D::Posted, {0x465, 0, 0}},
                                                           {D::Posted, {0x303, 0, 0}},
                                                           {D::Sent, {0x455, 5, 6}},
                                                           {D::Posted, {0x400, 0, 0}},
                                                           {D::Posted, {0x16, 0, 0}},
                                                           {D::Sent, {0x455, 1, 2}}}));
  EXPECT_THAT(log, HasSubstr("listening \"测试大厅\"; table window \"测试桌\""));
  // Both password fields are masked as ***, while the proxy user stays.
  EXPECT_THAT(log, HasSubstr(": alice$***$127.0.0.1$7001$一号桌$5$127.0.0.1$1080$pu$***$1$"));
  EXPECT_THAT(log, HasSubstr("received post 1024 0 0 (LM_IDLE)\n"));
  EXPECT_THAT(log, HasSubstr("received send 274 61728 0 (restore) -> 0\n"));
  EXPECT_THAT(log, HasSubstr("posted 771 0 0 (LM_ONLINE)\n"));
  EXPECT_THAT(log, HasSubstr("holding 2 silent connections to \"测试桌\"\n"));
  EXPECT_THAT(log, HasSubstr("answered 274 61728 0 (restore) by sending 1109 5 6 (LM_HANDSTART) "
                             "-> 77 in "));
  EXPECT_THAT(log, HasSubstr("sent 1109 1 2 (LM_HANDSTART) -> 77\n"));
  EXPECT_THAT(log, HasSubstr("client ended with status 3\n"));
  EXPECT_THAT(log, ::testing::Not(HasSubstr("pw1")));
}

// Failed expectations end with 1 and scenario errors with 2, naming the scenario line. Steps that
// find no table window only log and leave 0; caption mode 0 makes the table caption "kestoq", and
// no window listens under it.
TEST_F(StubLobbyRun, FailedExpectationsAndBadScenariosSetTheExitStatus) {
  struct Case {
    std::string scenario;
    int status;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {"expect 0x466 0.2\n", 1, "FAIL: expected 1126 did not arrive"},
      {"wait-window 0.2\n", 1, "FAIL: no table window \"kestoq\""},
      {"query\nleave now\n", 2, "scenario:2: leave takes nothing"},
      {"post 2147483648 0 0\n", 2, "not a 32-bit number"},
      {"hold 0\n", 2, "hold takes a number of connections"},
      {"on 274 call 1 0 0\n", 2, "on takes a message, send or post"},
      {"hold 3\n", 0, "holding 0 silent connections to \"kestoq\""},
      {"query\n", 0, "post 1125 0 0 (LM_PLAYING): no window \"kestoq\""},
  };
  for (const Case& c : cases) {
    const std::string scenario = Write("scenario", c.scenario);
    EXPECT_EQ(RunLobby({"--caption-mode", "0", "--scenario", scenario}), c.status) << log;
    EXPECT_THAT(log, HasSubstr(c.logged));
  }
}

}  // namespace
}  // namespace varlemo::stub
