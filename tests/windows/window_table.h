#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/int_math.h"
#include "play/play_table.h"
#include "posix/temp_folder.h"

namespace varlemo::testing {

// A laid-out table at server seat 1 (own seat bit 2), logged in, its lobby window open and a
// program folder of its own, for the windows around the table and the command bar.
struct WindowTable : PlayTable {
  explicit WindowTable(float scale = 1.0f) : PlayTable(scale, 1) {
    platform.programFolder = scratch.path;
    for (const char* name :
         {"dialog_panel", "button_back_to_hall", "button_view_game", "score_board", "history_board",
          "sound_panel", "sound_label_music", "sound_label_system", "sound_label_effect",
          "sound_label_dialect", "player_card_panel", "cursor_hand"})
      store->AddDesign(name, {1, 2, 3});
    state().login.LoginOK = kTrue;
    Form& table = client->ui.MainForm;
    table.Move(1510, 905, 15600, 12000);      // at (100.7, 60.3) pixels
    table.windowState = WindowState::Normal;  // the table is seated and on view
    client->ui.Pic1.Move(120, 300);           // inside the window's frame
  }

  // The game connection up and the main loop running, as after the login.
  void Connect() {
    headless::SocketPeer& peer = platform.Peer();
    peer.connectDelay = 0;
    client->Winsock1->Connect("192.0.2.20", 5000);
    platform.Loop().RunFor(0);
    client->TimerBong->SetEnabled(true);
  }
  // Leave frames that reached the server: command 16 with the own seat bit and nothing else.
  size_t LeaveFrames() {
    size_t n = 0;
    if (platform.SocketCount() == 0) return 0;
    for (const std::vector<uint8_t>& chunk : platform.Peer().SentChunks())
      for (size_t at = 0; at + PacketSize <= chunk.size(); at += PacketSize)
        n += chunk[at + 3] == 16 && chunk[at + 6] == 2 && chunk[at + 15] == 0;
    return n;
  }
  // Whether the lobby window got the restore command.
  bool LobbyRestoredByCommand() const {
    for (const headless::ReceivedMessage& m : lobby->received)
      if (m.message.msg == 0x112 && m.message.wParam == 0xF120) return true;
    return false;
  }
  // Clicks a control as the window system does.
  static void Click(Control& control) { control.events.click(); }

  posix::TempFolder scratch;
};

}  // namespace varlemo::testing
