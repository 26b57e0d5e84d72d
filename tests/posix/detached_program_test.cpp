#include "platform/posix/detached_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "temp_folder.h"

namespace varlemo::posix {
namespace {

std::string ReadWhenThere(const std::string& file) {
  // Polls every 50 ms for at most 200 rounds, about 10 s; if the file never appears, the unopened
  // stream yields an empty string.
  for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  std::ifstream in(file);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A stand-in tool: it writes what reached its standard input, its own command line and its
// parent, then says it is done.
void WriteStandIn(const std::string& path) {
  // The script writes stdin, cmdline and parent before it touches done, so once done exists the
  // other three files are complete.
  std::ofstream(path) << "#!/bin/sh\n"
                         "d=$(dirname \"$0\")\n"
                         "cat > \"$d/stdin\"\n"
                         "tr '\\0' ' ' < /proc/$$/cmdline > \"$d/cmdline\"\n"
                         "cut -d' ' -f4 /proc/$$/stat | tr -d '\\n' > \"$d/parent\"\n"
                         "touch \"$d/done\"\n";
  chmod(path.c_str(), 0755);
}

TEST(DetachedProgram, TheInputGoesToStandardInputNotToTheCommandLine) {
  TempFolder folder;
  const std::string tool = folder.path + "/tunes.exe";
  WriteStandIn(tool);
  std::string why;
  // The argument carries dollar signs, so finding it verbatim below shows it was not expanded on
  // the way.
  ASSERT_TRUE(StartDetachedProgram(tool, {"alice$$web.example$"}, "s3cret\n", &why)) << why;
  ReadWhenThere(folder.path + "/done");
  EXPECT_EQ(ReadWhenThere(folder.path + "/stdin"), "s3cret\n");
  const std::string commandLine = ReadWhenThere(folder.path + "/cmdline");
  EXPECT_NE(commandLine.find("alice$$web.example$"), std::string::npos) << commandLine;
  EXPECT_EQ(commandLine.find("s3cret"), std::string::npos) << commandLine;
  // Nobody here is its parent.
  EXPECT_NE(ReadWhenThere(folder.path + "/parent"), std::to_string(getpid()));
}

TEST(DetachedProgram, WhatCannotStartSaysWhy) {
  TempFolder folder;
  const std::string notExecutable = folder.path + "/plain";
  std::ofstream(notExecutable) << "#!/bin/sh\n";
  const std::string tool = folder.path + "/tool";
  WriteStandIn(tool);
  struct Case {
    std::string path;
    std::string input;
  };
  // Three refusals: no file, a file without the execute bit, and input one byte over
  // kMaxProgramInput to a tool that could otherwise run.
  for (const Case& c : {Case{folder.path + "/missing", ""}, Case{notExecutable, ""},
                        Case{tool, std::string(kMaxProgramInput + 1, 'x')}}) {
    SCOPED_TRACE(c.path);
    std::string why;
    EXPECT_FALSE(StartDetachedProgram(c.path, {}, c.input, &why));
    EXPECT_FALSE(why.empty());
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path + "/done"));
}

}  // namespace
}  // namespace varlemo::posix
