#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "core/ini_file.h"
#include "play/end_of_hand_fixture.h"
#include "play/hand_history.h"

namespace varlemo {
namespace {

using testing::EndOfHandFixture;
using testing::Lines;

struct HistoryFixture : EndOfHandFixture {
  void Write(const std::string& text) { std::ofstream(scratch.path + "/info.qz") << text; }
  void SetList(long k, Lines lines) { t->windows.boards.Score.State(k).items = std::move(lines); }
  // Every list holds a line naming it, in the colours a board shows before a load.
  void FillLists() {
    for (long k = 0; k <= 7; ++k) SetList(k, {"list " + std::to_string(k)});
    for (long i = 0; i <= 3; ++i) {
      t->windows.boards.Score.State(i).ForeColor = kColorGreen;
      t->windows.boards.Score.ID(i).ForeColor = kColorGreen;
    }
  }
};

TEST(LoadHandRecord, HandZeroChangesNothing) {
  HistoryFixture f;
  f.Write("[juNum:0]\ncount( 0 )=1\ncount( 0 )( 0 )=x\n");
  f.FillLists();
  LoadHandRecord(f.client(), 0);
  EXPECT_EQ(f.List(0), Lines{"list 0"});
  EXPECT_EQ(f.client().windows.boards.Score.State(0).ForeColor, kColorGreen);
  EXPECT_EQ(f.client().windows.boards.Score.ID(0).ForeColor, kColorGreen);
}

// A hand that is not in the file, or no file at all: the colours change, the lists do not.
TEST(LoadHandRecord, AMissingHandOnlySetsTheColours) {
  for (bool file : {true, false}) {
    HistoryFixture f;
    if (file) f.Write("[juNum:1]\ncount( 0 )=1\ncount( 0 )( 0 )=x\n");
    f.FillLists();
    LoadHandRecord(f.client(), 2);
    for (long k = 0; k <= 7; ++k) EXPECT_EQ(f.List(k), Lines{"list " + std::to_string(k)});
    for (long i = 0; i <= 3; ++i) {
      EXPECT_EQ(f.client().windows.boards.Score.State(i).ForeColor, kColorBlack);
      EXPECT_EQ(f.client().windows.boards.Score.ID(i).ForeColor, kColorRed);
    }
  }
}

// The stored count decides the list's length: lines are removed from the end or " " lines
// added before the texts are set; a count of 0 empties the list; the first list without a
// count ends the load.
TEST(LoadHandRecord, ListsTakeTheStoredCounts) {
  HistoryFixture f;
  f.Write(
      "[juNum:3]\n"
      "count( 0 )=3\ncount( 0 )( 0 )=a\ncount( 0 )( 1 )=\ncount( 0 )( 2 )=c\n"
      "count( 1 )=3\ncount( 1 )( 0 )=d\ncount( 1 )( 1 )=e\ncount( 1 )( 2 )=f\n"
      "count( 2 )=0\n"
      "count( 3 )=2\ncount( 3 )( 0 )=g\n"
      "count( 5 )=1\ncount( 5 )( 0 )=h\n");
  f.SetList(0, {"0", "1", "2", "3", "4"});
  f.SetList(1, {"0"});
  f.SetList(2, {"0", "1"});
  f.SetList(3, {"0"});
  f.SetList(4, {"kept"});
  f.SetList(5, {"kept"});
  LoadHandRecord(f.client(), 3);
  EXPECT_EQ(f.List(0), (Lines{"a", " ", "c"}));
  EXPECT_EQ(f.List(1), (Lines{"d", "e", "f"}));
  EXPECT_TRUE(f.List(2).empty());
  EXPECT_EQ(f.List(3), (Lines{"g", " "}));  // a missing line reads as " "
  EXPECT_EQ(f.List(4), Lines{"kept"});
  EXPECT_EQ(f.List(5), Lines{"kept"});
}

// A count that is no number keeps the count of the list before; a negative one empties the
// list.
TEST(LoadHandRecord, BadCounts) {
  HistoryFixture f;
  f.Write(
      "[juNum:4]\n"
      "count( 0 )=2.7\ncount( 0 )( 0 )=a\ncount( 0 )( 1 )=b\n"
      "count( 1 )=many\ncount( 1 )( 0 )=c\n"
      "count( 2 )=-1\n"
      "count( 3 )=99999\n");
  f.FillLists();
  LoadHandRecord(f.client(), 4);
  EXPECT_EQ(f.List(0), (Lines{"a", "b"}));
  EXPECT_EQ(f.List(1), (Lines{"c", " "}));
  EXPECT_TRUE(f.List(2).empty());
  EXPECT_TRUE(f.List(3).empty());  // out of range: the count before, -1
  EXPECT_EQ(StoredCount(" 12 "), 12);
  EXPECT_EQ(StoredCount("32768"), std::nullopt);
  EXPECT_EQ(StoredCount("-0.5"), -1);
  EXPECT_EQ(StoredCount(""), std::nullopt);
}

TEST(SaveHandRecord, KeysAndCountsAsStored) {
  HistoryFixture f;
  Lines eleven(11, "x");
  eleven[10] = "最终分：194金币";
  f.SetList(0, eleven);
  f.SetList(6, {});
  SaveHandRecord(f.client(), 12);
  classIniFile ini;
  ini.INIFileName(f.scratch.path + "/info.qz");
  EXPECT_EQ(ini.GetIniKey("juNum:12", "count( 0 )"), "11");
  EXPECT_EQ(ini.GetIniKey("juNum:12", "count( 0 )( 10 )"), "最终分：194金币");
  EXPECT_EQ(ini.GetIniKey("juNum:12", "count( 6 )"), "0");
  EXPECT_EQ(ini.GetIniKey("juNum:12", "count( 7 )"), "0");
  EXPECT_NE(f.History().find("count( 0 )( 10 )=最终分：194金币"), std::string::npos);
}

// A sheet saved and loaded back: lines of spaces come back as " ", leading spaces are lost,
// everything else is unchanged.
TEST(SaveHandRecord, ASheetComesBackFromTheFile) {
  HistoryFixture f;
  const std::string dash24(24, '-');
  f.SetList(0, {"      顶  庄    10个", "", dash24, "    ", "最终分：194金币"});
  f.SetList(1, {"   房间条数:  10", "      "});
  f.SetList(4, {"最终分：194金币"});
  SaveHandRecord(f.client(), 1);
  for (long k = 0; k <= 7; ++k) f.SetList(k, {"other"});
  LoadHandRecord(f.client(), 1);
  EXPECT_EQ(f.List(0), (Lines{"顶  庄    10个", " ", dash24, " ", "最终分：194金币"}));
  EXPECT_EQ(f.List(1), (Lines{"房间条数:  10", " "}));
  EXPECT_EQ(f.List(4), Lines{"最终分：194金币"});
  EXPECT_TRUE(f.List(2).empty());
  EXPECT_TRUE(f.List(7).empty());
}

// Saving a hand again replaces its counts; the earlier save's extra line keys stay in the
// file but do not come back.
TEST(SaveHandRecord, ASecondSaveOfAHandReplacesTheFirst) {
  HistoryFixture f;
  f.SetList(0, {"a", "b", "c"});
  SaveHandRecord(f.client(), 1);
  f.SetList(0, {"short"});
  SaveHandRecord(f.client(), 1);
  f.SetList(0, {});
  LoadHandRecord(f.client(), 1);
  EXPECT_EQ(f.List(0), Lines{"short"});
  EXPECT_NE(f.History().find("count( 0 )( 2 )=c"), std::string::npos);
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The hand is written in one go, with exactly the bytes that writing its keys one by one
// produces, over a history of many hands: new hands, hands saved again with fewer lines, a
// file that holds other sections, comments and blank lines, and lines that are empty, hold
// spaces, characters GBK lacks or a line break.
TEST(SaveHandRecord, WritesTheBytesOfKeyByKeyWrites) {
  HistoryFixture f;
  const std::string start =
      "; kept\r\n[Other]\r\nk=v\r\n\r\n[JUNUM:2]\r\nCOUNT( 0 )=9\r\nx=y\r\n\r\n\r\n[tail]";
  f.Write(start);
  const std::string reference = f.scratch.path + "/key-by-key.qz";
  std::ofstream(reference, std::ios::binary) << start;
  classIniFile keyByKey;
  keyByKey.INIFileName(reference);
  const std::vector<Lines> sheets = {
      {"   房间条数:  10", "", "      ", "最终分：194金币"},
      {"a\nb", "[juNum:1]", "c\r\nd=e", "café ♠", " x "},
      {},
      {"one"},
  };
  for (int hand = 0; hand < 24; ++hand) {
    // Every fourth save is of an earlier hand again.
    const auto n = static_cast<int16_t>(hand % 4 == 3 ? hand / 2 : hand + 1);
    for (long k = 0; k <= 7; ++k)
      f.SetList(k, sheets[static_cast<size_t>(hand + k) % sheets.size()]);
    SaveHandRecord(f.client(), n);
    const std::string section = "juNum:" + std::to_string(n);
    for (long k = 0; k <= 7; ++k) {
      const Lines& lines = f.client().windows.boards.Score.State(k).items;
      const std::string count = "count( " + std::to_string(k) + " )";
      keyByKey.WriteIniKey(section, count, std::to_string(lines.size()));
      for (size_t j = 0; j < lines.size(); ++j)
        keyByKey.WriteIniKey(section, count + "( " + std::to_string(j) + " )", lines[j]);
    }
    ASSERT_EQ(Bytes(f.scratch.path + "/info.qz"), Bytes(reference)) << "hand " << hand;
  }
  EXPECT_EQ(std::filesystem::directory_entry(f.scratch.path + "/info.qz").status().permissions(),
            std::filesystem::directory_entry(reference).status().permissions());
  // Nothing is left beside the file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.scratch.path), {}), 2);
}

// A known history: a file written by hand and by other programs (line breaks without "\r",
// no last line break, bytes that are no GBK, names in other cases, spaces around a header),
// then hands saved over it, new ones and earlier ones again, with lines that are empty, hold
// spaces, line breaks, headers or characters GBK lacks.
void SaveKnownHistory(HistoryFixture& f) {
  f.Write(
      "; kept\n[Other]\r\nk=v\n\n[JUNUM:2]\r\nCOUNT( 0 )=9\r\n  x = y \r\n\r\n\r\n[tail]\r\n"
      "bad=\x81\x30\xff \x81\r\n\xA1\xA4 stray\rcr\r\n[ juNum:5 ]\r\ncount( 0 )=1\r\n[ ]\r\n"
      "last line, no line break");
  const std::vector<Lines> sheets = {
      {"   房间条数:  10", "", "      ", "最终分：194金币"},
      {"a\nb", "[juNum:1]", "c\r\nd=e", "café ♠", " x ", "y\n[juNum:9]\ncount( 0 )=7"},
      {},
      {"one"},
  };
  for (int hand = 0; hand < 24; ++hand) {
    // Every fourth save is of an earlier hand again.
    const auto n = static_cast<int16_t>(hand % 4 == 3 ? hand / 2 : hand + 1);
    for (long k = 0; k <= 7; ++k)
      f.SetList(k, sheets[static_cast<size_t>(hand + k) % sheets.size()]);
    SaveHandRecord(f.client(), n);
  }
}

// The known history is stored with the bytes that the key-by-key saving of earlier versions
// stored (the fixture), and every key of it reads back from one reading of its section as it
// reads from the file on its own.
TEST(SaveHandRecord, AKnownHistoryKeepsItsBytes) {
  HistoryFixture f;
  SaveKnownHistory(f);
  const std::string path = f.scratch.path + "/info.qz";
  const std::string bytes = Bytes(path);
  ASSERT_EQ(bytes, Bytes(HAND_HISTORY_DATA "/hand_history_known.qz"));

  classIniFile ini;
  ini.INIFileName(path);
  int keys = 0;
  for (int n = 0; n <= 25; ++n) {
    const std::string section = "juNum:" + std::to_string(n);
    const IniSection read = ini.ReadIniSection(section);
    for (long k = 0; k <= 7; ++k) {
      const std::string count = "count( " + std::to_string(k) + " )";
      EXPECT_EQ(read.GetIniKey(count), ini.GetIniKey(section, count)) << section << count;
      for (long j = 0; j <= 6; ++j, ++keys) {
        const std::string line = count + "( " + std::to_string(j) + " )";
        EXPECT_EQ(read.GetIniKey(line), ini.GetIniKey(section, line)) << section << line;
      }
    }
  }
  EXPECT_EQ(keys, 26 * 8 * 7);
}

// What a save killed between its write and its rename left beside the file is removed by the
// next save, and one that has the name the next save takes does not make it fail.
TEST(SaveHandRecord, RemovesWhatAKilledSaveLeftBeside) {
  HistoryFixture f;
  f.SetList(0, {"a"});
  SaveHandRecord(f.client(), 1);
  const std::string own = std::to_string(::getpid());
  for (int n = 1; n <= 64; ++n)
    std::ofstream(f.scratch.path + "/info.qz.new-" + own + "-" + std::to_string(n)) << "[juNum:1]";
  std::ofstream(f.scratch.path + "/info.qz.new-4194305-2") << "[juNum:1]";  // no such process

  f.SetList(0, {"b"});
  SaveHandRecord(f.client(), 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.scratch.path), {}), 1);
  LoadHandRecord(f.client(), 2);
  EXPECT_EQ(f.List(0), Lines{"b"});
  EXPECT_TRUE(f.t.platform.logLines.empty());
}

// A save that fails (a program folder that is gone; a full disk, here a file size limit) is
// logged, one line a save, and leaves the history as it was.
TEST(SaveHandRecord, AFailedSaveIsLoggedOnce) {
  for (bool diskFull : {false, true}) {
    HistoryFixture f;
    f.SetList(0, std::vector<std::string>(200, std::string(30, 'x')));
    f.Write("[juNum:1]\r\ncount( 0 )=0\r\n");
    if (!diskFull) f.t.platform.programFolder = f.scratch.path + "/gone";
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    auto* const previous = ::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{1024, limit.rlim_max};
    if (diskFull) {
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    SaveHandRecord(f.client(), 1);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, previous);

    const std::vector<std::string>& log = f.t.platform.logLines;
    ASSERT_EQ(log.size(), 1u) << diskFull;
    EXPECT_EQ(log[0].rfind("hand history: hand 1 not saved in info.qz: ", 0), 0u) << log[0];
    EXPECT_EQ(f.History(), "[juNum:1]\r\ncount( 0 )=0\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.scratch.path), {}), 1);
  }
}

}  // namespace
}  // namespace varlemo
