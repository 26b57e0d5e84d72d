/*
 * Exercises the lobby command line. ReadCommandLine splits a dollar-separated line into play-mode
 * or watch-mode fields and stores them in the client's config, UI and login state, and throws
 * ClientError on numbers it refuses. SplitCommandLine and JoinArguments are checked on their own.
 * BlankSecretArguments is run on a built argv to show that both passwords are overwritten in
 * place.
 */
#include <gtest/gtest.h>

#include "core/command_line.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

using testing::TestClient;

// A play-mode line with the given fields 4, 6, 8, 11 and the rest fixed.
std::string PlayLine(const std::string& port = "6000", const std::string& type = "0",
                     const std::string& proxyPort = "0", const std::string& caption = "0") {
  // The outer spaces belong to no field: the test below still reads "alice" and "Table T" without
  // padding.
  return "  alice$secret$127.0.0.1$" + port + "$Room A$" + type + "$proxy.example$" + proxyPort +
         "$puser$ppass$" + caption + "$Lobby L$Table T$  ";
}

TEST(CommandLine, PlayModeFieldsGoWhereStartUpKeepsThem) {
  TestClient t;
  ReadCommandLine(*t, PlayLine("40000", "5", "1080", "1"));
  const SessionConfig& c = t->config;
  EXPECT_EQ(t.state().login.WatchMode, 0);
  EXPECT_EQ(t.state().custom[0].userName, "alice");
  EXPECT_EQ(c.Password.Reveal(), "secret");
  EXPECT_EQ(c.GameServer.host, "127.0.0.1");
  EXPECT_EQ(c.GameServer.port, 40000);  // ports above 32767 are ports too
  EXPECT_EQ(t->ui.Location.Caption, "Room A");
  EXPECT_EQ(c.ProxyType, 5);
  EXPECT_EQ(c.ProxyServer.host, "proxy.example");
  EXPECT_EQ(c.ProxyServer.port, 1080);
  EXPECT_EQ(c.ProxyAuth.user, "puser");
  // The lengths are byte counts, 5 for both "puser" and "ppass".
  EXPECT_EQ(c.ProxyAuth.userLen, 5);
  EXPECT_EQ(c.ProxyAuth.password.Reveal(), "ppass");
  EXPECT_EQ(c.ProxyAuth.passLen, 5);
  EXPECT_EQ(c.CaptionMode, -1);
  EXPECT_EQ(t.state().login.LobbyCaption, "Lobby L");
  EXPECT_EQ(t.state().login.TableCaption, "Table T");
}

TEST(CommandLine, CaptionModeReadsTheLeadingNumber) {
  struct Case {
    std::string field;
    int16_t mode;
  };
  // Only a value whose leading number reads as 1 gives -1, so "1.0", "01", " 1 " and "&H1" count;
  // "1.5", "2", an empty field or letters give 0.
  for (const Case& c : {Case{"1", -1},
                        {"1.0", -1},
                        {"01", -1},
                        {"1abc", -1},
                        {" 1 ", -1},
                        {"&H1", -1},
                        {"0", 0},
                        {"2", 0},
                        {"", 0},
                        {"abc", 0},
                        {"1.5", 0}}) {
    TestClient t;
    ReadCommandLine(*t, PlayLine("6000", "0", "0", c.field));
    EXPECT_EQ(t->config.CaptionMode, c.mode) << "'" << c.field << "'";
  }
}

TEST(CommandLine, BadNumbersEndStartUp) {
  struct Case {
    std::string port, type, proxyPort;
  };
  // Refused: a game port that is not a number or lies outside 1..65535, and a non-numeric or
  // too-large type. Type 5 with proxy port 0 is also refused, although the first test accepts type
  // 5 with port 1080.
  for (const Case& c : {Case{"abc", "0", "0"},
                        {"0", "0", "0"},
                        {"65536", "0", "0"},
                        {"-1", "0", "0"},
                        {"", "0", "0"},
                        {"6000", "x", "0"},
                        {"6000", "40000", "0"},
                        {"6000", "5", "0"},
                        {"6000", "0", "70000"},
                        {"6000", "0", "1e3x"}}) {
    TestClient t;
    EXPECT_THROW(ReadCommandLine(*t, PlayLine(c.port, c.type, c.proxyPort)), ClientError)
        << c.port << " " << c.type << " " << c.proxyPort;
  }
  TestClient t;
  // 65535 is the largest port accepted, and type 3 passes with proxy port 0.
  EXPECT_NO_THROW(ReadCommandLine(*t, PlayLine("65535", "3", "0")));
  EXPECT_EQ(t->config.ProxyType, 3);
}

