#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "media/music_box.h"
#include "media/photos.h"
#include "media/video_toolbar.h"
#include "support/video_table.h"
#include "windows/video/video_geometry.h"
#include "windows/video/video_windows.h"

namespace varlemo {
namespace {

namespace fs = std::filesystem;
using testing::Frame;
using testing::VideoTable;

std::vector<std::string> Status(VideoTable& t) {
  std::vector<std::string> lines;
  for (long k = 0; k <= 1; ++k)
    for (const std::string& item : t->ui.Sysmsg(k).items) lines.push_back(item);
  return lines;
}

VideoFrame FileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> FilesIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

const char kSaved[] = "照相成功,照片保存在本机相册中。";
const char kFailed[] = "照相失败，照片没有保存。";

// A seat's zoom icon opens its window beside the table and starts the redraw; a second click
// unloads it.
TEST(Toolbar, AZoomIconOpensItsWindowAndASecondClickUnloadsIt) {
  const long icons[4] = {1, 5, 9, 13};
  for (long seat = 0; seat <= 3; ++seat) {
    SCOPED_TRACE(seat);
    VideoTable t;
    VideoWindow& window = t.Remote().Window(seat);
    t.Remote().LastFrame(seat) = Frame(5);
    t->ui.ImCmd(icons[seat]).events.click();
    EXPECT_TRUE(window.loaded && window.Visible && window.topMost);
    const TwipRect place =
        OpenedWindowPlace(static_cast<int16_t>(seat), TableWindowRect(*t.client), 4140, 3225);
    EXPECT_EQ(window.Left, place.left);
    EXPECT_EQ(window.Top, place.top);
    EXPECT_EQ(t.Remote().ZoomSeat, seat);
    t.Run(0.101);
    EXPECT_EQ(testing::Shown(window.vshow1), Frame(5));
    t->ui.ImCmd(icons[seat]).events.click();
    EXPECT_FALSE(window.loaded || window.Visible);
  }
}

// Blocking hides the seat's view, toolbar, frame picture and window (which stays loaded) and
// shows "打开视频"; blocking again changes nothing.
TEST(Toolbar, BlockingASeatTwiceChangesNothingMore) {
  VideoTable t;
  t.Video().SetChannel(1, 15, "carol");
  t.Video().RaiseFrameReceived(1, Frame(1));
  VideoWindow& window = t.Remote().frm_Remote2;
  window.Load();
  window.Visible = true;
  const TableControls& ui = t->ui;
  for (int click = 0; click < 2; ++click) {
    ui.ImCmd(8).events.click();
    EXPECT_FALSE(ui.vshow1(2).Visible || ui.PicLocal(2).Visible || ui.ImgKuang(2).Visible);
    EXPECT_FALSE(window.Visible);
    EXPECT_TRUE(window.loaded);
    EXPECT_TRUE(ui.ImgShow(2).Visible);
    EXPECT_EQ(t.Remote().VideoBlocked[2], -1);
  }
}

// An icon takes its hover picture under the mouse, the own icons also show the label beside
// them; the mouse on a toolbar's background puts every picture back and hides the label.
TEST(Toolbar, HoverPicturesAndTheOwnIconsLabel) {
  struct Case {
    long icon;
    int normal, hover;
    const char* label;  // nullptr: a remote icon
    double labelWidth;
  };
  const Case cases[] = {{0, 863, 864, "像册", 28},  {1, 851, 855, "放大", 28},
                        {2, 852, 856, "拍照", 28},  {3, 853, 857, "Lumabox", 54},
                        {4, 850, 854, nullptr, 0},  {9, 851, 855, nullptr, 0},
                        {14, 852, 856, nullptr, 0}, {15, 858, 859, nullptr, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    VideoTable t;
    TableControls& ui = t->ui;
    Control& icon = ui.ImCmd(c.icon);
    icon.events.mouseMove(MouseButton::None, 0, 1, 1);
    EXPECT_EQ(icon.picture.resourceId, c.hover);
    EXPECT_EQ(ui.Tiplbl.Visible, c.label != nullptr);
    if (c.label) {
      EXPECT_EQ(ui.Tiplbl.Caption, c.label);
      EXPECT_EQ(ui.Tiplbl.Width, c.labelWidth);
      EXPECT_EQ(ui.Tiplbl.Left, ui.PicLocal(0).Left + icon.Left + icon.Width);
      EXPECT_EQ(ui.Tiplbl.Top, ui.PicLocal(0).Top + 10);
    }
    ui.PicLocal(c.icon / 4).events.mouseMove(MouseButton::None, 0, 1, 1);
    EXPECT_EQ(icon.picture.resourceId, c.normal);
    EXPECT_FALSE(ui.Tiplbl.Visible);
  }
  // The add-friend icons do nothing on a click.
  VideoTable t;
  t.Forget();
  t->ui.ImCmd(7).events.click();
  EXPECT_TRUE(t.Video().calls.empty() && Status(t).empty() && t.platform.shellOpened.empty());
}

TEST(Photos, FileNames) {
  EXPECT_EQ(PhotoFileName({2008, 5, 9, 14, 3, 7}, 1), "2008591437.bmp");
  EXPECT_EQ(PhotoFileName({2008, 12, 31, 0, 0, 0}, 1), "20081231000.bmp");
  EXPECT_EQ(PhotoFileName({2008, 5, 9, 14, 3, 7}, 3), "2008591437-3.bmp");
}

// A photo holds the seat's last frame as it is; a name already taken (1 November and
// 11 January run together alike) gets "-2", and the earlier photo stays.
TEST(Photos, APhotoNeverReplacesAnEarlierOne) {
  VideoTable t;
  t.Remote().LastFrame2 = Frame(21);
  TakePhoto(*t.client, 2, {2009, 11, 1, 10, 20, 30});
  t.Remote().LastFrame0 = Frame(22);
  TakePhoto(*t.client, 0, {2009, 1, 11, 10, 20, 30});
  const fs::path album = fs::path(t.folder.path) / "photo";
  EXPECT_EQ(FilesIn(album), (std::vector<std::string>{"2009111102030-2.bmp", "2009111102030.bmp"}));
  EXPECT_EQ(FileBytes(album / "2009111102030.bmp"), Frame(21));
  EXPECT_EQ(FileBytes(album / "2009111102030-2.bmp"), Frame(22));
  EXPECT_EQ(Status(t), (std::vector<std::string>{kSaved, kSaved}));
}

// Without a frame, or when the album cannot be made, the status lines say the photo failed,
// a log line says why and no file is left.
TEST(Photos, AFailedPhotoSaysSo) {
  struct Case {
    const char* name;
    bool frame;
    bool albumIsAFile;
  };
  for (const Case& c : {Case{"no frame yet", false, false}, Case{"album is a file", true, true}}) {
    SCOPED_TRACE(c.name);
    VideoTable t;
    const fs::path album = fs::path(t.folder.path) / "photo";
    if (c.albumIsAFile) std::ofstream(album) << "x";
    if (c.frame) t.Remote().LastFrame1 = Frame(1);
    t.platform.logLines.clear();
    t->ui.ImCmd(6).events.click();
    EXPECT_EQ(Status(t), std::vector<std::string>{kFailed});
    EXPECT_EQ(t.platform.logLines.size(), 1u);
    EXPECT_EQ(fs::is_directory(album) ? FilesIn(album).size() : 0u, 0u);
  }
}

// The album icon makes the album when it is missing and hands it to the desktop.
TEST(Photos, TheAlbumIsMadeAndOpened) {
  VideoTable t;
  t->ui.ImCmd(0).events.click();
  const std::string album = t.folder.path + "/photo";
  EXPECT_TRUE(fs::is_directory(album));
  EXPECT_EQ(t.platform.shellOpened, std::vector<std::string>{album});
}

// The music box: a window under the tool's caption is asked to show itself; otherwise the
// sound stops and the tool starts with the account and the web host in its argument and the
// credential on its standard input; without the tool (its exact name) the download page is
// offered.
TEST(MusicBox, ShowsStartsOrOffersTheTool) {
  struct Case {
    const char* name;
    bool window;
    const char* toolFile;  // nullptr: none
    int answer;
  };
  const Case cases[] = {{"window up", true, "tunes.exe", kIdOk},
                        {"tool there", false, "tunes.exe", kIdOk},
                        {"no tool, OK", false, nullptr, kIdOk},
                        {"name in other letters, Cancel", false, "Tunes.exe", kIdCancel}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VideoTable t;
    const fs::path root = t.folder.path;
    fs::create_directories(root / "hall/bin");
    fs::create_directories(root / "plugin");
    t.platform.programFolder = (root / "hall/bin").string();
    std::ofstream(root / "hall/bin/varlemo.ini") << "[Web]\nHost=web.example\n";
    if (c.toolFile) std::ofstream(root / "plugin" / c.toolFile) << "#!/bin/sh\n";
    t.state().pinfo[0].userName = "alice";
    t->config.Password = SecretText("s3cret");
    if (c.window) t.platform.Lobby().AddWindow("tunecase");
    t.platform.messageBoxAnswers = {c.answer};
    testing::SoundOnWithoutMusic(t);
    PlayWave(*t.client, "effect.wav", 0);
    t.platform.sound.events.clear();

    t->ui.ImCmd(3).events.click();
    t.Run(0.01);
    const bool stopped = !t.platform.sound.events.empty();
    if (c.window) {
      const headless::ForeignWindow* tool = t.platform.Lobby().Window("tunecase");
      ASSERT_EQ(tool->received.size(), 1u);
      EXPECT_EQ(tool->received[0].message, (WindowMessage{0x46F, 0, 0}));
      EXPECT_FALSE(stopped);
      EXPECT_TRUE(t.platform.startedPrograms.empty() && t.platform.messageBoxes.empty());
    } else if (std::string(c.toolFile ? c.toolFile : "") == "tunes.exe") {
      EXPECT_TRUE(stopped);
      ASSERT_EQ(t.platform.startedPrograms.size(), 1u);
      const headless::StartedProgram& started = t.platform.startedPrograms[0];
      EXPECT_EQ(started.path, t.platform.programFolder + "/../../plugin/tunes.exe");
      EXPECT_EQ(started.args, std::vector<std::string>{"alice$$web.example$"});
      EXPECT_EQ(started.input, "s3cret\n");
    } else {
      EXPECT_TRUE(stopped);
      EXPECT_TRUE(t.platform.startedPrograms.empty());
      ASSERT_EQ(t.platform.messageBoxes.size(), 1u);
      EXPECT_EQ(t.platform.messageBoxes[0].text,
                "您的大厅安装不完整，请重新安装或到网站上下载独立的安装程序！");
      EXPECT_EQ(t.platform.messageBoxes[0].title, "Quenzhall提示");
      EXPECT_EQ(t.platform.messageBoxes[0].style, kMbOkCancel);
      EXPECT_EQ(t.platform.shellOpened,
                c.answer == kIdOk ? std::vector<std::string>{"http://web.example/magic.php"}
                                  : std::vector<std::string>{});
    }
  }
}

TEST(MusicBox, IsFileExistWantsTheExactName) {
  posix::TempFolder folder;
  std::ofstream(folder.path + "/tunes.exe") << "x";
  fs::create_directory(folder.path + "/tools.exe");
  EXPECT_TRUE(Is_File_Exist(folder.path + "/tunes.exe", "tunes.exe"));
  EXPECT_FALSE(Is_File_Exist(folder.path + "/TUNES.EXE", "TUNES.EXE"));
  EXPECT_FALSE(Is_File_Exist(folder.path + "/tools.exe", "tools.exe"));
  EXPECT_FALSE(Is_File_Exist(folder.path + "/none/tunes.exe", "tunes.exe"));
}

}  // namespace
}  // namespace varlemo
