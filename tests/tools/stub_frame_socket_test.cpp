#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <thread>

#include "frame_socket.h"

namespace stub {
namespace {

using namespace std::chrono_literals;

int ConnectTo(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  ::inet_pton(AF_INET, "127.0.0.1", &addr.sin_addr);
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// Waits longer than one poll may last (10 ms here, a minute in the server) go on polling
// until their deadline: a frame, the end of the connection or a client that comes late is
// still seen, and a timeout comes only at the deadline.
TEST(FrameSocket, WaitsLongerThanOnePollLastUntilTheirDeadline) {
  FrameSocket socket(10);
  const int port = socket.Listen(0);
  ASSERT_GT(port, 0);

  Clock::time_point begin = Clock::now();
  EXPECT_FALSE(socket.Accept(begin + 60ms));
  EXPECT_GE(Clock::now() - begin, 60ms);

  int client = -1;
  std::thread late([&] {
    std::this_thread::sleep_for(50ms);
    client = ConnectTo(port);
  });
  ASSERT_TRUE(socket.Accept(Clock::now() + 5s));
  late.join();
  ASSERT_GE(client, 0);

  varlemo::Frame frame{};
  begin = Clock::now();
  EXPECT_EQ(socket.NextFrame(begin + 60ms, frame), FrameSocket::Read::Timeout);
  EXPECT_GE(Clock::now() - begin, 60ms);

  std::thread talk([&] {
    std::this_thread::sleep_for(50ms);
    varlemo::Frame sent{};
    sent[3] = 18;
    ASSERT_EQ(::send(client, sent.data(), sent.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(sent.size()));
    std::this_thread::sleep_for(50ms);
    ::close(client);
  });
  EXPECT_EQ(socket.NextFrame(Clock::now() + 5s, frame), FrameSocket::Read::Frame);
  EXPECT_EQ(frame[3], 18);
  EXPECT_EQ(socket.NextFrame(Clock::now() + 5s, frame), FrameSocket::Read::Closed);
  talk.join();
}

}  // namespace
}  // namespace stub
