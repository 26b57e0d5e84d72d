// The command bar and the windows around the table of the real program on an X server of its
// own (run under xvfb-run), driven by xdotool as a player drives them, against tools/stub-server
// and tools/stub-lobby: the start button sends one ready frame; the quit dialog while a hand is
// played sends one leave frame and brings the lobby back; a server notice shows the game-over
// box, whose OK sends nothing of its own, while its Cancel keeps the table until the start
// button leaves it; the boards, the sound settings and the player card open; the rules button
// hands the rules address to the desktop's opener. Screenshots of every window are saved.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>
#include <string>

#include "lobby_run.h"
#include "run_end.h"
#include "stub_server_process.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

// The middle of command button i: 0 left of the rows, 1..4 the upper row, 5..8 the lower.
QPoint Button(int i) {
  if (i == 0) return OnTable(573 + 25, 730 + 15);
  const int column = (i - 1) % 4;
  return OnTable(648 + 70 * column + 30, (i <= 4 ? 699 : 731) + 15);
}
const QRect kWholeWindow(0, 0, 1040, 800);

const QString& Folder() {
  static const QString folder = VARLEMO_SCREENSHOT_DIR;
  QDir().mkpath(folder);
  return folder;
}
void Save(const QString& name) {
  GrabScreen(kWholeWindow).save(Folder() + "/" + name);
}

// The share of pixels that are brown, red or gold like the dialogs' panel: red well above blue.
double BrownShare(const QImage& image) {
  int brown = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      brown += qRed(p) > qBlue(p) + 40 && qRed(p) > qGreen(p);
    }
  return image.isNull() ? 0 : static_cast<double>(brown) / (image.width() * image.height());
}

// How often the stand-in server's output says it received ("recv ") or sent ("send ") the
// frame described so.
int Counted(StubServerProcess& server, const std::string& way, const std::string& description) {
  const std::string out = server.Output();
  int n = 0;
  for (size_t at = out.find(description); at != std::string::npos;
       at = out.find(description, at + 1))
    n += at >= way.size() && out.compare(at - way.size(), way.size(), way) == 0;
  return n;
}
int Received(StubServerProcess& server, const std::string& description) {
  return Counted(server, "recv ", description);
}
const std::string kReadyFrame = "cmd=16 CmdGameStatus seat=2 aux=0 values=0,0,0,1 ";
const std::string kLeaveFrame = "cmd=16 CmdGameStatus seat=2 aux=0 values=0,0,0,0 ";

// The table program seated by the stand-in server of the scenario and shown on the screen.
struct SeatedTable {
  explicit SeatedTable(const std::string& scenario, const std::map<QString, QString>& env = {},
                       const QString& program = {})
      : server(scenario),
        lobby({"--server-port", QString::number(server.Port())}, "", LobbyRun::Display::X, env,
              program) {
    lobby.Say("wait-window 30\n");
    // The last player's profile, then the table drawn with the players on it.
    seated = server.WaitForOutput("payload=cdf5cee5", 30000) &&
             SeatedShown(GrabWhen(kTableWindowArea, SeatedShown, 30000));
    GrabSettled(kWholeWindow, 10000);
  }
  bool LobbyRestored() { return lobby.WaitFor("(restore)", 5000); }

  StubServerProcess server;
  LobbyRun lobby;
  bool seated = false;
};

// Waits for the window with the caption to show its panel; where it stands, empty when it
// did not show.
QRect PanelOnScreen(const QString& caption) {
  QRect window;
  WaitUntil(
      [&] {
        window = WindowRect(caption);
        return !window.isEmpty() && BrownShare(GrabScreen(window)) > 0.5;
      },
      10000);
  return window;
}

// Waits for the window with the caption to be gone; true when it is.
bool Gone(const QString& caption) {
  return WaitUntil([&] { return WindowRect(caption).isEmpty(); }, 10000);
}

// The scenario ran to its end, the lobby came back and the server saw one leave frame.
void ExpectBackInTheLobbyAfterOneLeaveFrame(SeatedTable& t) {
  EXPECT_TRUE(t.server.WaitForOutput("scenario held", 20000)) << t.server.Output();
  EXPECT_TRUE(t.LobbyRestored()) << t.lobby.output;
  EXPECT_EQ(Received(t.server, kLeaveFrame), 1) << t.server.Output();
}

