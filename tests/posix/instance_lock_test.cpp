/*
 * Exercises InstanceLockPath and InstanceLock: where the lock file goes with and without
 * XDG_RUNTIME_DIR, and when a claim answers Claimed, HeldElsewhere or Unavailable. The other
 * holder is a second object in this process or a forked child. Unavailable comes from an empty
 * path or a symlink planted at the lock path.
 */
#include "platform/posix/instance_lock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "posix/temp_folder.h"

namespace varlemo::posix {
namespace {

using Claim = InstanceLock::Claim;

TEST(InstanceLock, TheRuntimeFolderHoldsTheLockAndASecondClaimIsRefusedUntilReleased) {
  TempFolder runtime;
  ScopedEnv env("XDG_RUNTIME_DIR", runtime.path.c_str());
  std::string why;
  // With XDG_RUNTIME_DIR set, the fallback argument is not used, so a folder that does not exist
  // still gives a path.
  const std::string path = InstanceLockPath("/nonexistent", &why);
  ASSERT_EQ(path, runtime.path + "/varlemo-table.lock") << why;

  auto first = std::make_unique<InstanceLock>(path);
  EXPECT_EQ(first->TryClaim(&why), Claim::Claimed) << why;
  EXPECT_EQ(first->TryClaim(&why), Claim::Claimed);  // claiming again keeps it
  // Even within one process, a second object on the same path is refused while the first holds it;
  // destroying the first frees it.
  InstanceLock second(path);
  EXPECT_EQ(second.TryClaim(&why), Claim::HeldElsewhere);
  first.reset();
  EXPECT_EQ(second.TryClaim(&why), Claim::Claimed);
}

TEST(InstanceLock, ALockHeldByAnotherProcessIsSeenAndFreedWhenItEnds) {
  TempFolder runtime;
  const std::string path = runtime.path + "/varlemo-table.lock";
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    InstanceLock lock(path);
    std::string why;
    const char ok = lock.TryClaim(&why) == Claim::Claimed ? 'y' : 'n';
    (void)!write(ready[1], &ok, 1);
    pause();  // holds the lock until killed
    // _exit keeps the forked copy from running the test framework's exit handlers.
    _exit(0);
  }
  // The holder ends with the test, whichever way the test ends.
  struct Holder {
    pid_t pid;
    int pipe[2];
    // SIGKILL then waitpid reaps the child, which frees its lock; setting pid to -1 keeps the
    // destructor from killing a second time.
    void End() {
      if (pid > 0) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        close(pipe[0]);
        close(pipe[1]);
      }
      pid = -1;
    }
    ~Holder() { End(); }
  } holder{child, {ready[0], ready[1]}};
  char ok = 0;
  ASSERT_EQ(read(ready[0], &ok, 1), 1);
  ASSERT_EQ(ok, 'y');
  std::string why;
  {
    InstanceLock mine(path);
    EXPECT_EQ(mine.TryClaim(&why), Claim::HeldElsewhere);
  }
  holder.End();
  InstanceLock mine(path);
  EXPECT_EQ(mine.TryClaim(&why), Claim::Claimed) << why;
}

TEST(InstanceLock, WithoutARuntimeFolderAPrivateFolderIsMadeUnderTheFallback) {
  TempFolder base;
  ScopedEnv env("XDG_RUNTIME_DIR", nullptr);
  std::string why;
  const std::string folder = base.path + "/varlemo-" + std::to_string(geteuid());
  std::filesystem::create_directory(folder);
  // The folder starts open to everyone, and the assertion below requires InstanceLockPath to
  // narrow the existing folder to 0700.
  chmod(folder.c_str(), 0777);
  const std::string path = InstanceLockPath(base.path, &why);
  ASSERT_EQ(path, folder + "/varlemo-table.lock") << why;
  struct stat st {};
  ASSERT_EQ(stat(folder.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  InstanceLock lock(path);
  EXPECT_EQ(lock.TryClaim(&why), Claim::Claimed) << why;
}

TEST(InstanceLock, AnUnusableFolderOrAPlantedLinkLeavesNobodyAbleToTell) {
  TempFolder base;
  ScopedEnv env("XDG_RUNTIME_DIR", nullptr);
  std::string why;
  // A plain file where the private folder belongs.
  std::ofstream(base.path + "/varlemo-" + std::to_string(geteuid())) << "x";
  EXPECT_EQ(InstanceLockPath(base.path, &why), "");
  EXPECT_FALSE(why.empty());
  InstanceLock none("");
  EXPECT_EQ(none.TryClaim(&why), Claim::Unavailable);

  // A link planted in place of the lock file is not followed.
  const std::string target = base.path + "/elsewhere";
  const std::string link = base.path + "/varlemo-table.lock";
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  InstanceLock planted(link);
  // Refused without creating the link's target, and the reason names the link's path.
  EXPECT_EQ(planted.TryClaim(&why), Claim::Unavailable);
  EXPECT_NE(why.find(link), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(target));
}

}  // namespace
}  // namespace varlemo::posix
