/*
 * Tests classIniFile, which reads and writes sections and keys of one INI file named by path. The
 * fixture points it at a per-test file in a temporary folder and removes the folder afterwards.
 * Missing files, sections and keys read as empty, and names match in any case. Values come back
 * trimmed and cut to 1023 file bytes, and two objects on one path see each other's writes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/ini_file.h"

namespace varlemo {
namespace {

class IniFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pid keeps concurrent runs apart, and the test name gives each test its own folder.
    dir_ = std::filesystem::temp_directory_path() /
           ("ini-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    path_ = (dir_ / "info.qz").string();
    ini_.INIFileName(path_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string FileBytes() {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void WriteFile(const std::string& bytes) { std::ofstream(path_, std::ios::binary) << bytes; }

  std::filesystem::path dir_;
  std::string path_;
  classIniFile ini_;
};

TEST_F(IniFileTest, RoundTripsIntoANewFileAndMissingThingsAreEmpty) {
  // Keys are taken literally, spaces and parentheses included.
  EXPECT_EQ(ini_.GetIniKey("juNum:1", "count( 0 )"), "");  // no file yet
  ini_.WriteIniKey("juNum:1", "count( 0 )", "3");
  ini_.WriteIniKey("juNum:1", "count( 0 )( 1 )", "东风 胡 +12");
  ini_.WriteIniKey("juNum:2", "count( 0 )", "1");
  EXPECT_EQ(ini_.GetIniKey("juNum:1", "count( 0 )"), "3");
  EXPECT_EQ(ini_.GetIniKey("juNum:1", "count( 0 )( 1 )"), "东风 胡 +12");
  EXPECT_EQ(ini_.GetIniKey("juNum:2", "count( 0 )"), "1");
  EXPECT_EQ(ini_.GetIniKey("juNum:1", "missing"), "");
  EXPECT_EQ(ini_.GetIniKey("juNum:9", "count( 0 )"), "");
  ini_.WriteIniKey("juNum:1", "count( 0 )", "4");
  EXPECT_EQ(ini_.GetIniKey("juNum:1", "count( 0 )"), "4");
  // The file on disk is GBK.
  EXPECT_NE(FileBytes().find("\xB6\xAB\xB7\xE7"), std::string::npos);
}

TEST_F(IniFileTest, NamesIgnoreCaseAndValuesComeBackTrimmed) {
  // The file has a comment line, CRLF endings, spaces around the key and value, and a quoted value
  // whose quotes are gone when it is read.
  WriteFile("; phrases\r\n[Phrase1]\r\nNUM = 2 \r\n1=  hello there  \r\n2=\"quoted\"\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  };
  for (Case c : {Case{"phrase1", "num", "2"},
                 {"PHRASE1", "1", "hello there"},
                 {"Phrase1", "2", "quoted"},
                 {"Phrase2", "num", ""}}) {
    EXPECT_EQ(ini_.GetIniKey(c.section, c.key), c.value) << c.section << "/" << c.key;
  }
}

TEST_F(IniFileTest, ReadsAreCutTo1023Bytes) {
  const std::string longValue(1500, 'x');
  ini_.WriteIniKey("s", "k", longValue);
  EXPECT_EQ(ini_.GetIniKey("s", "k"), std::string(1023, 'x'));
  std::string wide;
  for (int i = 0; i < 600; ++i) wide += "中";
  ini_.WriteIniKey("s", "w", wide);
  // The cut counts bytes in the file, not in the returned text: 1022 file bytes come back as 511
  // three-byte characters, 1533 bytes.
  EXPECT_EQ(ini_.GetIniKey("s", "w").size(), 511u * 3);  // 511 two-byte characters fit
}

TEST_F(IniFileTest, TwoHoldersOfOneFileSeeEachOthersWrites) {
  classIniFile other;
  other.INIFileName(path_);
  ini_.WriteIniKey("a", "1", "x");
  ini_.WriteIniKey("a", "2", "y");
  ini_.WriteIniKey("b", "1", "z");
  EXPECT_EQ(other.GetIniKey("A", "2"), "y");
  ini_.WriteIniKey("a", "2", "w");
  EXPECT_EQ(other.GetIniKey("a", "2"), "w");  // nothing is cached
  EXPECT_EQ(other.GetIniKey("a", "1"), "x");
  EXPECT_EQ(other.GetIniKey("b", "1"), "z");
}

TEST_F(IniFileTest, UnwritableFileIsNotReported) {
  classIniFile bad;
  // The folder does not exist, so the write fails without throwing and the read gives an empty
  // value.
  bad.INIFileName((dir_ / "no" / "such" / "dir.ini").string());
  EXPECT_NO_THROW(bad.WriteIniKey("s", "k", "v"));
  EXPECT_EQ(bad.GetIniKey("s", "k"), "");
}

}  // namespace
}  // namespace varlemo