TEST(WindowsProgram, StartSendsOneReadyFrameAndQuittingAHandSendsOneLeaveFrame) {
  SeatedTable t("windows_quit.txt");
  ASSERT_TRUE(t.seated) << t.server.Output() << t.lobby.output;

  const QRect start(Button(2) - QPoint(30, 15), QSize(60, 30));
  const QImage normal = GrabSettled(start, 10000);
  MoveTo(Button(2));
  GrabWhen(
      start, [&](const QImage& shot) { return shot != normal; }, 10000);
  Save("windows_hovered_button.png");
  EXPECT_NE(GrabScreen(start), normal) << "no hover picture; see windows_hovered_button.png";
  const QRect middle(OnTable(178, 192), QSize(600, 310));  // where the walls come
  const QImage beforeTheHand = GrabScreen(middle);
  ClickAt(Button(2));
  EXPECT_TRUE(t.server.WaitForOutput("matched line 18", 10000)) << t.server.Output();
  ClickAt(Button(2));  // again in the same hand: nothing
  // The hand starts: its walls are laid out and the start-of-hand pictures are over.
  GrabWhen(
      middle,
      [&](const QImage& shot) { return ChangedShare(beforeTheHand, shot, shot.rect()) > 0.05; },
      20000);
  GrabSettled(middle, 10000);

  ClickAt(Button(8));
  const QRect dialog = PanelOnScreen("退出");
  Save("windows_quit_dialog.png");
  EXPECT_EQ(dialog, QRect(352, 294, 320, 180)) << "see windows_quit_dialog.png";
  EXPECT_GT(BrownShare(GrabScreen(dialog)), 0.5);
  ClickAt(dialog.topLeft() + QPoint(60 + 35, 110 + 14));  // OK
  ClickAt(dialog.topLeft() + QPoint(60 + 35, 110 + 14));  // a second press finds nothing
  ExpectBackInTheLobbyAfterOneLeaveFrame(t);
  EXPECT_EQ(Received(t.server, kReadyFrame), 1) << t.server.Output();
  CloseTableAndCheck(t.lobby, t.server);
}

// The game-over box that the scenario's notice brings up, once the client has left.
QRect NoticeOnScreen(SeatedTable& t) {
  if (!t.server.WaitForOutput("matched line 18", 20000)) return {};
  const QRect notice = PanelOnScreen("退出");
  Save("windows_notice.png");
  return notice;
}

TEST(WindowsProgram, TheNoticesOkGoesBackToTheLobbyWithoutAFrameOfItsOwn) {
  SeatedTable t("windows_notice_ok.txt");
  ASSERT_TRUE(t.seated) << t.server.Output() << t.lobby.output;
  const QRect notice = NoticeOnScreen(t);
  ASSERT_FALSE(notice.isEmpty()) << "no notice; see windows_notice.png\n" << t.server.Output();
  EXPECT_GT(BrownShare(GrabScreen(notice)), 0.5);
  ClickAt(notice.topLeft() + QPoint(76 + 35, 124 + 15));  // 返回大厅
  ExpectBackInTheLobbyAfterOneLeaveFrame(t);
  CloseTableAndCheck(t.lobby, t.server);
}

TEST(WindowsProgram, AfterTheNoticesCancelTheStartButtonGoesBackToTheLobby) {
  SeatedTable t("windows_notice_cancel.txt");
  ASSERT_TRUE(t.seated) << t.server.Output() << t.lobby.output;
  const QRect notice = NoticeOnScreen(t);
  ASSERT_FALSE(notice.isEmpty()) << "no notice; see windows_notice.png\n" << t.server.Output();
  ClickAt(notice.topLeft() + QPoint(180 + 35, 124 + 15));  // 查看牌局
  EXPECT_TRUE(Gone("退出"));
  EXPECT_FALSE(t.lobby.Says("(restore)")) << t.lobby.output;
  ClickAt(Button(2));
  ExpectBackInTheLobbyAfterOneLeaveFrame(t);
  CloseTableAndCheck(t.lobby, t.server);
}

