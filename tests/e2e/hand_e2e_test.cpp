// The real program plays whole hands against the stand-in server's hand mode: the stand-in
// lobby starts it, its player lets every countdown run out, and the stand-in checks every
// frame it sends against what the program could send at that moment.

#include <gtest/gtest.h>

#include <regex>

#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"

namespace varlemo::e2e {
namespace {

// The lines the stand-in printed for the frames it received of one command.
std::vector<std::string> Received(const std::string& output, int command) {
  std::vector<std::string> lines;
  const std::string head = "recv cmd=" + std::to_string(command) + " ";
  size_t at = 0;
  while ((at = output.find(head, at)) != std::string::npos) {
    const size_t end = output.find('\n', at);
    lines.push_back(output.substr(at, end - at));
    at = end;
  }
  return lines;
}

TEST(WholeHand, TheProgramPlaysASeededHandToItsEndAndStartsTheNext) {
  // The client at seat 2 (seat bit 4); a robot wins self-drawn at the twelfth draw of play.
  StubServerProcess server({"--hands", "1", "--seed", "5", "--seat", "2", "--turn-seconds", "1",
                            "--win-draw", "12", "--robot-seconds", "0.2"});
  LobbyRun lobby({"--server-port", QString::number(server.Port())});
  const bool started = server.WaitForOutput("hand 2 has started", 180000);
  // Nothing the stand-in did not expect, in the order it expected it.
  ASSERT_NO_FATAL_FAILURE(QuitAndCheck(lobby, server));
  ASSERT_TRUE(started) << server.Output();
  const std::string out = server.Output();

  // The side bets of both hands, passed when the prompt ran out.
  const std::vector<std::string> bids = Received(out, 8);
  ASSERT_EQ(bids.size(), 2u) << out;
  for (const std::string& bid : bids)
    EXPECT_NE(bid.find("seat=4 aux=0 values=0,0,0,0"), std::string::npos) << bid;
  // Passes, and discards marked as discards: every one of a tile the client held, which the
  // stand-in checked as it came.
  const std::vector<std::string> claims = Received(out, 7);
  ASSERT_FALSE(claims.empty()) << out;
  for (const std::string& c : claims) EXPECT_NE(c.find("values=1,0,0,0"), std::string::npos) << c;
  const std::vector<std::string> discards = Received(out, 2);
  ASSERT_FALSE(discards.empty()) << out;
  const std::regex discard("values=0,0,0,(\\d+) ");
  for (const std::string& d : discards) {
    std::smatch m;
    ASSERT_TRUE(std::regex_search(d, m, discard)) << d;
    EXPECT_EQ(std::stoi(m[1]) & 0xF000, 0x4000) << d;
  }
  // The ready, after the result sheet's last frame.
  const std::vector<std::string> ready = Received(out, 16);
  ASSERT_EQ(ready.size(), 1u) << out;
  EXPECT_NE(ready[0].find("seat=4 aux=0 values=0,0,0,1"), std::string::npos);
  EXPECT_LT(out.rfind("send cmd=17 "), out.find(ready[0]));
}

}  // namespace
}  // namespace varlemo::e2e
