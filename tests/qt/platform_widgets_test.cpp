/*
 * Checks the desktop services of QtPlatformWidgets: reading the screen-size variable, letting a
 * pretended screen override the real one, finding the program folder, ending the process with a
 * status, and running modal message boxes. TestPlatform derives from QtPlatformWidgets and fills
 * in the remaining services: asking for sound or the lobby link throws ClientError, while video
 * and banner come from members it owns. Each test builds its own headless::VirtualLoop and gets a
 * platform from MakePlatform.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "platform/client_error.h"
#include "platform/headless/virtual_loop.h"
#include "platform/qt/qt_platform_widgets.h"
#include "platform/video_component.h"
#include "platform/web_banner.h"

namespace varlemo::qt {
namespace {

// The desktop services under test, with the other services of a platform left out.
class TestPlatform : public QtPlatformWidgets {
 public:
  using QtPlatformWidgets::QtPlatformWidgets;
  // Asking for a sound device or the lobby link throws ClientError, so these tests can reach only
  // the widget services.
  std::unique_ptr<SoundDevice> CreateSoundDevice() override { throw ClientError("no sound"); }
  LobbyLink& Lobby() override { throw ClientError("no lobby link"); }
  // Video and Banner hand out references to members, so those objects live exactly as long as the
  // platform.
  VideoComponent& Video() override { return video_; }
  WebBanner& Banner() override { return banner_; }

 private:
  NoVideoComponent video_;
  NeverLoadingBanner banner_;
};

// The TCP factory returns an empty pointer, and none of these tests opens a connection.
TestPlatform MakePlatform(headless::VirtualLoop& loop) {
  return TestPlatform(loop, [] { return std::unique_ptr<TcpClient>(); });
}

TEST(ScreenVariable, ReadsWidthByHeight) {
  struct Case {
    const char* text;
    std::optional<std::pair<int, int>> size;
  };
  // Only a lowercase x between two positive decimal numbers is accepted. An uppercase X, a missing
  // side, a zero side, a third field, a leading space, a sign, or a width too large for an int
  // (99999999999) must each give nullopt rather than a truncated or wrapped size.
  const Case cases[] = {{"800x600", std::pair{800, 600}}, {"1280x1024", std::pair{1280, 1024}},
                        {"800X600", std::nullopt},        {"800x", std::nullopt},
                        {"x600", std::nullopt},           {"0x600", std::nullopt},
                        {"800x600x2", std::nullopt},      {" 800x600", std::nullopt},
                        {"-800x600", std::nullopt},       {"99999999999x600", std::nullopt}};
  for (const Case& c : cases) {
    const auto size = ParseScreenSize(c.text);
    // ASSERT ends the loop at the first case whose presence disagrees, so size is dereferenced
    // below only when both sides agree that a value exists.
    ASSERT_EQ(size.has_value(), c.size.has_value()) << c.text;
    if (size) {
      EXPECT_EQ(std::pair(size->width, size->height), *c.size) << c.text;
    }
  }
}

TEST(QtPlatformWidgets, ThePretendedScreenWinsOverTheRealOneUnlessMalformed) {
  headless::VirtualLoop loop;
  // The real size is read first, so the fallback after a malformed value can be compared with it.
  const QSize real = QGuiApplication::primaryScreen()->size();
  setenv(kScreenVariable, "1280x720", 1);
  ScreenSize pretended = MakePlatform(loop).Screen();
  EXPECT_EQ(pretended.width, 1280);
  EXPECT_EQ(pretended.height, 720);
  setenv(kScreenVariable, "large", 1);
  ::testing::internal::CaptureStderr();
  // Stderr is captured before the malformed value is read: the platform must print a warning that
  // names the variable and then report the real screen size.
  ScreenSize fallback = MakePlatform(loop).Screen();
  EXPECT_NE(::testing::internal::GetCapturedStderr().find(kScreenVariable), std::string::npos);
  EXPECT_EQ(fallback.width, real.width());
  EXPECT_EQ(fallback.height, real.height());
  // Clearing the variable keeps later tests in this process on the real screen.
  unsetenv(kScreenVariable);
}

TEST(QtPlatformWidgets, ProgramFolderIsTheExecutablesFolder) {
  headless::VirtualLoop loop;
  const std::string folder = MakePlatform(loop).ProgramFolder();
  EXPECT_EQ(folder, QCoreApplication::applicationDirPath().toStdString());
  // The test binary qt_widgets_tests must sit in that folder, which ties the answer to the
  // executable rather than to the working directory.
  EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(folder) / "qt_widgets_tests"));
}

TEST(QtPlatformWidgetsDeathTest, EndProgramQuitsWithTheStatus) {
  // The threadsafe style runs each death statement in a freshly re-executed copy of the test
  // binary instead of in a plain fork of this process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  headless::VirtualLoop loop;
  TestPlatform platform = MakePlatform(loop);
  // EndProgram must really end the process with the given status; a nonzero status and zero are
  // both checked.
  EXPECT_EXIT(platform.EndProgram(3), ::testing::ExitedWithCode(3), "");
  EXPECT_EXIT(platform.EndProgram(0), ::testing::ExitedWithCode(0), "");
}

TEST(QtPlatformWidgets, MessageBoxesAreModalWhileTimersRunAndAnswerOkOrCancel) {
  struct Case {
    int style;
    QMessageBox::Icon icon;
    int key;                              // a key pressed in the box, or 0
    QMessageBox::StandardButton clicked;  // otherwise the button clicked
    int answer;
    const char* buttons;  // the buttons' words, sorted, whatever the locale
  };
  // An OK-only box answers kIdOk even to Escape. On an OK/Cancel box, Escape gives kIdCancel and
  // Return gives kIdOk. In the key cases the clicked field is left empty and unused.
  const Case cases[] = {
      {kMbOk | kMbExclamation, QMessageBox::Warning, 0, QMessageBox::Ok, kIdOk, "确定"},
      {kMbOk | kMbCritical, QMessageBox::Critical, Qt::Key_Escape, {}, kIdOk, "确定"},
      {kMbOkCancel, QMessageBox::NoIcon, 0, QMessageBox::Cancel, kIdCancel, "取消 确定"},
      {kMbOkCancel, QMessageBox::NoIcon, Qt::Key_Escape, {}, kIdCancel, "取消 确定"},
      {kMbOkCancel, QMessageBox::NoIcon, Qt::Key_Return, {}, kIdOk, "取消 确定"},
  };
  headless::VirtualLoop loop;
  TestPlatform platform = MakePlatform(loop);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    // A timer of the program keeps ticking under the box; its third tick answers it.
    int ticksUnderBox = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      // Until the box is the active modal widget, ticks return early and are not counted.
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // Waiting for the third tick proves the program's timer keeps firing while ShowMessageBox is
      // still blocked.
      if (!box || ++ticksUnderBox < 3) return;
      // Stopping before answering means no tick is counted after the box closes, which is why
      // exactly 3 is expected below.
      ticker.stop();
      EXPECT_EQ(box->text(), QString::fromUtf8("本游戏需从游戏大厅中启动！"));
      EXPECT_EQ(box->windowTitle(), QString::fromUtf8("警告"));
      EXPECT_EQ(box->icon(), c.icon);
      QStringList words;
      for (const QAbstractButton* button : box->buttons()) words << button->text();
      // Sorting removes any dependence on the order in which the style lays out the buttons.
      words.sort();
      EXPECT_EQ(words.join(' '), QString::fromUtf8(c.buttons));
      // A nonzero key is pressed on the box; otherwise the expected standard button is clicked.
      if (c.key)
        QTest::keyClick(box, static_cast<Qt::Key>(c.key));
      else
        box->button(c.clicked)->click();
    });
    ticker.start(5);
    // The call returns only after the timer lambda has answered the box, so the checks below see
    // the final tick count and the answer.
    const int answer = platform.ShowMessageBox("本游戏需从游戏大厅中启动！", "警告", c.style);
    EXPECT_EQ(ticksUnderBox, 3);
    EXPECT_EQ(answer, c.answer);
  }
}

}  // namespace
}  // namespace varlemo::qt
