#pragma once

#include <sys/types.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/lobby_link.h"
#include "platform/posix/link_hub.h"

namespace varlemo::posix {

// One accepted connection: the bytes not yet forming a whole line, and whether a sent
// message of it is being handled and still unanswered.
struct Connection {
  int fd = -1;
  std::string pending;
  bool open = true;
  bool busy = false;
  double lastLine = 0;         // when it was accepted, completed its last line or got its answer
  uint64_t accepted = 0;       // how many connections were accepted before it
  bool completedLine = false;  // a line of it has been taken
  bool drained = false;        // its last read found nothing more to read
};

// A sent message being handled by a window of this program.
struct SentInHand {
  std::shared_ptr<Connection> connection;
  EndpointCore* core = nullptr;
  bool answered = false;
};

// The listening side of one window, like a window's message queue: every line is taken off its
// connection into the window's queue, which the event loop hands to the window procedure in
// order; a sent line's connection waits, unread, for its answer. A sender of this program
// that waits for its own answer takes the sent messages out of the queue ahead of the posted
// ones. At most 32 connections stay open: one that completes no line within the idle limit is
// closed, and when all are taken one makes room: every line that has come is taken first, so
// a line that is complete is never lost; a connection whose lines were all taken and answered
// goes first (a sender that never reads its answer keeps no place), else one silent for a
// while, the idle longest first. A sender that has just connected, whose line may be on its
// way, is never closed to make room. While no room can be made (every connection waits for
// its answer, up to 96, or is that fresh) nothing is accepted: new connections wait in the
// system's backlog, their lines with them, until an answer, a close or time makes room.
// Callbacks hold the core weakly: it goes away with its window even while one of its messages is
// being handled.
class EndpointCore : public std::enable_shared_from_this<EndpointCore> {
 public:
  EndpointCore(std::shared_ptr<LinkHub> hub, WindowProc proc);
  ~EndpointCore();

  void Open(const std::string& caption);
  void CloseListener();
  void Shutdown();
  bool Listening() const { return listenFd_ >= 0; }

  // The descriptors this window reads and what to run when each is readable: for a sender of
  // this program that serves sent messages while it waits for its own answer.
  void CollectReadable(std::vector<int>& fds, std::vector<std::function<void()>>& actions);
  // Handles the sent messages waiting in the queue, in order; posted ones stay.
  void ServeSent();
  // Answers a sent message in hand; its connection is read again from now on.
  void Answer(SentInHand& sent, int32_t result);

 private:
  bool Bind(int fd, const std::string& path);
  void Accept();
  bool WatchListener(int fd);
  // Whether one more connection may be accepted, making room if need be.
  bool HasRoom();
  // Makes room for one more connection; false when none can go.
  bool MakeRoom();
  // Stops accepting until room may have come, at the latest when a silent one may go.
  void PauseAccepting();
  // An answer or a close: accepting resumes on the loop's next look.
  void RoomMayHaveCome();
  void ResumeAccepting();
  // A connection whose lines were all taken and answered, with nothing unfinished.
  static bool Spent(const Connection& c);
  // Reads what has come, one chunk; false when nothing more was there to read.
  bool Read(const std::shared_ptr<Connection>& c);
  // Reads until nothing more has come (within a bound), so that its whole lines are taken.
  void ReadAll(const std::shared_ptr<Connection>& c);
  // Reads the connection after every open one accepted before it, oldest first. One sender
  // posts each message on a connection of its own, one after the other, so an older
  // connection's line was written first: read in this order the window gets them in turn.
  void ReadInOrder(const std::shared_ptr<Connection>& c);
  // Takes the whole lines in the buffer into the queue (up to a sent one, whose connection
  // then waits for its answer); false when the connection went.
  bool HandleLines(const std::shared_ptr<Connection>& c);
  // The same, and a connection whose unfinished line is already too long is closed.
  bool TakeLines(const std::shared_ptr<Connection>& c);
  // A message in the window's queue; `sender` is the connection of a sent one.
  struct Queued {
    WindowMessage message;
    std::shared_ptr<Connection> sender;
  };
  void HandleSent(const std::shared_ptr<Connection>& c, const WindowMessage& message);
  void Enqueue(Queued queued);
  void DeliverNext();
  void Deliver(const Queued& queued);
  void Drop(const std::shared_ptr<Connection>& c);
  void Watch(const std::shared_ptr<Connection>& c);
  // Closes the connections past the idle limit and times the next look.
  void Sweep();
  void ScheduleSweep();

  std::shared_ptr<LinkHub> hub_;
  EventLoop& loop_;
  WindowProc proc_;
  bool shutDown_ = false;
  std::string caption_;
  int listenFd_ = -1;
  std::string path_;
  dev_t dev_ = 0;
  ino_t ino_ = 0;
  std::map<int, std::shared_ptr<Connection>> connections_;
  uint64_t acceptedCount_ = 0;
  std::deque<Queued> queue_;
  std::unique_ptr<Timer> sweep_;
  bool accepting_ = false;
  bool retryPosted_ = false;
  std::unique_ptr<Timer> retry_;
};

// A blocking connect to a window's socket whose waits (a full backlog, a slow write) end
// after `seconds`; -1 (errno set) when it fails.
int ConnectPath(const std::string& path, double seconds);

}  // namespace varlemo::posix
