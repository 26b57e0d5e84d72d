// Decode-and-dispatch throughput of the link engine on the headless backend with the 50 ms
// pacing taken out: frames of a recorded hand are pushed whole onto the receive ring, as a
// read from the socket puts them, and applied by the real dispatcher, on a laid-out table,
// as fast as the code allows. A plain loop that only decodes the same frames and counts
// their commands is the yardstick: compare the frames per second (items_per_second).

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <array>
#include <filesystem>
#include <vector>

#include "core/image_tables.h"
#include "core/picture_store.h"
#include "core/table_layout.h"
#include "core/table_panels.h"
#include "dispatch/dispatcher.h"
#include "input/auto_play.h"
#include "link/client.h"
#include "link/main_loop.h"
#include "link/packet_codec.h"
#include "platform/gbk.h"
#include "platform/headless/headless_platform.h"
#include "stand_in_hand.h"
#include "support/frames.h"
#include "windows/claim_buttons/claim_buttons.h"

namespace varlemo {
namespace {

// A server frame with its payload at offset 16 and fixed session bytes.
Frame Make(int16_t itype, uint8_t seat, std::initializer_list<int16_t> values,
           const std::vector<uint8_t>& payload = {}) {
  return testing::ServerFrame(itype, seat, values, {{16, payload}}, {0x12, 0x34});
}

std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

// One player's information: nickname, avatar, sex, coins and account name.
Frame PlayerInfoFrame(uint8_t seat, const std::string& account) {
  Frame f = Make(CmdPlayerInfo, seat, {}, Bytes(Utf8ToGbk("玩家") + account));
  const std::vector<std::pair<size_t, std::vector<uint8_t>>> fields = {
      {48, Bytes("m3")}, {64, {1}}, {96, {0xe0, 0x2e}}, {168, Bytes(account)}};
  for (const auto& [offset, bytes] : fields)
    for (size_t k = 0; k < bytes.size(); ++k) f[offset + k] = bytes[k];
  return f;
}

// The frames of one hand as a server sends them to one seat: the login result, the state of
// the table (which empties it, so that every run of the hand seats the players afresh), the
// players coming to the table, names and seated profiles, ready marks, deal, draws and
// discards, claims, chat and the results.
std::vector<Frame> RecordedHand() {
  const std::string gbk = Utf8ToGbk("张三说道: 大家好，这把我要胡了");
  const std::vector<uint8_t> chat(gbk.begin(), gbk.end());
  const char* const accounts[] = {"player", "east", "south", "west"};
  std::vector<Frame> frames;
  frames.push_back(Make(CmdLogin, 1, {0, 8, 0, 1}));
  frames.push_back(Make(CmdTableState, 1, {3, 4, 0x21, 0x35}));
  frames.push_back(PlayerInfoFrame(15, accounts[0]));
  for (int i = 1; i <= 3; ++i) frames.push_back(PlayerInfoFrame(0, accounts[i]));
  for (int i = 0; i <= 3; ++i)
    frames.push_back(Make(CmdPlayerName, static_cast<uint8_t>(1 << i), {}, Bytes(accounts[i])));
  for (int i = 0; i <= 3; ++i)
    frames.push_back(PlayerInfoFrame(static_cast<uint8_t>(1 << i), accounts[i]));
  for (int i = 0; i <= 3; ++i)
    frames.push_back(Make(CmdReady, 0, {0, 0, 0, 1}, Bytes(accounts[i])));
  frames.push_back(Make(CmdHandStart, 1, {3, 4, 0, 0}, {2}));
  // One deal frame brings the own twelve tiles and deals every seat its twelve.
  Frame deal = Make(CmdDeal, 1, {});
  for (int k = 0; k < 12; ++k)
    deal[16 + static_cast<size_t>(k)] = static_cast<uint8_t>(0x81 + k % 9);
  frames.push_back(deal);
  // The other three seats draw and discard in turn (the own discards go out from the hand,
  // not from the server's frames).
  for (int turn = 0; turn < 60; ++turn) {
    const auto seat = static_cast<uint8_t>(2 << (turn % 3));
    frames.push_back(Make(CmdDraw, seat, {0, 0, 0, static_cast<int16_t>(0x41 + turn % 9)}));
    frames.push_back(Make(CmdDiscard, seat, {0, 0, 0, static_cast<int16_t>(0x4000 | 0x21)}));
    if (turn % 20 == 3) frames.push_back(Make(CmdClaim, 4, {8, 0x2021, 0x2021, 0x2021}));
    if (turn % 15 == 7) frames.push_back(Make(CmdChat, 8, {0, 0, 0, 0}, chat));
  }
  for (uint8_t seat : {1, 2, 4, 8}) frames.push_back(Make(CmdHandResult, seat, {-120, 40, 40, 40}));
  return frames;
}

// A client whose table is laid out as start-up lays it out, logged in as "player", with its
// lobby window open; every frame goes to the real dispatcher and is counted.
struct Bench {
  Bench() : client(platform, pictures) {
    TableState& s = client.state;
    s.custom[0].userName = "player";
    s.login.LobbyCaption = "Lobby";
    platform.Lobby().AddWindow("Lobby");
    platform.programFolder = "/nonexistent-varlemo-bench";
    client.ui.Pic1.Width = 1024 * kTwipsPerPixel;
    client.ui.Pic1.Height = 768 * kTwipsPerPixel;
    InitImageTables(client.images, s.ScaleX);
    InitTableLayout(client);
    // The claim buttons' ports as WireClient fills them: start-up lays the buttons out.
    TablePorts& ports = client.tablePorts;
    ports.layOutClaimButtons = [this] { LayOutClaimButtons(client, client.windows.claimButtons); };
    ports.hideClaimButtons = [this] { HideClaimButtonsAndThumbnails(client.windows.claimButtons); };
    ports.withdrawClaimButtons = [this] { WithdrawClaimButtons(client.windows.claimButtons); };
    InitTablePanels(client);
    client.link.GameLinkReady = -1;
    client.linkPorts.serverMessage = [this](const Frame& frame) {
      ++dispatched;
      DispatchServerCommand(client, frame);
    };
  }
  headless::HeadlessPlatform platform;
  MemoryPictureStore pictures;
  Client client;
  int64_t dispatched = 0;
};

// The yardstick: each frame decoded into a record and its command counted.
void BM_PlainDecodeLoop(benchmark::State& st) {
  const std::vector<Frame> hand = RecordedHand();
  MsgInfo info;
  std::array<int64_t, 256> commands{};
  int64_t frames = 0;
  for (auto _ : st) {
    for (const Frame& f : hand) {
      DecodeFrame(f, info);
      benchmark::DoNotOptimize(info);
      ++commands[static_cast<uint8_t>(info.itype)];
      ++frames;
    }
    benchmark::DoNotOptimize(commands);
  }
  st.SetItemsProcessed(frames);
}
BENCHMARK(BM_PlainDecodeLoop);

// The receive ring to the dispatcher: ReadServerPacket and the main loop's port per frame.
void BM_DecodeAndDispatch(benchmark::State& st) {
  Bench b;
  const std::vector<Frame> hand = RecordedHand();
  ByteRing& ring = b.client.link.RecvRing;
  for (auto _ : st) {
    for (const Frame& f : hand) {
      ring.Push(f);
      ReadServerPacket(b.client, ring);
      b.client.linkPorts.serverMessage(b.client.link.RawPacket.Raw());
    }
    b.client.windows.chat.Talk.Text1.items.clear();
  }
  st.SetItemsProcessed(b.dispatched);
}
BENCHMARK(BM_DecodeAndDispatch);

// The whole path of the main loop: the hand arrives on the scripted socket in one write and
// the ticks run back to back, each taking one frame.
void BM_ArrivalTicksToDispatch(benchmark::State& st) {
  Bench b;
  std::vector<uint8_t> bytes;
  for (const Frame& f : RecordedHand()) bytes.insert(bytes.end(), f.begin(), f.end());
  const auto frames = static_cast<int64_t>(bytes.size() / PacketSize);
  headless::SocketPeer& peer = b.platform.Peer();
  peer.connectDelay = 0;
  b.client.Winsock1->Connect("192.0.2.20", 5000);
  b.platform.Loop().RunFor(0);
  for (auto _ : st) {
    const int64_t target = b.dispatched + frames;
    peer.Deliver(bytes);
    b.platform.Loop().RunFor(0);
    while (b.dispatched < target) {
      b.client.link.RecvTicks = 2;  // no pacing
      TimerBong_Timer(b.client);
    }
    b.client.windows.chat.Talk.Text1.items.clear();
  }
  st.SetItemsProcessed(b.dispatched);
}
BENCHMARK(BM_ArrivalTicksToDispatch);

// A whole hand of the stand-in server against a player who lets every countdown run out,
// through the receive ring and the real dispatcher: the own offers are answered by the
// time-out play, as the turn countdown would, so the own discards that come back are tiles
// the hand holds.
// With the hand history written into a scratch folder at the hand's end (the player-name
// frames at its start empty it again), or, with the argument 0, a folder that does not exist.
void BM_StandInWholeHand(benchmark::State& st) {
  Bench b;
  char folder[] = "/tmp/varlemo-bench-XXXXXX";
  if (st.range(0) != 0) {
    if (!mkdtemp(folder)) {
      st.SkipWithError("mkdtemp failed");
      return;
    }
    b.platform.programFolder = folder;
  }
  const std::vector<Frame> hand = RecordStandInHand("player", 11, 2);
  ByteRing& ring = b.client.link.RecvRing;
  try {
    for (auto _ : st) {
      for (const Frame& f : hand) {
        ring.Push(f);
        ReadServerPacket(b.client, ring);
        b.client.linkPorts.serverMessage(b.client.link.RawPacket.Raw());
        if (f[3] == CmdClaimOptions && f[6] == b.client.state.custom[0].seat)
          AutoPassAndDiscard(b.client);
      }
      b.client.link.SendRing.Clear();
      b.client.windows.chat.Talk.Text1.items.clear();
    }
  } catch (const ProgramEnded&) {
    st.SkipWithError("the program ended in the middle of the hand");
  }
  st.SetItemsProcessed(b.dispatched);
  if (st.range(0) != 0) std::filesystem::remove_all(folder);
}
BENCHMARK(BM_StandInWholeHand)->Arg(0)->Arg(1);

}  // namespace
}  // namespace varlemo

BENCHMARK_MAIN();