TEST(CommandLine, WatchModeTakesTheIdAfterFieldFive) {
  TestClient t;
  // The line has no trailing dollar, so 987654 lies after the last one, outside the five fields,
  // and becomes the watched id.
  ReadCommandLine(*t, "bob$pw$10.0.0.1$6000$Room$987654");
  EXPECT_EQ(t.state().login.WatchMode, -1);
  EXPECT_EQ(t->config.WatchedPlayerId, 987654);
  EXPECT_EQ(t->config.ProxyType, 0);
  EXPECT_EQ(t->config.CaptionMode, 0);

  TestClient more;
  EXPECT_THROW(ReadCommandLine(*more, "bob$pw$10.0.0.1$6000$Room$0$x$1"), ClientError);
}

TEST(CommandLine, FieldsStopAtTheLastDollar) {
  // Text after the last dollar is dropped from the fields, and watchMode is set; empty fields
  // between dollars are kept.
  const LobbyCommandLine l = SplitCommandLine("a$$c$tail");
  EXPECT_TRUE(l.watchMode);
  EXPECT_EQ(l.fields, (std::vector<std::string>{"a", "", "c"}));
  EXPECT_TRUE(SplitCommandLine("").fields.empty());
  EXPECT_EQ(JoinArguments({" a$b$", "c$ "}), "a$b$ c$");
}

TEST(CommandLine, RoomNameFontFollowsScaleAndLength) {
  struct Case {
    float scale;
    std::string room;
    double size;
  };
  // Font 12 at scale 1 for a short name and 10 for an 11-character one; at scale 0.78125 each
  // loses 2 more, giving 10 and 8.
  for (const Case& c : {Case{1.0f, "Short", 12},
                        {1.0f, "ElevenChars", 10},
                        {0.78125f, "Short", 10},
                        {0.78125f, "ElevenChars", 8}}) {
    TestClient t;
    t.state().ScaleX = c.scale;
    t->ui.Location.font.size = 12;
    ReadCommandLine(*t, "a$b$h$1$" + c.room + "$0$$0$$$0$$$");
    EXPECT_EQ(t->ui.Location.font.size, c.size) << c.room << " " << c.scale;
  }
}

// The secrets leave the argument memory, however the lobby split the line into arguments;
// every other field, and so what the program reads, stays as it was.
TEST(CommandLine, TheSecretsAreBlankedInTheArgumentMemory) {
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string blanked;  // the joined line afterwards
  } cases[] = {
      {"one argument",
       {PlayLine()},
       "alice$******$127.0.0.1$6000$Room A$0$proxy.example$0$puser$*****$0$Lobby L$Table T$"},
      {"split at the spaces",
       {"alice$se", "cret$h$1$Room", "A$5$p$1$u$pass", "word$0$L$T$"},
       "alice$** ****$h$1$Room A$5$p$1$u$**** ****$0$L$T$"},
      {"watching",
       {"alice$secret$h$1$Room$1003$x$y$z$w$v"},
       "alice$******$h$1$Room$1003$x$y$z$w$v"},
      {"no credential field", {"alice"}, "alice"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The strings' own buffers are handed over as argv entries, so the blanking writes into them;
    // argv[0] is a program name and holds no field.
    std::vector<std::string> memory = c.arguments;
    std::vector<char*> argv{const_cast<char*>("varlemo-table")};
    for (std::string& a : memory) argv.push_back(a.data());
    BlankSecretArguments(static_cast<int>(argv.size()), argv.data());
    // Every byte of a secret becomes '*', and the spaces where the lobby split a secret stay, so
    // "se" + "cret" reads "** ****".
    EXPECT_EQ(JoinArguments(memory), c.blanked);
  }
}

}  // namespace
}  // namespace varlemo
