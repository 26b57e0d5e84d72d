// The hand mode's runner on loopback: a client that lets every countdown run out plays a
// hand to its end and the start of the next; a frame it could not send ends the run.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <future>

#include "frame_socket.h"
#include "hand_mode/hand_runner.h"
#include "idle_client.h"
#include "protocol/client_frames.h"
#include "protocol/commands.h"

namespace stub::hand {
namespace {

using varlemo::Frame;

// A client connection on loopback that reads and writes whole frames.
class Connection {
 public:
  explicit Connection(int port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  }
  ~Connection() { ::close(fd_); }
  bool Connected() const { return connected_; }
  void Send(const Frame& f) { ASSERT_EQ(::send(fd_, f.data(), f.size(), MSG_NOSIGNAL), 272); }
  bool Read(Frame& f) {
    size_t got = 0;
    while (got < f.size()) {
      const ssize_t n = ::recv(fd_, f.data() + got, f.size() - got, 0);
      if (n <= 0) return false;
      got += static_cast<size_t>(n);
    }
    return true;
  }

 private:
  int fd_;
  bool connected_ = false;
};

struct Served {
  explicit Served(TableOptions options) : table(std::move(options)) {
    port = socket.Listen(0);
    status = std::async(std::launch::async, [this] { return RunHands(socket, table, {}); });
  }
  FrameSocket socket;
  HandTable table;
  int port = 0;
  std::future<int> status;
};

TableOptions Quick() {
  TableOptions o;
  o.seed = 21;
  o.turnSeconds = 1;
  o.hands = 1;
  o.winDraw = 5;
  o.robotSeconds = 0;
  o.firstHandDelay = 0;
  return o;
}

TEST(HandRunner, AnIdleClientPlaysAHandAndTheRunHolds) {
  Served run(Quick());
  {
    Connection c(run.port);
    ASSERT_TRUE(c.Connected());
    IdleClient client("player1");
    c.Send(client.Login());
    Frame f{};
    int handStarts = 0;
    while (handStarts < 2 && c.Read(f)) {
      handStarts += f[3] == varlemo::CmdHandStart;
      for (const Frame& answer : client.Take(f)) c.Send(answer);
    }
    EXPECT_EQ(handStarts, 2);
    c.Send(varlemo::BuildLeavePacket(client.SeatBit()));
  }
  // The client went after the next hand's bid: the run held.
  EXPECT_EQ(run.status.get(), 0);
  EXPECT_TRUE(run.table.Finished());
}

TEST(HandRunner, AFrameTheClientCouldNotSendFailsTheRun) {
  Served run(Quick());
  {
    Connection c(run.port);
    IdleClient client("player1");
    c.Send(client.Login());
    c.Send(client.Login());
    Frame f{};
    while (c.Read(f)) {
    }
  }
  EXPECT_EQ(run.status.get(), 1);
}

}  // namespace
}  // namespace stub::hand
