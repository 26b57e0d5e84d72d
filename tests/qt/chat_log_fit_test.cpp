// The chat log on the Qt backend, in the font and size the player sees: every line the
// wrapping rule gives fits beside the scroll bar, and Chinese keeps the table's font.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QGlyphRun>
#include <QListWidget>
#include <QRawFont>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <QTextLayout>

#include "dispatch/dispatcher.h"
#include "link/packet_codec.h"
#include "platform/gbk.h"
#include "platform/qt/control_mirror.h"
#include "support/frames.h"
#include "support/test_client.h"
#include "windows/chat/chat_log.h"

namespace varlemo {
namespace {

constexpr uint8_t kOwnSeat = 1, kLeftSeat = 8;

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// The families the glyphs of a line are drawn from, in the list's font.
QStringList GlyphFamilies(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QStringList families;
  for (const QGlyphRun& run : layout.glyphRuns()) families << run.rawFont().familyName();
  return families;
}

struct ChatLogOnQt : ::testing::Test {
  ChatLogOnQt() {
    TableState& s = t.state();
    s.custom[0].seat = kOwnSeat;
    s.custom[1].seat = kLeftSeat;
    s.pinfo[0].nickname = "小明";
    t->ui.MainForm.Move(1500, 900, 15600, 11940);
    t->ui.Pic1.Move(120, 300, 15360, 11520);
    mirror.onUncaughtError = [](const std::string& what) { ADD_FAILURE() << what; };
  }

  // A typed line from the left seat, read and dispatched as the main loop takes it.
  void Receive(const std::string& text) {
    const std::string gbk = Utf8ToGbk(text);
    testing::Arrive(t->link.RecvRing,
                    testing::ServerFrame(CmdChat, kLeftSeat, {0, 0, 0, 0},
                                         {{16, std::vector<uint8_t>(gbk.begin(), gbk.end())}}));
    ReadServerPacket(*t, t->link.RecvRing);
    DispatchServerCommand(*t, t->link.RawPacket.Raw());
  }

  QListWidget* ShownLog() {
    ChatWindows& chat = t->windows.chat;
    ShowChatLog(*t, chat);
    mirror.Bind(chat.Talk);
    if (!QTest::qWaitForWindowExposed(mirror.WidgetOf(chat.Talk))) return nullptr;
    return qobject_cast<QListWidget*>(mirror.WidgetOf(chat.Talk.Text1));
  }

  testing::TestClient t;
  qt::ControlMirror mirror;
};

TEST_F(ChatLogOnQt, EveryWrappedLineFitsBesideTheScrollBar) {
  const std::string wide = "你好 " + std::string(120, 'W');
  const std::string round = std::string(120, 'm');
  // A Chinese character crossing the wrapping width makes a line one unit longer, and a
  // continuation line starts with a space: the widest lines the rule gives.
  const std::string crossing = Repeat(std::string(45, 'W') + "中", 4);
  const std::string chinese = Repeat("这一手牌打得真好", 12);
  const std::string mixed = Repeat("ab中文MW,", 14);
  for (const std::string& line : {wide, round, crossing, chinese, mixed}) Receive(line);
  ASSERT_GT(t->windows.chat.Talk.Text1.items.size(), 12u);

  QListWidget* list = ShownLog();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->verticalScrollBar()->isVisible());
  const int textMargin =
      list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
  const int room = list->viewport()->width() - 2 * textMargin;
  const QFontMetrics metrics(list->font());
  int widest = 0;
  for (int row = 0; row < list->count(); ++row) {
    const QString text = list->item(row)->text();
    widest = std::max(widest, metrics.horizontalAdvance(text));
    EXPECT_LE(metrics.horizontalAdvance(text), room) << text.toStdString();
  }
  // The widest lines fill the list: the font is no smaller than it needs to be.
  EXPECT_GT(widest, room * 9 / 10);
}

TEST_F(ChatLogOnQt, ChineseKeepsTheTablesFontAndLatinIsHalfItsWidth) {
  QListWidget* list = ShownLog();
  ASSERT_NE(list, nullptr);
  const QFont font = list->font();
  const QString chinese = QString::fromUtf8("这一手牌打得真好");
  EXPECT_EQ(GlyphFamilies(chinese, font), QStringList{QString::fromStdString(Font{}.name)});
  const QFontMetrics metrics(font);
  const QFontMetrics table(QFont(QString::fromStdString(Font{}.name), 9));
  EXPECT_EQ(metrics.horizontalAdvance(chinese), table.horizontalAdvance(chinese));
  for (const char* latin : {"W", "m", "i", " "})
    EXPECT_EQ(2 * metrics.horizontalAdvance(QString::fromLatin1(latin)),
              metrics.horizontalAdvance(QString::fromUtf8("中")))
        << latin;
}

}  // namespace
}  // namespace varlemo
