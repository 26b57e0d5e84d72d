/*
 * Feeds chat frames from the server through the receive ring, the packet reader and the
 * dispatcher, then checks what the client shows. That includes the chat log line with the own
 * nickname turned into 你, the status lines under the table, speech bubbles and voices for phrase
 * kinds, and the flash count. ChatFixture seats the client and fills the player data and phrase
 * lists these paths read. Receive builds the frame, and Calls gathers the bubble and voice
 * effects. Further tests cover when bubbles and voices are skipped, the phrase window's first
 * load, wrapping and cutting of long lines, GBK decoding at the edges, and failures.
 */
#include <gtest/gtest.h>

#include "dispatch/dispatcher.h"
#include "link/packet_codec.h"
#include "platform/gbk.h"
#include "support/frames.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

using testing::TestClient;

constexpr uint8_t kOwn = 1, kLeft = 8, kRight = 2;  // seat bits seen from seat bit 1

// A client seated at seat bit 1 as 小明 with tag VIP, the left player's voice set known,
// phrase lists filled, sound on and the table window shown.
struct ChatFixture {
  ChatFixture() {
    TableState& s = t.state();
    s.custom[0].seat = kOwn;
    s.pinfo[0].nickname = "小明";
    s.pinfo[0].nameTag = "VIP";
    PlayerInfo& left = s.pinfo[1];
    left.voiceLang = "00";
    left.voiceNo = "20";
    left.sex = 1;
    left.voiceSex = 3;
    // SoundOn -1 counts as on. The silent case sets it to 0 and loses only the voice.
    t->sound.SoundOn = -1;
    t->sound.VoiceDir = "/voices/";
    t->sound.device = t.platform.CreateSoundDevice();
    t->ui.MainForm.windowState = WindowState::Normal;
    // Kind 2 picks from List1 and kind 1 from List2, with the number counting from 1, so kind 1
    // with number 3 gives p3.
    t->windows.chat.huifu.List1.items = {"t1", "t2"};
    t->windows.chat.huifu.List2.items = {"p1", "p2", "p3"};
  }

  // The frame arrives and is read and dispatched as the main loop takes it.
  void Receive(uint8_t seatBits, int16_t kind, const std::string& text, int16_t letter = 0,
               int16_t number = 0) {
    // The text is sent as GBK, so the client has to decode it back.
    const std::string gbk = Utf8ToGbk(text);
    Receive(testing::ServerFrame(CmdChat, seatBits, {kind, 0, letter, number},
                                 {{16, std::vector<uint8_t>(gbk.begin(), gbk.end())}}));
  }
  void Receive(const Frame& frame) {
    testing::Arrive(t->link.RecvRing, frame);
    ReadServerPacket(*t, t->link.RecvRing);
    DispatchServerCommand(*t, t->link.RawPacket.Raw());
  }
  const std::vector<std::string>& Log() { return t->windows.chat.Talk.Text1.items; }
  // The bubbles asked for, then the voices that started playing.
  std::vector<std::string> Calls() {
    // Bubble calls always come first and voices after, whatever order they happened in.
    std::vector<std::string> calls = t.ports.calls;
    for (const headless::SoundEvent& e : t.platform.sound.events)
      if (e.kind == headless::SoundEvent::Play) calls.push_back("voice " + e.file);
    return calls;
  }

  TestClient t;
};

