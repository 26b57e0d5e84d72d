// Runs the soundgen program itself, with the real espeak-ng.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "process_pool.h"

namespace soundgen {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kVoiceSets = 12;
constexpr std::size_t kCallsPerSet = 40;

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path == nullptr ? "" : path;
  while (!folders.empty()) {
    const std::size_t end = folders.find(':');
    if (fs::exists(fs::path(folders.substr(0, end)) / program)) return true;
    folders.remove_prefix(end == std::string_view::npos ? folders.size() : end + 1);
  }
  return false;
}

class SoundgenRun : public testing::Test {
 protected:
  void SetUp() override {
    if (!OnPath("espeak-ng")) {
      GTEST_SKIP() << "espeak-ng is not installed";
    }
    // Each test run has its own folder: ctest, and other builds on the machine, may run them
    // side by side.
    root_ = fs::path(testing::TempDir()) /
            (std::string("soundgen-") + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
    // Two voice phrases in GBK, the second row left empty: 你好 and nothing.
    std::ofstream(root_ / "chat.ini", std::ios::binary)
        << "[Phrase1]\r\nnum=1\r\n1=x\r\n[Phrase2]\r\nnum=2\r\n1=\xC4\xE3\xBA\xC3\r\n";
  }
  void TearDown() override {
    if (!root_.empty()) fs::remove_all(root_);
  }

  int Run(std::vector<std::string> extra) {
    std::vector<std::string> command = {SOUNDGEN_BINARY};
    command.insert(command.end(), extra.begin(), extra.end());
    command.push_back((root_ / "common").string());
    command.push_back((root_ / "chat.ini").string());
    return RunProcesses({command}, 1).at(0).exit_code;
  }

  fs::path root_;
};

bool IsWav(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  char head[12] = {};
  in.read(head, sizeof head);
  return std::string(head, 4) == "RIFF" && std::string(head + 8, 4) == "WAVE" &&
         fs::file_size(path) > 44;
}

TEST_F(SoundgenRun, WritesEveryEffectAndEveryVoiceFile) {
  ASSERT_EQ(Run({}), 0);
  for (const char* name :
       {"majiang.wav", "dapai.wav", "qupai.wav", "xipai.wav", "zhise.wav", "tishi.wav"}) {
    EXPECT_TRUE(IsWav(root_ / "common" / "music" / name)) << name;
  }
  std::size_t voices = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(root_ / "common" / "mj")) {
    EXPECT_TRUE(IsWav(entry.path())) << entry.path();
    ++voices;
  }
  EXPECT_EQ(voices, kVoiceSets * (kCallsPerSet + 2));
  // The spoken phrase has real speech in it; the empty row is only a short silence.
  EXPECT_GT(fs::file_size(root_ / "common" / "mj" / "v27300281.wav"), 10000u);
  EXPECT_GT(fs::file_size(root_ / "common" / "mj" / "v001013a1.wav"), 10000u);
  EXPECT_TRUE(fs::exists(root_ / "common" / "mj" / "v271002a2.wav"));
}

TEST_F(SoundgenRun, FailsWithoutLeavingHalfWrittenVoices) {
  EXPECT_EQ(Run({"--espeak", "/nonexistent/espeak-ng"}), 1);
  for (const fs::directory_entry& entry : fs::directory_iterator(root_ / "common" / "mj")) {
    EXPECT_NE(entry.path().extension(), ".part") << entry.path();
  }
  EXPECT_FALSE(fs::exists(root_ / "common" / "mj" / "v00101345.wav"));
}

}  // namespace
}  // namespace soundgen
