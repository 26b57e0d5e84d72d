/*
 * Checks the order of the main loop's tick steps. The fixture swaps each table step and the frame
 * handler for a recorder that appends its name to one shared list, and the tests run ticks and
 * compare that list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/link_fixture.h"

namespace varlemo {
namespace {

using testing::LinkFixture;

// Records the table's steps of each tick and the frames the receive step hands on.
struct RecordedTicks : LinkFixture {
  RecordedTicks() {
    TickPorts& ticks = client().tickPorts;
    // Each lambda captures this, so the fixture must outlive every tick it drives.
    ticks.count = [this] { calls.push_back("count"); };
    ticks.blink = [this] { calls.push_back("blink"); };
    ticks.turnCountdown = [this] { calls.push_back("turn"); };
    ticks.readyCountdown = [this] { calls.push_back("ready"); };
    ticks.bubble = [this] { calls.push_back("bubble"); };
    client().linkPorts.serverMessage = [this](const Frame&) { calls.push_back("frame"); };
  }
  std::vector<std::string> calls;
};

TEST(MainLoopTick, CountsFirstAndRunsTheTableStepsAfterTheFrameInTheirOrder) {
  RecordedTicks f;
  f.peer().Deliver(LinkFixture::NumberedFrames(0, 1), 0.025);
  f.Ticks(2);  // the receive step looks at the ring every second tick
  // The frame shows up only on the second tick, between count and blink.
  EXPECT_EQ(f.calls,
            (std::vector<std::string>{"count", "blink", "turn", "ready", "bubble",  //
                                      "count", "frame", "blink", "turn", "ready", "bubble"}));
}

TEST(MainLoopTick, AFailingTableStepLeavesTheOthersAndTheLoopRunning) {
  RecordedTicks f;
  // Swapping blink in after construction removes its recorder, so "blink" never appears.
  f.client().tickPorts.blink = [] { throw ClientError("blink failed"); };
  f.Ticks(2);
  EXPECT_EQ(f.calls, (std::vector<std::string>{"count", "turn", "ready", "bubble",  //
                                               "count", "turn", "ready", "bubble"}));
  // The timer still being enabled shows the loop kept running after the throws.
  EXPECT_TRUE(f.client().TimerBong->Enabled());
}

}  // namespace
}  // namespace varlemo