TEST(IncomingChat, LinesBySpeakerAndKind) {
  struct Case {
    const char* name;
    uint8_t seat;
    int16_t kind, letter, number;
    std::string text;
    std::string logged;
    std::vector<std::string> calls;  // bubbles and voices
    int16_t flash;
  };
  // Lines from another seat leave the flash count at 8, while the own seat and a frame with no
  // seat bits leave it at 0. Only the first mention of the own nickname, together with its
  // bracketed tag, becomes 你. The left seat's bubble is 1 and the right seat's is 3. A number past
  // the list gives neither bubble nor voice, and the letter '/' gives the bubble without a voice.
  const std::vector<Case> cases = {
      {"typed from the left", kLeft, 0, 0, 0, "张三说道: 你好", "张三说道: 你好", {}, 8},
      {"own line back", kOwn, 0, 0, 0, "小明说道: hi", "你说道: hi", {}, 0},
      {"addressed to me", kLeft, 0, 0, 0, "张三对小明说: hi", "张三对你说: hi", {}, 8},
      {"no speaker", 0, 1, 97, 1, "欢迎 小明", "欢迎 你", {}, 0},
      {"system notice", 0, 0, 0, 0, "系统提示：[VIP]小明 和 小明", "系统提示：你 和 小明", {}, 0},
      {"voice phrase from the left",
       kLeft,
       1,
       97,
       3,
       "张三: p3",
       "张三: p3",
       {"CreateSpeakBox 1", "ShowSpeakBox 1 p3 210 8 4 2000", "voice /voices/v002013a3.wav"},
       8},
      {"text phrase from the right",
       kRight,
       2,
       97,
       1,
       "李四: t1",
       "李四: t1",
       {"CreateSpeakBox 3", "ShowSpeakBox 3 t1 210 8 4 2000"},
       8},
      {"phrase not in my list", kLeft, 1, 97, 9, "张三: ?", "张三: ?", {}, 8},
      {"phrase letter that names no file",
       kLeft,
       1,
       '/',
       2,
       "张三: p2",
       "张三: p2",
       {"CreateSpeakBox 1", "ShowSpeakBox 1 p2 210 8 4 2000"},
       8},
  };
  for (const Case& c : cases) {
    ChatFixture f;
    f.Receive(c.seat, c.kind, c.text, c.letter, c.number);
    EXPECT_EQ(f.Log(), std::vector<std::string>{c.logged}) << c.name;
    // A single line leaves the log scrolled to the top, and Talk is loaded but stays hidden.
    EXPECT_EQ(f.t->windows.chat.Talk.Text1.TopIndex, 0) << c.name;
    EXPECT_EQ(f.t->ui.Sysmsg(0).items, std::vector<std::string>{c.logged}) << c.name;
    EXPECT_EQ(f.Calls(), c.calls) << c.name;
    EXPECT_EQ(f.t.state().chat.ChatFlashCount, c.flash) << c.name;
    EXPECT_TRUE(f.t->windows.chat.Talk.loaded) << c.name;
    EXPECT_FALSE(f.t->windows.chat.Talk.Visible) << c.name;
  }
}

TEST(IncomingChat, PhrasesNeedTheTableShownAndSoundForTheVoice) {
  ChatFixture minimised;
  minimised.t->ui.MainForm.windowState = WindowState::Minimized;
  // A minimised table skips the bubble and the voice but still logs the line. Without sound only
  // the voice is dropped, and with no own seat nothing plays.
  minimised.Receive(kLeft, 1, "张三: p3", 97, 3);
  EXPECT_TRUE(minimised.Calls().empty());
  EXPECT_EQ(minimised.Log().size(), 1u);

  ChatFixture silent;
  silent.t->sound.SoundOn = 0;
  silent.Receive(kLeft, 1, "张三: p3", 97, 3);
  EXPECT_EQ(silent.Calls(),
            (std::vector<std::string>{"CreateSpeakBox 1", "ShowSpeakBox 1 p3 210 8 4 2000"}));

  ChatFixture unseated;
  unseated.t.state().custom[0].seat = 0;
  unseated.Receive(kLeft, 1, "张三: p3", 97, 3);
  EXPECT_TRUE(unseated.Calls().empty());
}

TEST(IncomingChat, ThePhraseWindowLoadsOnFirstUse) {
  ChatFixture f;
  f.t->windows.chat.huifu.List2.items.clear();
  int loads = 0;
  // The onLoad hook counts loads and puts one row into the emptied List2.
  f.t->windows.chat.huifu.onLoad = [&] {
    ++loads;
    f.t->windows.chat.huifu.List2.items = {"from chat.ini"};
  };
  f.Receive(kLeft, 1, "张三: x", 97, 1);
  f.Receive(kLeft, 1, "张三: x", 97, 1);
  // Two phrase frames load the window only once, the first bubble already uses the loaded row, and
  // the window itself stays hidden.
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(f.Calls()[1], "ShowSpeakBox 1 from chat.ini 210 8 4 2000");
  EXPECT_FALSE(f.t->windows.chat.huifu.Visible);
}

