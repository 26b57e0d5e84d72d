#pragma once

#include <array>
#include <string>
#include <vector>

#include "dispatch_fixture.h"
#include "link/packet_codec.h"
#include "play/play_table.h"
#include "protocol/commands.h"
#include "support/frames.h"

namespace varlemo::testing {

// A seated table in play mode, reset for a hand, the game link up on a scripted socket: the
// own seat at server seat `ownIndex`, every seat with an account and a nickname. Frames reach
// the dispatcher as the main loop hands them over, through ReadServerPacket.
struct HandTable : PlayTable {
  static constexpr std::array<const char*, 4> kAccounts = {"alice", "bob", "carol", "dave"};
  static constexpr std::array<const char*, 4> kNicknames = {"爱丽丝", "鲍勃", "卡罗尔", "戴夫"};

  explicit HandTable(int ownIndex = 0, float scale = 1.0f) : PlayTable(scale, ownIndex) {
    for (long v = 0; v <= 3; ++v) {
      state().custom[v].userName = kAccounts[static_cast<size_t>(v)];
      state().pinfo[v].nickname = kNicknames[static_cast<size_t>(v)];
    }
    state().seating.PlayerCount = 3;
    state().login.LoginOK = -1;
    platform.Peer().connectDelay = 0;
    client->Winsock1->Connect("192.0.2.20", 5000);
    platform.Loop().RunFor(0);
  }

  // Applies one frame; true when it ended the program.
  bool Dispatch(const Frame& frame) { return DispatchFrame(*client, frame); }
  bool Dispatch(int16_t itype, uint8_t seat, std::initializer_list<int16_t> values = {},
                std::vector<std::pair<size_t, std::vector<uint8_t>>> payload = {}) {
    return Dispatch(ServerFrame(itype, seat, values, std::move(payload)));
  }

  // Seat v holds n concealed tiles from slot 4 on, shown by images first, first + 1, ...
  void Hold(long v, long n, int16_t tile = 0x23, int16_t first = 60) {
    SeatHand& seat = Seat(v);
    seat.handStart = 4;
    seat.handCount = static_cast<int16_t>(n);
    for (long k = 0; k < n; ++k)
      seat.mj[4 + k] = MjCard{TypHand, tile, static_cast<int16_t>(first + k)};
  }

  // The frames queued for the server, oldest first.
  std::vector<MsgInfo> Queued() {
    ByteRing ring = client->link.SendRing;
    std::vector<MsgInfo> out;
    while (ring.HasFrame()) {
      MsgInfo m;
      DecodeFrame(ring.PeekFrame(), m);
      out.push_back(m);
      ring.DropFrame();
    }
    return out;
  }

  // How often the lobby window was told to come back.
  int LobbyRestores() {
    int n = 0;
    for (const auto& r : lobby->received)
      if (r.message.msg == 0x112 && r.message.wParam == 0xF120) ++n;
    return n;
  }

  // The frames that went out on the game socket itself (not through the send ring).
  const std::vector<std::vector<uint8_t>>& Wire() { return platform.Peer().SentChunks(); }
  std::vector<std::string> Status(long line) { return client->ui.Sysmsg(line).items; }
  std::vector<std::string> MessageBoxes() {
    std::vector<std::string> out;
    for (const auto& box : platform.messageBoxes) out.push_back(box.text);
    return out;
  }
};

// The leave frame: command 16 with the own seat bit, every other byte 0.
inline std::vector<uint8_t> LeaveFrame(uint8_t ownSeat) {
  std::vector<uint8_t> frame(PacketSize, 0);
  frame[3] = CmdGameStatus;
  frame[6] = ownSeat;
  return frame;
}

}  // namespace varlemo::testing
