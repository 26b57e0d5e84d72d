#pragma once

#include <vector>

#include "link/packet_codec.h"
#include "support/frames.h"
#include "support/test_client.h"

namespace varlemo::testing {

// A client whose game link is up on a scripted socket, own seat bit 1, main loop running
// from time 0 (ticks at 0.05, 0.10, ...). Arrivals are best placed between ticks.
struct LinkFixture {
  static constexpr double kTick = 0.05;

  LinkFixture() {
    client().link.GameLinkReady = -1;
    client().state.custom[0].seat = 1;
    peer().connectDelay = 0;
    client().Winsock1->Connect("192.0.2.20", 5000);
    loop().RunFor(0);
    client().TimerBong->SetEnabled(true);
  }

  Client& client() { return *t; }
  headless::VirtualLoop& loop() { return t.platform.Loop(); }
  headless::SocketPeer& peer() { return t.platform.Peer(); }
  void Ticks(int n) { loop().RunFor(n * kTick); }

  // A command number the client ignores: its frames reach the dispatcher and change nothing
  // but the session bytes.
  static constexpr int16_t kIgnoredCommand = 30;

  // Frames of an ignored command numbered 0, 1, 2, ... in the low bytes of value(0) and
  // value(1), the bytes such a command keeps.
  static std::vector<uint8_t> NumberedFrames(int first, int count) {
    std::vector<uint8_t> bytes;
    for (int i = first; i < first + count; ++i) {
      Frame f = ServerFrame(kIgnoredCommand, 1,
                            {static_cast<int16_t>(i & 255), static_cast<int16_t>(i >> 8)});
      bytes.insert(bytes.end(), f.begin(), f.end());
    }
    return bytes;
  }
  std::vector<int> DispatchedNumbers() const {
    std::vector<int> out;
    for (const MsgInfo& m : t.ports.dispatched) out.push_back(m.value[0] + 256 * m.value[1]);
    return out;
  }
  size_t Dispatched() const { return t.ports.dispatched.size(); }

  TestClient t;
};

}  // namespace varlemo::testing
