// The stand-in game server: accepts the table client on loopback, speaks the 272-byte frame
// protocol with the client's own codec and either runs a scenario file (see scenario.h) or,
// with --hands, plays whole hands with the client and three robots (see
// hand_mode/hand_options.h). It prints every frame it receives and exits 0 when the scenario
// or the hands held, 1 at the first mismatch or frame the client could not have sent, and 2
// when it cannot start.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <deque>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "frame_fields.h"
#include "frame_socket.h"
#include "hand_mode/hand_options.h"
#include "hand_mode/hand_runner.h"
#include "scenario.h"

namespace stub {
namespace {

// A frame with the time it came in, so an expect step can tell how long after its own start the
// frame arrived.
struct Received {
  varlemo::Frame frame;
  Clock::time_point at;
};

// Plays scenario steps against one socket in order; frames read by any step queue up in queue_
// until an expect step takes them, and ignore patterns stay in force for every later step.
class Runner {
 public:
  explicit Runner(FrameSocket& socket) : socket_(socket), start_(Clock::now()) {}

  // Runs the steps; an empty result means the scenario held.
  std::string Run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      std::string failure = RunStep(step);
      if (!failure.empty()) return "line " + std::to_string(step.line) + ": " + failure;
    }
    return "";
  }

 private:
  std::string RunStep(const Step& step) {
    const Clock::time_point begin = Clock::now();
    // Turns a step's seconds into an absolute deadline counted from the step's start, e.g.
    // within=2.5 gives begin + 2.5 s.
    auto until = [&](double seconds) {
      return begin +
             std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    };
    switch (step.kind) {
      case Step::Kind::Accept:
        // Frames left over from an earlier connection are dropped so expects after this accept see
        // only the new client's frames.
        queue_.clear();
        if (!socket_.Accept(until(step.within))) return "no client connected";
        Print("accepted");
        return "";
      case Step::Kind::Send: {
        if (!socket_.HasClient()) return "no client to send to";
        std::vector<uint8_t> bytes;
        for (int i = 0; i < step.repeat; ++i) {
          const varlemo::Frame f = BuildFrame(step.fields, i);
          bytes.insert(bytes.end(), f.begin(), f.end());
        }
        // bytes cuts the whole batch, not each frame: repeat=2 with bytes=300 sends the first
        // frame whole and 28 bytes of the second.
        if (step.bytes >= 0 && static_cast<size_t>(step.bytes) < bytes.size())
          bytes.resize(static_cast<size_t>(step.bytes));
        Print("send " + Describe(step.fields) +
              (step.repeat > 1 ? " repeat=" + std::to_string(step.repeat) : "") +
              (step.bytes >= 0 ? " bytes=" + std::to_string(bytes.size()) : ""));
        return socket_.Send(bytes) ? "" : "the client is gone";
      }
      case Step::Kind::Expect:
        return Expect(step, begin, until(step.within));
      case Step::Kind::Wait:
        // Receive returns on each frame, so this loops until something other than a frame comes,
        // then sleeps out whatever remains of the time in case Receive returned before the
        // deadline.
        while (Receive(until(step.seconds)) == FrameSocket::Read::Frame) {
        }
        std::this_thread::sleep_until(until(step.seconds));  // also without a client
        return "";
      case Step::Kind::Cue:
        return AwaitCue(until(step.within));
      case Step::Kind::Close:
        socket_.CloseClient();
        Print("closed");
        return "";
      case Step::Kind::Closed:
        // Frames that still come are printed and otherwise left alone.
        for (;;) {
          const FrameSocket::Read read = Receive(until(step.within));
          if (read == FrameSocket::Read::Closed) return "";
          if (read == FrameSocket::Read::Timeout) return "the client kept the connection open";
        }
      case Step::Kind::Ignore:
        ignored_.push_back(step.fields);
        return "";
    }
    return "";
  }

  // Takes queued frames oldest first, skipping those matching an ignore pattern; the first other
  // frame decides the step, so a wrong frame fails it rather than being passed over, and only an
  // empty queue leads to reading more until the deadline.
  std::string Expect(const Step& step, Clock::time_point begin, Clock::time_point deadline) {
    for (;;) {
      while (!queue_.empty()) {
        const Received r = queue_.front();
        queue_.pop_front();
        if (Ignored(r.frame)) continue;
        const std::string mismatch = Mismatch(step.fields, r.frame);
        if (!mismatch.empty()) return "expected " + Describe(step.fields) + "; got" + mismatch;
        // Seconds from the step's start to arrival; a frame queued before the step began gives a
        // negative value, so with after=0.5 it fails, as would one arriving at 0.3 s.
        const double early = std::chrono::duration<double>(r.at - begin).count();
        if (early < step.after) {
          std::ostringstream out;
          out << "frame came after " << early << " s, expected not before " << step.after << " s";
          return out.str();
        }
        Print("matched line " + std::to_string(step.line));
        return "";
      }
      const FrameSocket::Read read = Receive(deadline);
      if (read == FrameSocket::Read::Timeout) return "no frame within the time";
      if (read == FrameSocket::Read::Closed) return "the client closed the connection";
    }
  }

  // Receives frames until a line comes on standard input.
  std::string AwaitCue(Clock::time_point deadline) {
    for (;;) {
      // A cue is one whole line; it is removed and any text after it stays for the next cue step.
      if (const size_t end = input_.find('\n'); end != std::string::npos) {
        input_.erase(0, end + 1);
        Print("cued");
        return "";
      }
      if (inputEnded_) return "the input ended without a cue";
      // Standard input is watched beside the socket so frames keep being received and printed
      // while waiting for the cue.
      switch (Receive(deadline, STDIN_FILENO)) {
        case FrameSocket::Read::Timeout:
          return "no cue within the time";
        case FrameSocket::Read::Watched:
          ReadInput();
          break;
        default:
          break;
      }
    }
  }