TEST(WindowsProgram, TheBoardsTheSoundSettingsAndThePlayerCardOpen) {
  SeatedTable t("windows_boards.txt");
  ASSERT_TRUE(t.seated) << t.server.Output() << t.lobby.output;
  // Three hands end; the last result row of each is the right player's.
  ASSERT_TRUE(WaitUntil(
      [&] { return Counted(t.server, "send ", "cmd=17 CmdHandResult seat=8 ") >= 3; }, 40000))
      << t.server.Output();
  // The score board of the last hand is up with its rows; the bare table hides it.
  QRect sheet;
  ASSERT_TRUE(WaitUntil([&] { return !(sheet = WindowRect("战绩板")).isEmpty(); }, 20000));
  GrabSettled(sheet, 10000);
  ClickAt(OnTable(100, 400));
  Gone("战绩板");

  ClickAt(Button(6));
  QRect hero;
  WaitUntil([&] { return !(hero = WindowRect("英雄榜")).isEmpty(); }, 10000);
  GrabSettled(hero, 10000);
  Save("windows_history_board.png");
  ASSERT_EQ(hero.size(), QSize(655, 454)) << "see windows_history_board.png";
  DoubleClickAt(hero.topLeft() + QPoint(8 + 60, 74 + 8));  // the first hand's row
  WaitUntil([&] { return !(sheet = WindowRect("战绩板")).isEmpty(); }, 10000);
  if (!sheet.isEmpty()) GrabSettled(sheet, 10000);
  Save("windows_score_board.png");
  EXPECT_EQ(WindowRect("战绩板").size(), QSize(640, 480)) << "see windows_score_board.png";
  ClickAt(Button(6));  // the history and the score board go
  EXPECT_TRUE(Gone("英雄榜"));
  EXPECT_TRUE(Gone("战绩板"));

  ClickAt(Button(3));
  const QRect settings = PanelOnScreen("音效设置");
  Save("windows_sound_settings.png");
  EXPECT_EQ(settings.size(), QSize(220, 330)) << "see windows_sound_settings.png";
  ClickAt(settings.topLeft() + QPoint(126 + 35, 264 + 14));  // Cancel
  EXPECT_TRUE(Gone("音效设置"));

  const QRect card(8 + 342, 20 + 84, 220, 330);  // beside the opposite player
  const QImage before = GrabSettled(card, 10000);
  MoveTo(OnTable(385, 46));
  GrabWhen(
      card, [&](const QImage& shot) { return shot != before; }, 10000);
  Save("windows_player_card.png");
  EXPECT_NE(GrabScreen(card), before) << "no player card; see windows_player_card.png";
  MoveTo(OnTable(100, 400));
  GrabWhen(
      card, [&](const QImage& shot) { return shot == before; }, 10000);
  EXPECT_EQ(GrabScreen(card), before) << "the card stayed over the bare table";
  CloseTableAndCheck(t.lobby, t.server);
}

// The program runs from a folder of its own, beside the build's shared files, whose settings
// name the web site's host; the desktop's opener on the PATH is a stand-in that writes down
// what it was given.
TEST(WindowsProgram, TheRulesButtonHandsTheRulesAddressToTheDesktop) {
  const QDir bin = QFileInfo(TABLE_PROGRAM_PATH).dir();
  QDir build = bin;
  build.cdUp();
  QTemporaryDir folder(build.filePath("rules-program-XXXXXX"));
  QTemporaryDir opener;
  ASSERT_TRUE(folder.isValid() && opener.isValid());
  const QString program = folder.filePath("varlemo-table");
  ASSERT_EQ(link(TABLE_PROGRAM_PATH, program.toLocal8Bit().constData()), 0);
  for (const char* shared : {"pictures", "chat.ini"})
    ASSERT_TRUE(QFile::link(bin.filePath(shared), folder.filePath(shared)));
  QFile settings(folder.filePath("varlemo.ini"));
  ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
  settings.write("[Web]\nHost=rules.example.test\n");
  settings.close();
  const QString opened = opener.filePath("opened.txt");
  QFile script(opener.filePath("xdg-open"));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(("#!/bin/sh\nprintf '%s\\n' \"$@\" >> " + opened + "\n").toUtf8());
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

  SeatedTable t("windows_rules.txt", {{"PATH", opener.path() + ":" + qEnvironmentVariable("PATH")}},
                program);
  ASSERT_TRUE(t.seated) << t.server.Output() << t.lobby.output;
  ClickAt(Button(7));
  QFile written(opened);
  WaitUntil([&] { return written.exists() && written.size() > 0; }, 10000);
  ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << t.lobby.output;
  EXPECT_EQ(written.readAll().toStdString(),
            "http://rules.example.test/gameinfo/kestoq/index.php\n");
  CloseTableAndCheck(t.lobby, t.server);
}

}  // namespace
}  // namespace varlemo::e2e
