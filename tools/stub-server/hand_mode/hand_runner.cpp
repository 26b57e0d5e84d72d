/*
 * Drives one client through the table. The loop sends every frame in the table's outbox once its
 * pause, counted from the previous send, has passed. It then waits for a client frame until the
 * next frame is due or the answer deadline arrives, and hands each frame to the table. lastSend_
 * is where pauses are counted from, and busyUntil_ is the estimated time the client has finished
 * applying the frames sent. answerBy_ is the deadline that Rearm sets from the table's
 * AnswerSeconds. A dropped link or a rejoin accepts a new connection on the same socket and
 * restarts both clocks.
 */
#include "hand_mode/hand_runner.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <thread>

#include "frame_fields.h"

namespace stub::hand {
namespace {

using Seconds = std::chrono::duration<double>;

// Converts fractional seconds to the clock's duration, truncating any remainder below one tick.
Clock::time_point After(Clock::time_point t, double seconds) {
  return t + std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
}

class Runner {
 public:
  Runner(FrameSocket& socket, HandTable& table, const RunnerOptions& options)
      : socket_(socket), table_(table), options_(options), start_(Clock::now()) {
    // If the file cannot be opened, record_ tests false and Record is skipped.
    if (!options.recordPath.empty()) record_.open(options.recordPath);
  }

  // Returns the process exit status: 0 from Closed when the client goes at an allowed time,
  // otherwise 1 from Fail.
  int Run() {
    if (!socket_.Accept(After(Clock::now(), options_.acceptSeconds)))
      return Fail("no client connected");
    Print("accepted");
    // Both clocks start at the accept, so the first pause and the first answer time are counted
    // from there.
    lastSend_ = busyUntil_ = Clock::now();
    Rearm();
    for (;;) {
      if (const std::string error = SendDue(); !error.empty()) return Fail(error);
      for (const std::string& line : table_.TakeNotes()) Print("hand mode: " + line);
      // Each read waits at most 60 s. While frames are queued it waits only until the front frame
      // is due; otherwise it waits until the answer deadline, if there is one.
      Clock::time_point until = After(Clock::now(), 60);
      if (!table_.Outbox().empty()) {
        until = std::min(until, After(lastSend_, table_.Outbox().front().pause));
      } else if (answerBy_) {
        until = std::min(until, *answerBy_);
      }
      varlemo::Frame frame{};
      const FrameSocket::Read read = socket_.NextFrame(until, frame);
      if (read == FrameSocket::Read::Closed) {
        // A closed connection ends the run unless the table is waiting for the client to join
        // again. In that case a new connection is accepted and the table is told.
        if (!table_.AwaitingRejoin()) return Closed();
        if (!socket_.Accept(After(Clock::now(), options_.acceptSeconds)))
          return Fail("the client did not join again after it left");
        table_.Rejoined();
        Print("accepted again after the leave");
        lastSend_ = busyUntil_ = Clock::now();
        Rearm();
        continue;
      }
      if (read == FrameSocket::Read::Frame) {
        Print("recv " + Describe(frame));
        // The state before the move decides whether the answer clock restarts.
        const Awaiting before = table_.awaiting();
        const std::string error = table_.Receive(frame);
        if (!error.empty()) return Fail("the client sent " + error);
        // Frames beside the answers (keep-alives, chat) give no more time.
        if (table_.awaiting() != before || !table_.Outbox().empty()) Rearm();
      } else if (table_.Outbox().empty() && answerBy_ && Clock::now() >= *answerBy_) {
        return Fail("no frame from the client while waiting for " +
                    AwaitingName(table_.awaiting()));
      }
    }
  }

