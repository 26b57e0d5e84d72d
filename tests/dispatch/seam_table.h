#pragma once

#include <string>
#include <vector>

#include "core/laid_out_table.h"
#include "link/packet_codec.h"
#include "posix/temp_folder.h"
#include "support/frames.h"

namespace varlemo::testing {

inline const std::string kLobby = "Varlemo游戏大厅";

// A logged-in player at a laid-out table of four (own seat bit 1), its game link up on a
// scripted socket with the main loop running, the lobby window open and the program folder a
// scratch one. Frames from the server arrive on the socket and go through the main loop, the
// wired dispatcher and the real handlers.
struct SeamTable : LaidOutTable {
  SeamTable() {
    Client& c = client();
    platform.programFolder = scratch.path;
    c.config.GameServer = {"192.0.2.20", 5000};
    c.link.LoginPacket[3] = CmdLogin;
    c.state.login.LobbyCaption = kLobby;
    platform.Lobby().AddWindow(kLobby);
    for (long pos = 0; pos <= 3; ++pos) {
      c.state.custom[pos].seat = static_cast<uint8_t>(1 << ((4 - pos) & 3));
      c.state.custom[pos].userName = "player" + std::to_string(pos);
    }
    c.state.login.LoginOK = -1;
    c.state.seating.PlayerCount = 3;
    c.link.GameLinkReady = -1;
    peer().connectDelay = 0;
    c.Winsock1->Connect("192.0.2.20", 5000);
    loop().RunFor(0);
    c.TimerBong->SetEnabled(true);
    c.link.LinkCheckOn = true;  // as after the login
  }
  Client& client() { return *TestClient::client; }
  headless::VirtualLoop& loop() { return platform.Loop(); }
  headless::SocketPeer& peer() { return platform.Peer(); }

  // A hand start with the own seat dealing arrives from the server after `delay` seconds.
  void HandStart(double delay = 0) {
    const Frame f = ServerFrame(CmdHandStart, 1, {3, 4, 2, 5});
    peer().Deliver({f.begin(), f.end()}, delay);
  }
  // The command numbers of the frames the client sent from chunk `from` on.
  std::vector<int> Sent(size_t from = 0) {
    std::vector<int> commands;
    const auto& chunks = peer().SentChunks();
    for (size_t i = from; i < chunks.size(); ++i) commands.push_back(chunks[i][3]);
    return commands;
  }
  bool PromptShown() {
    const TableControls& ui = client().ui;
    return client().Timer1->Enabled() || ui.Image1.Visible || ui.Image2.Visible ||
           ui.Image3.Visible || ui.Image4.Visible || ui.Number.Visible || ui.Time_Img.Visible;
  }

  posix::TempFolder scratch;
};

}  // namespace varlemo::testing