TEST(IncomingChat, LongLinesWrapInTheLogAndAreCutInTheStatusLine) {
  ChatFixture f;
  std::string line;
  // Thirty two-byte characters and thirty letters make 90 units. The log wraps at 46, giving 23
  // characters, then a continuation line with a leading space that holds the other 7 characters
  // and the letters. The log scrolls down to show that second line.
  for (int i = 0; i < 30; ++i) line += "长";
  for (int i = 0; i < 30; ++i) line += "a";
  f.Receive(kLeft, 0, line);
  std::string first, rest;
  for (int i = 0; i < 23; ++i) first += "长";  // 46 units
  for (int i = 0; i < 7; ++i) rest += "长";
  EXPECT_EQ(f.Log(), (std::vector<std::string>{first, " " + rest + std::string(30, 'a')}));
  EXPECT_EQ(f.t->windows.chat.Talk.Text1.TopIndex, 1);
  std::string cut;
  for (int i = 0; i < 30; ++i) cut += "长";
  // The status line keeps 75 units: 60 for the characters and 15 of the letters.
  cut += std::string(15, 'a');
  EXPECT_EQ(f.t->ui.Sysmsg(0).items, std::vector<std::string>{cut});
}

TEST(IncomingChat, StatusLinesKeepTheLastTwo) {
  ChatFixture f;
  for (const char* text : {"one", "two", "three"}) f.Receive(kLeft, 0, text);
  // Only two status lines are kept. The third line pushes out one, and the newest sits in
  // Sysmsg(1), while the log keeps all three.
  EXPECT_EQ(f.t->ui.Sysmsg(0).items, std::vector<std::string>{"two"});
  EXPECT_EQ(f.t->ui.Sysmsg(1).items, std::vector<std::string>{"three"});
  EXPECT_EQ(f.Log(), (std::vector<std::string>{"one", "two", "three"}));
}

TEST(IncomingChat, ACharacterStartingAtTheLastTextByteIsShownWhole) {
  ChatFixture f;
  // With the text starting at offset 16, 199 letters put the lead byte at 215. The 201 bytes wrap
  // into five log lines.
  std::vector<uint8_t> text(199, 'a');
  text.push_back(0xD6);  // 中, lead byte at offset 215
  text.push_back(0xD0);
  f.Receive(testing::ServerFrame(CmdChat, kLeft, {0}, {{16, text}}));
  const std::string all = f.Log()[0] + f.Log()[1] + f.Log()[2] + f.Log()[3] + f.Log()[4];
  EXPECT_TRUE(all.ends_with("a中"));
  EXPECT_EQ(f.Log().size(), 5u);
}

TEST(IncomingChat, AnUnpairedLeadByteShowsAsOneMark) {
  ChatFixture f;
  // The unpaired 0xFF takes the following y with it, and both show as one question mark.
  f.Receive(testing::ServerFrame(CmdChat, kLeft, {0}, {{16, {'x', 0xFF, 'y', 'z'}}}));
  EXPECT_EQ(f.Log(), std::vector<std::string>{"x?z"});
}

TEST(IncomingChat, AFailureEndsATypedLineButOnlySkipsAStepOfAPhrase) {
  ChatFixture typed;
  typed.t->windows.chat.ports.filterChat = [](const std::string&) -> std::string {
    throw ClientError("filter");
  };
  typed.Receive(kLeft, 0, "张三说道: hi");
  // A filter failure on a typed line drops the line entirely: no log line, no status line, no
  // flash.
  EXPECT_TRUE(typed.Log().empty());
  EXPECT_TRUE(typed.t->ui.Sysmsg(0).items.empty());
  EXPECT_EQ(typed.t.state().chat.ChatFlashCount, 0);
  EXPECT_EQ(typed.t->link.RecvRing.read, PacketSize);  // the frame is consumed all the same

  ChatFixture phrase;
  phrase.t->bubbles.create = [](int16_t) { throw ClientError("bubble"); };
  phrase.t->windows.chat.ports.filterChat = typed.t->windows.chat.ports.filterChat;
  phrase.Receive(kLeft, 1, "张三: p3", 97, 3);
  // For a phrase, the bubble creation fails yet the show call and the voice still happen, and the
  // filter failure only leaves the line unfiltered.
  EXPECT_EQ(phrase.Calls(), (std::vector<std::string>{"ShowSpeakBox 1 p3 210 8 4 2000",
                                                      "voice /voices/v002013a3.wav"}));
  EXPECT_EQ(phrase.Log(), std::vector<std::string>{"张三: p3"});  // logged unfiltered
  EXPECT_EQ(phrase.t.state().chat.ChatFlashCount, 8);
}

}  // namespace
}  // namespace varlemo
