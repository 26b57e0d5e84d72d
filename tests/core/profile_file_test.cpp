#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/beside_write.h"
#include "core/private_profile.h"
#include "core/profile_file.h"
#include "platform/gbk.h"

namespace varlemo {
namespace {

namespace fs = std::filesystem;

using Keys = std::vector<std::pair<std::string, std::string>>;

class ProfileFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("profile-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  static std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

// Files that hold what a hand-edited or foreign file may hold, in GBK: line breaks without
// "\r", no last line break, comments, blank lines, a name in other cases, spaces around
// headers, keys and values, quotes, sections and keys twice, bytes that are no GBK, a GBK
// character whose second byte is "[", and a header-like text inside a value.
const std::vector<std::string>& Files() {
  static const std::vector<std::string> files = {
      "",
      "\n",
      "[s]",
      "[s]\r\nk=v",
      "; top\n[Other]\r\nk=v\n\n[S]\r\nK = 1 \r\n  x = y \r\n\r\n\r\n[t]\r\nk=2\r\n",
      "[s]\r\nk=first\r\nK=second\r\n[s]\r\nk=third\r\nq='quoted'\r\nw=\"x\r\n",
      "  [ s ]  \r\nk=\x81\x30\xff \x81\r\n\xA1\xA4 stray\rcr\r\n[ ]\r\n=empty key\r\n",
      "[a]\r\nv=" + Utf8ToGbk("庄家    1个") + "\r\n\x81[s]\r\nk=not a section\r\n[s]\r\nk=v\r\n",
      "[s]\r\nk=[t]\r\n[t\r\nk2=still s\r\n\t[t]\r\nk=" + std::string(1500, 'x') + "\r\n",
  };
  return files;
}

// A section read once answers every key as the private-profile function does, with buffers
// long and short.
TEST_F(ProfileFileTest, ASectionReadOnceAnswersAsEachRead) {
  const std::string path = Path("p.ini");
  for (const std::string& file : Files()) {
    Put(path, file);
    for (const char* section : {"s", "S", "t", "a", "other", "", "missing"}) {
      const ProfileSection read = ProfileSection::Read(path, section);
      for (const char* key : {"k", "K", "x", "q", "w", "v", "k2", "", "missing"}) {
        for (size_t buffer : {size_t{1024}, size_t{3}}) {
          EXPECT_EQ(read.Get(key, "default", buffer),
                    GetPrivateProfileString(section, key, "default", buffer, path))
              << "file " << &file - Files().data() << " [" << section << "] " << key;
        }
      }
    }
  }
  EXPECT_EQ(ProfileSection::Read(Path("none.ini"), "s").Get("k", "d", 1024), "d");
}

// Writing keys in one go leaves the bytes that one write per key leaves: into an existing
// section, a section in another case, a new one, with values that hold line breaks, a
// header, spaces or characters GBK lacks.
TEST_F(ProfileFileTest, KeysWrittenInOneGoLeaveTheBytesOfOneWriteAKey) {
  const std::vector<std::pair<std::string, Keys>> writes = {
      {"s", {{"k", "new"}, {"n", "1"}, {"n", "2"}}},
      {"S", {{"K", " spaced "}, {"z", ""}}},
      {"t", {{"k", "a\nb"}, {"m", "c\r\nd=e"}, {"k", "again"}}},
      {"new", {{"k", "[s]"}, {"j", "\n[new]\nk=inside"}, {"k", "café ♠ 庄家"}}},
  };
  for (const std::string& file : Files()) {
    for (const auto& [section, keys] : writes) {
      const std::string oneGo = Path("one-go.ini");
      const std::string keyByKey = Path("key-by-key.ini");
      Put(oneGo, file);
      Put(keyByKey, file);
      EXPECT_FALSE(WritePrivateProfileKeys(section, keys, oneGo));
      for (const auto& [key, value] : keys)
        WritePrivateProfileString(section, key, value, keyByKey);
      EXPECT_EQ(Bytes(oneGo), Bytes(keyByKey))
          << "file " << &file - Files().data() << " [" << section << "]";
    }
  }
  // No file yet.
  EXPECT_FALSE(WritePrivateProfileKeys("s", {{"k", "v"}}, Path("fresh.ini")));
  EXPECT_EQ(Bytes(Path("fresh.ini")), "[s]\r\nk=v\r\n");
}

// What a writer killed between its write and its rename left beside the file is removed at
// the next write: this process's files (its number belonged to the killed one) and ended
// processes' files. A running process's file, other files' and other names stay.
TEST_F(ProfileFileTest, AWriteRemovesWhatKilledWritersLeftBeside) {
  const std::string path = Path("info.qz");
  const std::string own = std::to_string(::getpid());
  const std::string ended = "4194305";  // above the highest process number Linux gives
  std::vector<std::string> leftovers;
  // Every number this process may use next: a name that is taken never fails a write.
  for (int n = 1; n <= 64; ++n) leftovers.push_back("info.qz.new-" + own + "-" + std::to_string(n));
  leftovers.push_back("info.qz.new-" + ended + "-7");
  const std::vector<std::string> kept = {"chat.ini.new-" + ended + "-1", "info.qz.new-1-3",
                                         "info.qz.new-x", "info.qz.new-" + ended + "-"};
  for (const std::string& name : leftovers) Put(Path(name), "old");
  for (const std::string& name : kept) Put(Path(name), "kept");
  Put(path, "[s]\r\nk=v\r\n");

  EXPECT_FALSE(WriteFileBeside(path, {"[s]\r\n", "k=w\r\n"}));
  EXPECT_EQ(Bytes(path), "[s]\r\nk=w\r\n");
  std::vector<std::string> expected = kept;
  expected.push_back("info.qz");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names(), expected);
}

// A write that fails (a folder that is not there; a disk that fills, here a file size limit)
// says why, leaves the file as it was and nothing beside it.
TEST_F(ProfileFileTest, AFailedWriteSaysWhyAndLeavesNothing) {
  EXPECT_EQ(WriteFileBeside(Path("no/such/info.qz"), {"x"}),
            std::make_error_code(std::errc::no_such_file_or_directory));

  const std::string path = Path("info.qz");
  Put(path, "before\r\n");
  rlimit limit{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
  const rlimit small{4096, limit.rlim_max};
  auto* const previous = ::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::error_code error = WriteFileBeside(path, {std::string(8192, 'x')});
  ::setrlimit(RLIMIT_FSIZE, &limit);
  ::signal(SIGXFSZ, previous);
  EXPECT_EQ(error, std::make_error_code(std::errc::file_too_large));
  EXPECT_EQ(Bytes(path), "before\r\n");
  EXPECT_EQ(Names(), std::vector<std::string>{"info.qz"});
}

}  // namespace
}  // namespace varlemo
