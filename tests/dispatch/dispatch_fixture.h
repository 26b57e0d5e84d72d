#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/laid_out_table.h"
#include "dispatch/dispatcher.h"
#include "link/packet_codec.h"
#include "platform/gbk.h"
#include "support/frames.h"

namespace varlemo::testing {

// One player's information as the server sends it; the frame takes every field at its place.
struct Profile {
  uint8_t seat = 0;
  std::string account = "bob";
  std::string nickname = "鲍勃";
  std::string avatar = "m3";
  uint8_t sex = 1;
  std::string location = "广州";
  uint64_t coins = 1500;
  std::string level = "雀士";
  std::string nameTag = "VIP";
  std::string voiceLang = "00";
  std::string voiceNo = "20";
  uint8_t ready = 0;
  uint64_t playerId = 1001;

  Frame ToFrame() const {
    Frame f = ServerFrame(CmdPlayerInfo, seat);
    auto put = [&f](size_t offset, const std::string& bytes) {
      for (size_t k = 0; k < bytes.size(); ++k) f.at(offset + k) = static_cast<uint8_t>(bytes[k]);
    };
    auto putAmount = [&f](size_t offset, uint64_t v) {
      for (size_t k = 0; k < 8; ++k) f.at(offset + k) = static_cast<uint8_t>(v >> (8 * k));
    };
    put(16, Utf8ToGbk(nickname));
    put(48, avatar);
    f[64] = sex;
    put(72, Utf8ToGbk(location));
    putAmount(96, coins);
    put(112, Utf8ToGbk(level));
    put(168, account);
    put(184, Utf8ToGbk(nameTag));
    f[208] = ready;
    put(210, voiceLang);
    put(218, voiceNo);
    putAmount(226, playerId);
    return f;
  }
};

inline std::vector<uint8_t> Text(const std::string& text) {
  const std::string gbk = Utf8ToGbk(text);
  return {gbk.begin(), gbk.end()};
}

// A player's name (command 3) or ready mark (command 23), the name at byte 16.
inline Frame NameFrame(uint8_t seat, const std::string& name) {
  return ServerFrame(CmdPlayerName, seat, {}, {{16, Text(name)}});
}
inline Frame ReadyFrame(int16_t ready, const std::string& name) {
  return ServerFrame(CmdReady, 0, {0, 0, 0, ready}, {{16, Text(name)}});
}

// Takes the frame through the receive ring and ReadServerPacket into the dispatcher, as the
// main loop does; true when it ended the program.
inline bool DispatchFrame(Client& client, const Frame& frame) {
  ByteRing& ring = client.link.RecvRing;
  Arrive(ring, frame);
  ReadServerPacket(client, ring);
  try {
    DispatchServerCommand(client, client.link.RawPacket.Raw());
  } catch (const ProgramEnded&) {
    return true;
  }
  return false;
}

// A laid-out table of the account "alice" in play mode, its lobby window open, random numbers
// from a script and a program folder of its own. Frames go through ReadServerPacket into the
// dispatcher, as the main loop takes them.
struct DispatchTable : LaidOutTable {
  explicit DispatchTable(float scale = 1.0f) : LaidOutTable(scale) {
    auto source = std::make_unique<ScriptedRandom>();
    random = source.get();
    client->random = std::move(source);
    state().custom[0].userName = "alice";
    char name[] = "/tmp/varlemo-dispatch-XXXXXX";
    if (mkdtemp(name)) folder = name;
    platform.programFolder = folder;
  }
  ~DispatchTable() {
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }

  // True when the frame ended the program.
  bool Dispatch(const Frame& frame) { return DispatchFrame(*client, frame); }
  // The four names in server seat order 0..3.
  void Names(const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i)
      Dispatch(NameFrame(static_cast<uint8_t>(1 << i), names[i]));
  }
  std::vector<std::string> Status(long line) { return client->ui.Sysmsg(line).items; }
  // The window commands and messages the lobby received, as "send 274 61472" / "post 771",
  // once the posted ones waiting in the queue have arrived.
  std::vector<std::string> LobbyTraffic() {
    platform.Loop().RunFor(0);
    std::vector<std::string> out;
    for (const headless::ReceivedMessage& r : ports.Lobby().received)
      out.push_back(std::string(r.delivery == MessageDelivery::Sent ? "send " : "post ") +
                    std::to_string(r.message.msg) +
                    (r.message.msg == 274 ? " " + std::to_string(r.message.wParam) : ""));
    return out;
  }

  ScriptedRandom* random = nullptr;
  std::string folder;
};

}  // namespace varlemo::testing
