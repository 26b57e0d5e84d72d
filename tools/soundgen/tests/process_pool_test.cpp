/*
 * Tests RunProcesses, which runs argument lists with a cap on concurrent children and returns one
 * ProcessOutcome per command in input order. The helpers read a file whole and give each test
 * process its own fresh folder.
 */
#include "process_pool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include <unistd.h>

namespace soundgen {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Test runs of several checkouts can share the temporary folder: each process keeps to its own.
std::filesystem::path OwnTempFolder(const std::string& name) {
  const auto folder = std::filesystem::path(testing::TempDir()) /
                      ("soundgen-" + std::to_string(getpid()) + "-" + name);
  // Clears leftovers from an earlier run that had the same pid and name.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

TEST(ProcessPool, OutcomesComeBackInTheOrderGiven) {
  // The slow first job, with two slots, finishes after later ones, so matching indexes shows
  // results follow input order rather than completion; an unknown program and an empty command
  // both report not started.
  const std::vector<ProcessOutcome> outcomes = RunProcesses(
      {{"sh", "-c", "sleep 0.2; exit 3"}, {"true"}, {"no-such-program-soundgen"}, {"false"}, {}},
      2);
  ASSERT_EQ(outcomes.size(), 5u);
  EXPECT_TRUE(outcomes[0].started);
  EXPECT_EQ(outcomes[0].exit_code, 3);
  EXPECT_TRUE(outcomes[1].succeeded());
  EXPECT_FALSE(outcomes[2].started);
  EXPECT_FALSE(outcomes[2].succeeded());
  EXPECT_EQ(outcomes[3].exit_code, 1);
  EXPECT_FALSE(outcomes[4].started);
}

TEST(ProcessPool, ArgumentsArriveUntouched) {
  const auto out = OwnTempFolder("arguments") / "argument.txt";
  const std::string tricky = "a  b; $HOME 'q' \"w\" * -x 红中";
  const auto outcomes =
      RunProcesses({{"sh", "-c", "printf %s \"$1\" > \"$2\"", "sh", tricky, out.string()}}, 1);
  ASSERT_TRUE(outcomes.at(0).succeeded());
  EXPECT_EQ(ReadAll(out), tricky);
}

TEST(ProcessPool, NeverRunsMoreThanAskedAtOnce) {
  // Each job marks itself running, notes how many marks it sees, then clears its mark.
  const auto folder = OwnTempFolder("pool-limit");
  std::filesystem::create_directories(folder / "running");
  // ls counts the marks of every job currently between touch and rm, so the largest number
  // appended to seen bounds how many ran at once.
  const std::string script =
      "touch running/$1; sleep 0.1; ls running | wc -l >> seen; rm running/$1";
  std::vector<std::vector<std::string>> commands;
  for (int i = 0; i < 8; ++i) {
    // sh -c takes $0, $1 from the arguments after the script, so $0 is the folder and $1 the job
    // index.
    commands.push_back({"sh", "-c", "cd \"$0\" && " + script, folder.string(), std::to_string(i)});
  }
  for (const ProcessOutcome& outcome : RunProcesses(commands, 3)) EXPECT_TRUE(outcome.succeeded());

  std::ifstream seen(folder / "seen");
  int runs = 0;
  int most = 0;
  for (int count = 0; seen >> count; ++runs) most = std::max(most, count);
  EXPECT_EQ(runs, 8);
  EXPECT_LE(most, 3);
  // Eight 0.1 s jobs over three slots should see at least two running together.
  EXPECT_GE(most, 2) << "jobs should overlap";
}

}  // namespace
}  // namespace soundgen