 private:
  // Sends every frame that is due; "" or why the run fails.
  std::string SendDue() {
    auto& outbox = table_.Outbox();
    // Nothing is sent while a reconnect is awaited; OnReconnect puts the restore frames at the
    // front of the queue.
    while (!table_.AwaitingReconnect() && !outbox.empty() &&
           Clock::now() >= After(lastSend_, outbox.front().pause)) {
      const Outgoing next = outbox.front();
      outbox.pop_front();
      // A drop entry carries no frame to send; it only closes the link and waits for a new one.
      if (next.drop) {
        // The link drops; the client has to come back on a new one.
        socket_.CloseClient();
        Print("dropped the link");
        table_.LinkDropped();
        if (!socket_.Accept(After(Clock::now(), options_.acceptSeconds)))
          return "the client did not come back after the link dropped";
        Print("accepted again");
        lastSend_ = busyUntil_ = Clock::now();
        Rearm();
        continue;
      }
      // A failed send is not reported here. The loop goes on, and the next read returns Closed.
      if (!socket_.Send({next.frame.begin(), next.frame.end()})) return "";  // gone: read says so
      const Clock::time_point now = Clock::now();
      lastSend_ = now;
      // Busy time adds up from whichever is later, now or the previous busy end. For example, with
      // the client busy until now+0.5, a frame with 0.06 s moves it to now+0.56.
      busyUntil_ = After(std::max(busyUntil_, now), next.clientSeconds);
      Print("send " + Describe(next.frame));
      for (const std::string& line : next.notesAfter) Print("hand mode: " + line);
      if (record_) Record(next.frame);
      // Once the last queued frame is out, the client's answer time starts.
      if (outbox.empty()) Rearm();
    }
    return "";
  }

  // The time the client has to answer what the table now waits for, counted from when it
  // should have applied every frame sent.
  void Rearm() {
    // Sets no deadline while frames are still queued (unless a reconnect is awaited) or when
    // AnswerSeconds is negative. For example, with 8 s turns, a claim offer gives 8+4+3 = 15 s
    // plus the 10 s slack, counted from the later of busyUntil_ and now.
    answerBy_.reset();
    if (!table_.Outbox().empty() && !table_.AwaitingReconnect()) return;
    const double seconds = table_.AnswerSeconds();
    if (seconds >= 0)
      answerBy_ = After(std::max(busyUntil_, Clock::now()), seconds + options_.slackSeconds);
  }

  int Closed() {
    Print("the client closed the connection");
    for (const std::string& line : table_.TakeNotes()) Print("hand mode: " + line);
    // Without a number of hands the client may go whenever it likes.
    if (table_.Finished() || table_.HandsAsked() == 0) {
      std::printf("hands held: %d played\n", table_.HandsPlayed());
      return 0;
    }
    return Fail("the client went away after " + std::to_string(table_.HandsPlayed()) +
                " hands, while the stand-in waited for " + AwaitingName(table_.awaiting()));
  }

  // Closes the client first, so a failed run never leaves a connection open.
  int Fail(const std::string& why) {
    socket_.CloseClient();
    std::printf("FAIL %s\n", why.c_str());
    std::fflush(stdout);
    return 1;
  }

  void Print(const std::string& what) const {
    // Each line starts with the seconds since the runner started, to three decimals.
    std::printf("%8.3f %s\n", Seconds(Clock::now() - start_).count(), what.c_str());
    std::fflush(stdout);
  }

  void Record(const varlemo::Frame& frame) {
    // Two lowercase hex digits per byte, high nibble first.
    static const char* digits = "0123456789abcdef";
    std::string line;
    for (uint8_t b : frame) {
      line += digits[b >> 4];
      line += digits[b & 15];
    }
    record_ << line << '\n';
    record_.flush();
  }

  FrameSocket& socket_;
  HandTable& table_;
  const RunnerOptions& options_;
  Clock::time_point start_;
  Clock::time_point lastSend_;
  Clock::time_point busyUntil_;
  std::optional<Clock::time_point> answerBy_;
  std::ofstream record_;
};

}  // namespace

int RunHands(FrameSocket& socket, HandTable& table, const RunnerOptions& options) {
  return Runner(socket, table, options).Run();
}

}  // namespace stub::hand