  void ReadInput() {
    char chunk[256];
    const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    // An interrupted read leaves inputEnded_ false so the cue loop simply tries again; end of
    // input or any other error stops cue steps for good.
    if (n > 0)
      input_.append(chunk, static_cast<size_t>(n));
    else if (n == 0 || errno != EINTR)
      inputEnded_ = true;
  }

  // Every received frame is printed, marked when an ignore pattern matches it, and queued with its
  // arrival time; ignored frames are only dropped later, in Expect.
  FrameSocket::Read Receive(Clock::time_point deadline, int watched = -1) {
    varlemo::Frame frame{};
    const FrameSocket::Read read = socket_.NextFrame(deadline, frame, watched);
    if (read == FrameSocket::Read::Frame) {
      Print("recv " + Describe(frame) + (Ignored(frame) ? " (ignored)" : ""));
      queue_.push_back({frame, Clock::now()});
    } else if (read == FrameSocket::Read::Closed && !closedSeen_) {
      closedSeen_ = true;
      Print("the client closed the connection");
    }
    if (read == FrameSocket::Read::Frame || read == FrameSocket::Read::Timeout) closedSeen_ = false;
    return read;
  }

  bool Ignored(const varlemo::Frame& frame) const {
    // A frame counts as ignored when any one pattern reports no mismatch with it.
    for (const FrameFields& f : ignored_)
      if (Mismatch(f, frame).empty()) return true;
    return false;
  }

  void Print(const std::string& what) const {
    // Times are seconds since the runner was made, with three decimals, and stdout is flushed so a
    // reader sees each line as it happens.
    const double t = std::chrono::duration<double>(Clock::now() - start_).count();
    std::printf("%8.3f %s\n", t, what.c_str());
    std::fflush(stdout);
  }

  FrameSocket& socket_;
  Clock::time_point start_;
  std::deque<Received> queue_;
  std::vector<FrameFields> ignored_;
  bool closedSeen_ = false;
  std::string input_;  // what came on standard input and no cue has taken yet
  bool inputEnded_ = false;
};

int Usage() {
  std::cerr << "usage: stub-server [--host ADDRESS] [--port N] SCENARIO\n"
               "       stub-server [--host ADDRESS] [--port N] --hands N [--seed S] [--seat K]\n"
               "                   [--turn-seconds T] [--wall FILE] [--robot-seconds R]\n"
               "                   [--win-draw D] [--settlement-lines] [--record FILE]\n"
               "                   [--watch K [--join-draw J]] [--drop-draw N]\n";
  // Usage errors share exit code 2 with every other failure to start.
  return 2;
}

int Listen(FrameSocket& socket, const std::string& host, int port) {
  const int bound = socket.Listen(port, host);
  if (bound < 0) {
    std::cerr << "stub-server: cannot listen on " << host << " port " << port << "\n";
    return -1;
  }
  // The bound port is printed rather than the requested one, since port stays 0 unless --port is
  // given.
  std::printf("listening on %d\n", bound);
  std::fflush(stdout);
  return bound;
}

int RunHandMode(const std::string& host, int port, const std::vector<std::string>& args) {
  hand::HandModeOptions options;
  try {
    options = hand::ParseHandOptions(args);
  } catch (const hand::OptionError& e) {
    std::cerr << "stub-server: " << e.what() << "\n";
    // A bad hand-mode option prints the reason and then the usage text, exiting 2.
    return Usage();
  }
  FrameSocket socket;
  if (Listen(socket, host, port) < 0) return 2;
  hand::HandTable table(options.table);
  hand::RunnerOptions runner;
  runner.recordPath = options.recordPath;
  return hand::RunHands(socket, table, runner);
}

}  // namespace
}  // namespace stub

int main(int argc, char** argv) {
  int port = 0;
  std::string host = "127.0.0.1";
  std::vector<std::string> rest;
  // --port and --host are taken wherever they stand; every other argument, and either flag given
  // last with no value, goes to rest for the mode checks.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--port" && i + 1 < argc) {
      // std::atoi gives 0 for text that is not a number.
      port = std::atoi(argv[++i]);
    } else if (arg == "--host" && i + 1 < argc) {
      host = argv[++i];
    } else {
      rest.push_back(arg);
    }
  }
  if (stub::hand::WantsHandMode(rest)) return stub::RunHandMode(host, port, rest);
  // Scenario mode needs exactly one argument that is not a flag: the scenario path.
  if (rest.size() != 1 || rest[0].starts_with("-")) return stub::Usage();
  const std::string path = rest[0];

  std::ifstream file(path);
  if (!file) {
    std::cerr << "stub-server: cannot read " << path << "\n";
    return 2;
  }
  std::stringstream text;
  text << file.rdbuf();
  std::vector<stub::Step> steps;
  try {
    steps = stub::ParseScenario(text.str());
  } catch (const stub::ScenarioError& e) {
    std::cerr << "stub-server: " << path << ": " << e.what() << "\n";
    return 2;
  }

  stub::FrameSocket socket;
  if (stub::Listen(socket, host, port) < 0) return 2;

  // The first failing step ends the run, reported with its scenario line number.
  const std::string failure = stub::Runner(socket).Run(steps);
  if (!failure.empty()) {
    std::printf("FAIL %s\n", failure.c_str());
    return 1;
  }
  std::printf("scenario held\n");
  return 0;
}
