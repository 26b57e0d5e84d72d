// The waits that run events (a leave's wait, a frame handler's animations, a notice's leave,
// the proxy connect and its failure box) and the lobby's messages and the quit dialog's OK
// that come during them: nothing runs inside a wait, everything held runs once after it, in
// the order it came, and the lobby's last word wins.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "dispatch/seam_table.h"
#include "input/command_buttons.h"
#include "link/lobby_window.h"
#include "link/socks_requests.h"

namespace varlemo {
namespace {

using testing::kLobby;
using testing::SeamTable;
using testing::ServerFrame;

// What the lobby's messages lead to, counted on the client's peers.
struct Effects {
  size_t resets = 0;       // sessions reset (the speech bubbles closed with them)
  size_t answers = 0;      // answers to a leave request posted to the lobby
  size_t connects = 0;     // connections opened
  size_t restores = 0;     // the lobby window brought back
  size_t leaveFrames = 0;  // leave frames sent
  bool operator==(const Effects&) const = default;
};

Effects Count(SeamTable& t) {
  Effects e;
  e.resets = t.ports.Count("CloseSpeakBoxes");
  for (const headless::ReceivedMessage& r : t.platform.Lobby().Window(kLobby)->received) {
    const WindowMessage& m = r.message;
    if (r.delivery == MessageDelivery::Posted &&
        (m.msg == LM_IDLE || m.msg == LM_PLAYING || m.msg == LM_LOGGING))
      ++e.answers;
    if (r.delivery == MessageDelivery::Sent && m.msg == WM_SYSCOMMAND && m.wParam == SC_RESTORE)
      ++e.restores;
  }
  e.connects = t.peer().ConnectRequests().size();
  for (const auto& chunk : t.peer().SentChunks())
    e.leaveFrames += chunk.size() > 3 && chunk[3] == 16;
  return e;
}

void ClickQuitOk(Client& c) {
  c.windows.frmExit.Load();
  c.windows.frmExit.pbCloseMe.events.click();
}

// A message from the lobby, or the player's OK in the quit dialog, and what shows it ran.
struct Arrival {
  const char* name;
  void (*arrive)(Client&);
  size_t Effects::*shows;
};
const Arrival kArrivals[] = {
    {"forced off (0x400)",
     [](Client& c) {
       LobbyWindowProc(c, {LM_IDLE, 0, 0});
     },
     &Effects::resets},
    {"leave request (0x303)",
     [](Client& c) {
       LobbyWindowProc(c, {LM_ONLINE, 0, 0});
     },
     &Effects::answers},
    {"join (0x16)",
     [](Client& c) {
       LobbyWindowProc(c, {LM_JOIN, 0, 0});
     },
     &Effects::connects},
    {"the quit dialog's OK", ClickQuitOk, &Effects::restores},
};

// The game connection goes through a SOCKS5 proxy from the next join on.
void UseProxy(SeamTable& t) {
  t->config.ProxyType = kProxySocks5;
  t->config.ProxyServer = {"198.51.100.1", 1080};
}

// A wait that runs events: `start` starts it on the table and has `during` called inside it.
struct Wait {
  const char* name;
  std::function<void(SeamTable&, std::function<void()> during)> start;
};
const Wait kWaits[] = {
    {"a leave's wait",
     [](SeamTable& t, std::function<void()> during) {
       t.loop().PostAt(t.loop().Now() + 0.1, during);
       LobbyWindowProc(t.client(), {LM_IDLE, 0, 0});
     }},
    {"a hand start's animations",
     [](SeamTable& t, std::function<void()> during) {
       t.HandStart(0.02);
       t.loop().PostAt(t.loop().Now() + 0.5, during);
     }},
    {"a server notice's leave",
     [](SeamTable& t, std::function<void()> during) {
       // The handler pauses two seconds without running events, then leaves with its wait.
       const Frame notice = ServerFrame(CmdServerNotice, 0, {}, {{16, {'b', 'y', 'e'}}});
       t.peer().Deliver({notice.begin(), notice.end()}, 0.02);
       t.loop().PostAt(t.loop().Now() + 0.5, during);
     }},
    {"the proxy connect",
     [](SeamTable& t, std::function<void()> during) {
       UseProxy(t);
       t.peer().autoAccept = false;
       const double now = t.loop().Now();
       t.loop().PostAt(now + 0.3, during);
       t.loop().PostAt(now + 1.0, [&t] { t.peer().AcceptConnect(); });
       LobbyWindowProc(t.client(), {LM_JOIN, 0, 0});
     }},
    {"the proxy failure box",
     [](SeamTable& t, std::function<void()> during) {
       UseProxy(t);
       t.peer().onChunk = [&t](const std::vector<uint8_t>& chunk) {
         if (chunk == SocksGreeting()) t.peer().Deliver({5, 0xFF});
       };
       t.platform.whileMessageBoxOpen = [during, first = true]() mutable {
         if (std::exchange(first, false)) during();
       };
       LobbyWindowProc(t.client(), {LM_JOIN, 0, 0});
     }},
};

// What one run saw: whether the arrival came inside the wait, whether anything of it ran as
// it came or a moment later while the wait went on, and the effects once all is settled.
struct WaitRun {
  bool inside = false;
  bool ranInside = false;
  Effects after;
  bool ended = false;
};

WaitRun RunWait(const Wait& wait, const Arrival* arrival) {
  SeamTable t;
  Client& c = t.client();
  WaitRun run;
  auto during = [&] {
    run.inside = c.waits.depth > 0;
    if (!arrival) return;
    const Effects before = Count(t);
    arrival->arrive(c);
    run.ranInside = !(Count(t) == before);
    // A moment later, the wait still going on: still nothing.
    t.loop().PostAt(t.loop().Now() + 0.05, [&, before] {
      if (c.waits.depth > 0 && !(Count(t) == before)) run.ranInside = true;
    });
  };
  wait.start(t, during);
  t.loop().RunFor(20);
  run.after = Count(t);
  run.ended = t.platform.exitStatus.has_value();
  return run;
}

TEST(EventWaits, WhatComesDuringAWaitRunsOnceAfterIt) {
  for (const Wait& wait : kWaits) {
    const WaitRun alone = RunWait(wait, nullptr);
    ASSERT_TRUE(alone.inside) << wait.name << ": the probe comes inside the wait";
    for (const Arrival& arrival : kArrivals) {
      SCOPED_TRACE(std::string(wait.name) + ", " + arrival.name);
      const WaitRun run = RunWait(wait, &arrival);
      EXPECT_TRUE(run.inside);
      EXPECT_FALSE(run.ranInside);
      EXPECT_EQ(run.after.*arrival.shows, alone.after.*arrival.shows + 1) << "it ran once";
      EXPECT_LE(run.after.leaveFrames, alone.after.leaveFrames + 1) << "one leave, one frame";
      EXPECT_FALSE(run.ended);
    }
  }
}

// The player's other ways off the table, the reconnect window's Cancel and the start button
// of a closed table, are leaves too: clicked during a wait they run once after it. (A hand
// start reopens the table, so there the start button's way back is not taken at all.)
TEST(EventWaits, GivingUpTheTableDuringAWaitRunsOnceAfterIt) {
  struct Way {
    const char* name;
    void (*prepare)(Client&);
    void (*click)(Client&);
    bool (*done)(SeamTable&);
    std::vector<const Wait*> waits;
  };
  const Way ways[] = {
      {"the reconnect window's Cancel",
       [](Client& c) { c.frmReconnect.Load(); },
       [](Client& c) { c.frmReconnect.pbCancel.events.click(); },
       [](SeamTable& t) { return !t.client().frmReconnect.loaded; },
       {&kWaits[0], &kWaits[1]}},
      {"the start button of a closed table",
       [](Client& c) { c.state.login.TableClosed = 1; },
       [](Client& c) { c.ui.AnNiu(kStartButton).events.click(); },
       [](SeamTable& t) { return Count(t).restores > 0; },
       {&kWaits[0]}},
  };
  for (const Way& way : ways) {
    for (const Wait* wait : way.waits) {
      SCOPED_TRACE(std::string(wait->name) + ", " + way.name);
      SeamTable t;
      Client& c = t.client();
      way.prepare(c);
      bool inside = false, ranInside = false;
      wait->start(t, [&] {
        inside = c.waits.depth > 0;
        way.click(c);
        ranInside = way.done(t);
      });
      t.loop().RunFor(3);
      EXPECT_TRUE(inside);
      EXPECT_FALSE(ranInside);
      EXPECT_TRUE(way.done(t)) << "it ran after the wait";
      EXPECT_LE(Count(t).restores, 1u) << "once";
      EXPECT_FALSE(t.platform.exitStatus.has_value());
    }
  }
}

// Three arrivals during a leave's wait run after it in the order they came: the leave request
// is answered "idle" (after the join it would be "logging in"), and the table ends connected
// and logged in (after the join, the quit would have closed it again).
TEST(EventWaits, HeldArrivalsRunInTheOrderTheyCame) {
  SeamTable t;
  Client& c = t.client();
  t.loop().PostAt(t.loop().Now() + 0.1, [&] {
    LobbyWindowProc(c, {LM_ONLINE, 0, 0});
    ClickQuitOk(c);
    LobbyWindowProc(c, {LM_JOIN, 0, 0});
  });
  LobbyWindowProc(c, {LM_IDLE, 0, 0});
  t.loop().RunFor(2);
  std::vector<int32_t> posted;
  for (const auto& r : t.platform.Lobby().Window(kLobby)->received)
    if (r.delivery == MessageDelivery::Posted) posted.push_back(r.message.msg);
  EXPECT_EQ(posted, (std::vector<int32_t>{LM_IDLE, LM_JOIN, LM_ONLINE}));
  EXPECT_EQ(Count(t).restores, 1u);
  EXPECT_EQ(c.Winsock1->State(), kTcpConnected);
  EXPECT_EQ(t.Sent(), (std::vector<int>{CmdGameStatus, CmdLogin}));
}

// A storm of forced-offs against a server that does not close after the leave: one leave
// frame; every forced-off runs once, after the wait, none inside another, so the stack stays
// as deep as for one; the program stays up and the next join logs in.
TEST(EventWaits, AStormOfForcedOffsDuringALeaveRunsOneAfterAnother) {
  constexpr int kStorm = 10000;
  SeamTable t;
  Client& c = t.client();
  int resets = 0;
  int deepestWait = 0;
  uintptr_t lowest = UINTPTR_MAX, highest = 0;
  c.bubbles.closeAll = [&] {
    ++resets;
    deepestWait = std::max(deepestWait, c.waits.depth);
    const auto frame = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    lowest = std::min(lowest, frame);
    highest = std::max(highest, frame);
  };
  c.ui.MainForm.Caption = "kestoq";
  InstallLobbyWindowProc(c);
  t.loop().PostAt(t.loop().Now() + 0.1, [&] {
    for (int i = 0; i < kStorm; ++i) t.platform.Lobby().PostMessage("kestoq", {LM_IDLE, 0, 0});
  });
  LobbyWindowProc(c, {LM_IDLE, 0, 0});
  t.loop().RunFor(1);
  EXPECT_EQ(resets, kStorm + 1);
  EXPECT_EQ(deepestWait, 0);
  EXPECT_LT(highest - lowest, 64u * 1024u) << "the stack stays as deep as for one leave";
  EXPECT_EQ(t.Sent(), std::vector<int>{CmdGameStatus});
  EXPECT_TRUE(c.waits.held.empty());
  EXPECT_FALSE(t.platform.exitStatus);

  LobbyWindowProc(c, {LM_JOIN, 0, 0});
  t.loop().RunFor(1);
  EXPECT_EQ(t.Sent(), (std::vector<int>{CmdGameStatus, CmdLogin}));
}

// The lobby's last word wins: of a join and a forced-off that come while the proxy's failure
// box is open, the later one is what happens after the box.
TEST(EventWaits, ALaterLeaveDropsAHeldJoin) {
  struct Case {
    const char* name;
    std::vector<int32_t> messages;
    size_t connectsAfterTheBox;
  };
  for (const Case& k :
       {Case{"join, then forced off", {LM_JOIN, LM_IDLE}, 0},
        Case{"join, then leave request", {LM_JOIN, LM_ONLINE}, 0},
        Case{"forced off, then join", {LM_IDLE, LM_JOIN}, 1},
        Case{"joins, off, joins", {LM_JOIN, LM_JOIN, LM_IDLE, LM_JOIN, LM_JOIN}, 1}}) {
    SCOPED_TRACE(k.name);
    SeamTable t;
    Client& c = t.client();
    UseProxy(t);
    t.peer().onChunk = [&t](const std::vector<uint8_t>& chunk) {
      if (chunk == SocksGreeting()) t.peer().Deliver({5, 0xFF});
    };
    size_t connectsInTheBox = 0;
    t.platform.whileMessageBoxOpen = [&, first = true]() mutable {
      if (!std::exchange(first, false)) return;
      for (int32_t m : k.messages) LobbyWindowProc(c, {m, 0, 0});
      t.loop().RunFor(1.0);  // the box's own loop
      connectsInTheBox = t.peer().ConnectRequests().size();
    };
    const size_t before = t.peer().ConnectRequests().size();
    LobbyWindowProc(c, {LM_JOIN, 0, 0});
    t.loop().RunFor(5);
    EXPECT_EQ(connectsInTheBox, before + 1);
    EXPECT_EQ(t.peer().ConnectRequests().size(), before + 1 + k.connectsAfterTheBox);
    EXPECT_TRUE(c.waits.held.empty());
  }
}

// A forced-off or the quit dialog's OK soon after a join: before the login has gone out the
// leave sends nothing and closes the connection, so the login is the first frame of every
// connection; once it has gone, the leave frame follows it. The same through the proxy,
// where the greeting is the only thing the proxy hears.
TEST(EventWaits, ALeaveBeforeTheLoginSendsNoLeaveFrame) {
  struct Case {
    double gap;
    std::vector<int> sent;
  };
  const std::pair<const char*, void (*)(Client&)> leaves[] = {
      {"forced off",
       [](Client& c) {
         LobbyWindowProc(c, {LM_IDLE, 0, 0});
       }},
      {"quit dialog", ClickQuitOk}};
  for (const auto& [name, leave] : leaves) {
    for (const Case& k :
         {Case{0.0, {}}, Case{0.05, {}}, Case{0.15, {}}, Case{0.3, {CmdLogin, CmdGameStatus}}}) {
      SCOPED_TRACE(std::string(name) + " after " + std::to_string(k.gap) + " s");
      SeamTable t;
      Client& c = t.client();
      const size_t before = t.peer().SentChunks().size();
      LobbyWindowProc(c, {LM_JOIN, 0, 0});
      t.loop().RunFor(k.gap);
      leave(c);
      t.loop().RunFor(2);
      EXPECT_EQ(t.Sent(before), k.sent);
      EXPECT_EQ(c.Winsock1->State(), kTcpClosed);
    }
    SCOPED_TRACE(std::string(name) + " through the proxy");
    SeamTable t;
    Client& c = t.client();
    UseProxy(t);
    const size_t before = t.peer().SentChunks().size();
    LobbyWindowProc(c, {LM_JOIN, 0, 0});
    t.loop().RunFor(0.05);
    leave(c);
    t.loop().RunFor(2);
    const auto& chunks = t.peer().SentChunks();
    EXPECT_EQ(std::vector(chunks.begin() + static_cast<long>(before), chunks.end()),
              std::vector<std::vector<uint8_t>>{SocksGreeting()});
  }
}

}  // namespace
}  // namespace varlemo
