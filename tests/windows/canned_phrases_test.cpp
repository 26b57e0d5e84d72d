/*
 * Tests the canned-phrase window on a headless chat table. When the window loads, it reads
 * chat.ini's Phrase1 and Phrase2 sections into List1 and List2, once per run. A double click on a
 * row sends one chat command carrying the row's key and the sender's text. A List2 phrase also
 * plays a recording here, while a List1 phrase plays none. PhraseTable writes the phrase file and
 * sets seat 0's voice fields and a sound device before Window loads the form, and Played reads the
 * played files back from the headless sound events.
 */
#include <gtest/gtest.h>

#include "dispatch/dispatcher.h"
#include "link/packet_codec.h"
#include "support/chat_table.h"
#include "support/frames.h"
#include "windows/chat/canned_phrases.h"

namespace varlemo {
namespace {

using testing::ChatTable;
using testing::kLeftSeat;
using testing::kOppositeSeat;

// Phrase1 fills List1 with two rows, and Phrase2 fills List2 with three.
const char kPhrases[] =
    "[Phrase1]\nnum=2\n1=大家好！\n2=再见\n"
    "[Phrase2]\nnum=3\n1=快点出牌吧！\n2=打得真好！\n3=又掉线了\n";

struct PhraseTable : ChatTable {
  PhraseTable() {
    WriteChatIni(kPhrases);
    TableState& s = t.state();
    // Seat 0's voice fields, the voice folder and a sound device are set so that a voice phrase
    // can play; the voice test checks the path that is played.
    s.pinfo[0].voiceLang = "00";
    s.pinfo[0].voiceNo = "20";
    s.pinfo[0].sex = 1;
    s.pinfo[0].voiceSex = 3;
    t->sound.VoiceDir = "/voices/";
    t->sound.device = t.platform.CreateSoundDevice();
  }
  // Loaded gives the huifu form, which is viewed here as a PhraseWindow.
  PhraseWindow& Window() { return static_cast<PhraseWindow&>(Loaded(t->windows.chat.huifu)); }
  void DoubleClick(Control& list, int row) {
    // The row is set first because the double-click handler sends the phrase at ListIndex.
    list.ListIndex = row;
    list.events.dblClick();
  }
  std::vector<std::string> Played() {
    std::vector<std::string> files;
    // Only Play events count; all other sound events are skipped.
    for (const headless::SoundEvent& e : t.platform.sound.events)
      if (e.kind == headless::SoundEvent::Play) files.push_back(e.file);
    return files;
  }
};

TEST(CannedPhrases, TheWindowReadsChatIniOnceWhenItLoads) {
  PhraseTable f;
  PhraseWindow& w = f.Window();
  EXPECT_EQ(std::vector<std::string>(w.List1.items),
            (std::vector<std::string>{"大家好！", "再见"}));
  EXPECT_EQ(std::vector<std::string>(w.List2.items),
            (std::vector<std::string>{"快点出牌吧！", "打得真好！", "又掉线了"}));
  // The file changes after the first load, and the clicks that follow must not read it again.
  f.WriteChatIni("[Phrase1]\nnum=1\n1=changed\n");
  f.t->ui.imgword1.events.click();
  f.t->ui.imgword1.events.click();
  EXPECT_EQ(w.List1.items.size(), 2u);  // read once per run
}

TEST(CannedPhrases, CountsAndRowsAsTheFileGivesThem) {
  // Each case's ini gives List1's rows. Keys missing under num leave "", and keys past num are
  // dropped. num is read from its leading number, so " 2.5 rows" gives 2. A missing num, or one
  // past 16 bits, gives no rows. Blanks are trimmed, and a byte that is not GBK reads as "?".
  const struct {
    const char* name;
    std::string ini;
    std::vector<std::string> rows;
  } cases[] = {
      {"num past the keys", "[Phrase1]\nnum=4\n1=a\n3=c\n", {"a", "", "c", ""}},
      {"keys past num ignored", "[Phrase1]\nnum=1\n1=a\n2=b\n", {"a"}},
      {"leading number", "[Phrase1]\nnum= 2.5 rows\n1=a\n2=b\n3=c\n", {"a", "b"}},
      {"no num", "[Phrase1]\n1=a\n", {}},
      {"num past 16 bits", "[Phrase1]\nnum=40000\n1=a\n", {}},
      {"blanks trimmed", "[Phrase1]\nnum=1\n1=   hello   \n", {"hello"}},
      {"not GBK", "[Phrase1]\nnum=1\n1=a\xFF\n", {"a?"}},
  };
  for (const auto& c : cases) {
    PhraseTable f;
    // The not-GBK case is written in binary through std::ofstream, so its 0xFF byte reaches the
    // file unchanged.
    if (std::string(c.name) == "not GBK") {
      std::ofstream(std::filesystem::path(f.folder) / "chat.ini", std::ios::binary) << c.ini;
    } else {
      f.WriteChatIni(c.ini);
    }
    EXPECT_EQ(std::vector<std::string>(f.Window().List1.items), c.rows) << c.name;
    // Only Phrase1 is given, so List2 stays empty in every case.
    EXPECT_TRUE(f.Window().List2.items.empty()) << c.name;
  }
}

TEST(CannedPhrases, WithoutChatIniTheListsStayEmptyAndNothingIsSent) {
  ChatTable f;
  PhraseWindow& w = static_cast<PhraseWindow&>(Loaded(f.t->windows.chat.huifu));
  EXPECT_TRUE(w.List1.items.empty());
  EXPECT_TRUE(w.List2.items.empty());
  // The word button and double clicks with no list rows find nothing to send.
  f.t->ui.imgword2.events.click();
  w.List2.events.dblClick();
  w.List1.events.dblClick();
  EXPECT_TRUE(f.Sent().empty());
  EXPECT_TRUE(w.Visible);  // the window stays open
}

TEST(CannedPhrases, AVoicePhraseGoesToTheAddressedPlayerAndPlaysHere) {
  PhraseTable f;
  f.t->ui.Tou(1).events.click();  // 张三, on the left
  // The box still holds the address prefix, so the phrase goes to 张三 alone.
  f.t->ui.Chat.SetText("你对张三说: typed words");
  f.t->sound.SoundOn = 0;  // the own recording plays all the same
  f.t->ui.imgword2.events.click();
  // Row 1 of List2 is 打得真好！, and it is sent with key 2.
  f.DoubleClick(f.Window().List2, 1);

  const auto sent = f.Sent();
  ASSERT_EQ(sent.size(), 1u);
  const MsgInfo& m = sent[0].info;
  EXPECT_EQ(m.itype, CmdChat);
  EXPECT_EQ(m.seat, testing::kOwnSeat);
  // value[0] is 1 for this List2 phrase, whereas the List1 phrase in the next test gives 2.
  // value[1] is the addressed seat, value[2] is 97 while a player is addressed, and value[3] is
  // the row plus 1.
  EXPECT_EQ(m.value[0], 1);
  EXPECT_EQ(m.value[1], kLeftSeat);
  EXPECT_EQ(m.value[2], 97);
  EXPECT_EQ(m.value[3], 2);
  EXPECT_EQ(sent[0].text, "小明对张三说: 打得真好！");
  // Sending clears the box and the stored prefix, and it hides the window.
  EXPECT_EQ(std::string(f.t->ui.Chat.Caption), "");
  EXPECT_EQ(f.t.state().chat.ChatPrefix, "");
  EXPECT_FALSE(f.Window().Visible);
  EXPECT_EQ(f.Played(), std::vector<std::string>{"/voices/v002013a2.wav"});
}

TEST(CannedPhrases, AnAddressNoLongerInTheBoxSendsToEverybody) {
  PhraseTable f;
  f.t->ui.Tou(2).events.click();
  f.t->ui.Chat.SetText("typed over");  // the prefix is gone, ChatPrefix stays
  f.DoubleClick(f.Window().List1, 0);
  const auto sent = f.Sent();
  ASSERT_EQ(sent.size(), 1u);
  // With the address gone, value[1] and value[2] fall to 0, and List1's row 0 goes out with key 1.
  EXPECT_EQ(sent[0].info.value[0], 2);
  EXPECT_EQ(sent[0].info.value[1], 0);
  EXPECT_EQ(sent[0].info.value[2], 0);
  EXPECT_EQ(sent[0].info.value[3], 1);
  EXPECT_EQ(sent[0].text, "小明说道: 大家好！");
  EXPECT_TRUE(f.Played().empty());  // text phrases have no recording
}

TEST(CannedPhrases, FollowEachOtherAtAnyPaceAlsoWhileWatching) {
  PhraseTable f;
  // Watching and the typed line's lock do not hold back phrases.
  f.t.state().login.WatchMode = -1;
  f.t.state().chat.ChatAllowed = 0;  // the typed line's lock is on
  // Three quick sends of row 1 all go out.
  for (int k = 0; k < 3; ++k) f.DoubleClick(f.Window().List1, 1);
  f.DoubleClick(f.Window().List1, -1);  // no row chosen: the key 0 and an empty phrase
  const auto sent = f.Sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[2].text, "小明说道: 再见");
  // Row -1 gives key 0, and the text ends after the speaker's words.
  EXPECT_EQ(sent[3].info.value[3], 0);
  EXPECT_EQ(sent[3].text, "小明说道: ");
}

TEST(CannedPhrases, EachReceiverShowsItsOwnRowWhileTheLogShowsTheSendersText) {
  PhraseTable f;
  f.t->ui.MainForm.windowState = WindowState::Normal;
  Loaded(f.t->windows.chat.huifu);
  // The sender's own text, converted to GBK.
  const std::string gbk = Utf8ToGbk("王五说道: 打得好！");
  // A chat from the opposite seat with the values {1, 0, 97, 2}, carrying the GBK text.
  testing::Arrive(f.t->link.RecvRing,
                  testing::ServerFrame(CmdChat, kOppositeSeat, {1, 0, 97, 2},
                                       {{16, std::vector<uint8_t>(gbk.begin(), gbk.end())}}));
  // The packet is read from the ring first, then dispatched as a server command.
  ReadServerPacket(*f.t, f.t->link.RecvRing);
  DispatchServerCommand(*f.t, f.t->link.RawPacket.Raw());
  EXPECT_EQ(std::vector<std::string>(f.t->windows.chat.Talk.Text1.items),
            std::vector<std::string>{"王五说道: 打得好！"});
  // One bubble opens, and it shows the receiver's own key-2 row of Phrase2, 打得真好！, not the
  // sender's 打得好！.
  const std::vector<Form*> bubbles = f.t->openWindows.Windows();
  ASSERT_EQ(bubbles.size(), 1u);
  EXPECT_EQ(bubbles[0]->Tag, "speak2");
  EXPECT_TRUE(bubbles[0]->Visible);
  bool shown = false;
  for (Control* child : bubbles[0]->Children())
    shown |= child->Name() == "labPhrase" && std::string(child->Caption) == "打得真好！";
  EXPECT_TRUE(shown);
}

TEST(CannedPhrases, TheWordButtonsOpenSwitchAndCloseTheWindow) {
  PhraseTable f;
  PhraseWindow& w = f.Window();
  f.t->ui.Lbchat.events.click();  // the chat log is open
  f.t->ui.imgword1.events.click();
  // Opening the phrase window hides the chat log.
  EXPECT_FALSE(f.t->windows.chat.Talk.Visible);
  EXPECT_TRUE(w.Visible);
  EXPECT_TRUE(w.List1.Visible);
  EXPECT_FALSE(w.List2.Visible);
  // The expected top is 900 + 300 + 11520 × 0.66 = 8803.2.
  EXPECT_DOUBLE_EQ(w.Top, 900 + 300 + 11520 * 0.66);
  EXPECT_TRUE(w.topMost);

  w.Move(10, 20);
  f.t->ui.imgword2.events.click();  // switched in place
  EXPECT_TRUE(w.Visible);
  EXPECT_FALSE(w.List1.Visible);
  EXPECT_TRUE(w.List2.Visible);
  // The switch keeps the position the window was moved to.
  EXPECT_EQ(w.Left, 10);
  // A click on the button of the list already shown hides the window, and the next click shows it
  // again.
  f.t->ui.imgword2.events.click();
  EXPECT_FALSE(w.Visible);
  f.t->ui.imgword2.events.click();
  EXPECT_TRUE(w.Visible);
  // Label1 closes the window, and List2 keeps its three rows.
  w.Label1.events.click();
  EXPECT_FALSE(w.Visible);
  EXPECT_EQ(w.List2.items.size(), 3u);
}

}  // namespace
}  // namespace varlemo
