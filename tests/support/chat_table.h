#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/gbk.h"
#include "support/sent_messages.h"
#include "support/test_client.h"
#include "wiring/wire_client.h"

namespace varlemo::testing {

// Seat bits of the players as seen from the own seat bit 1.
constexpr uint8_t kOwnSeat = 1, kRightSeat = 2, kOppositeSeat = 4, kLeftSeat = 8;

// A client logged in at seat bit 1 as 小明 beside 张三 (left), 王五 (opposite) and 李四
// (right), its windows wired as the program wires them, its program folder a scratch folder
// of its own (with no chat.ini until the test writes one), its table window at (1500, 900).
struct ChatTable {
  ChatTable() {
    char name[] = "/tmp/varlemo-chat-XXXXXX";
    if (mkdtemp(name)) folder = name;
    t.platform.programFolder = folder;
    WireClient(*t);
    TableState& s = t.state();
    s.login.LoginOK = -1;
    s.chat.ChatAllowed = -1;
    const uint8_t seats[4] = {kOwnSeat, kLeftSeat, kOppositeSeat, kRightSeat};
    const char* names[4] = {"小明", "张三", "王五", "李四"};
    for (int k = 0; k < 4; ++k) {
      s.custom[k].seat = seats[k];
      s.pinfo[k].nickname = names[k];
    }
    t->ui.MainForm.Move(1500, 900, 15600, 11940);
    t->ui.Pic1.Move(120, 300, 15360, 11520);
  }
  ~ChatTable() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  // Writes chat.ini (given in UTF-8) into the program folder, in GBK as the program reads it.
  void WriteChatIni(const std::string& utf8) {
    std::ofstream(std::filesystem::path(folder) / "chat.ini", std::ios::binary) << Utf8ToGbk(utf8);
  }
  std::vector<SentMessage> Sent() { return TakeSentMessages(*t); }

  TestClient t;
  std::string folder;
};

}  // namespace varlemo::testing
