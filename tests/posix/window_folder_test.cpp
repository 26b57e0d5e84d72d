/*
 * Tests the folder that holds window sockets and the file names built from window captions.
 * Captions are escaped byte by byte into names, and a name plus its folder must stay within the
 * socket path limit. With an absolute XDG_RUNTIME_DIR the folder sits under it; otherwise a
 * per-user folder under the base given to WindowFolder is used. The fixture gives each test a
 * scratch base and a SocketLobbyLink whose log lines collect in one string, so refusals can be
 * checked by their message.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/posix/poll_loop.h"
#include "platform/posix/socket_lobby_link.h"
#include "platform/posix/window_folder.h"
#include "posix/temp_folder.h"

namespace varlemo::posix {
namespace {

// Letters, digits, '-' and '_' pass through; every other byte, including '.', space and each byte
// of a multi-byte character, becomes '%' and two upper-case hex digits, and '%' itself is escaped
// too.
TEST(WindowFolder, CaptionsBecomeFileNamesWithEveryOtherByteEscaped) {
  const std::pair<const char*, const char*> cases[] = {
      {"kestoq", "kestoq"},
      {"A-Z_az09", "A-Z_az09"},
      {"Varlemo游戏大厅", "Varlemo%E6%B8%B8%E6%88%8F%E5%A4%A7%E5%8E%85"},
      {". ..", "%2E%20%2E%2E"},
      {"a/b\\c", "a%2Fb%5Cc"},
      {"100%", "100%25"},
      {"\xff\x01", "%FF%01"},
  };
  for (auto [caption, name] : cases) EXPECT_EQ(EscapeCaption(caption), name) << caption;
}

TEST(WindowFolder, APathOverTheSocketLimitOrAnEmptyCaptionHasNoEndpoint) {
  const std::string folder = "/run/user/1000/varlemo-windows";
  // The folder, a separating byte and a name of room bytes add up to the whole limit.
  const size_t room = kMaxEndpointPath - folder.size() - 1;
  EXPECT_EQ(EndpointPath(folder, std::string(room, 'a'))->size(), 107u);
  EXPECT_FALSE(EndpointPath(folder, std::string(room + 1, 'a')));
  // Each Chinese character takes nine bytes once escaped.
  std::string chinese;
  // With a room of 76 bytes this is nine characters, 81 bytes once escaped, one character past the
  // room.
  for (size_t i = 0; i < room / 9 + 1; ++i) chinese += "桌";
  EXPECT_FALSE(EndpointPath(folder, chinese));
  EXPECT_FALSE(EndpointPath(folder, ""));
}

// The folder rules with and without XDG_RUNTIME_DIR, each in a scratch folder of its own.
struct FolderFixture : ::testing::Test {
  SocketLobbyLink Link() {
    return SocketLobbyLink(loop, [this](const std::string& l) { logs += l + "\n"; },
                           {0.5, base.path});
  }
  // lstat does not follow a link, and the mask keeps the permission, setuid, setgid and sticky
  // bits but drops the file type.
  static mode_t Mode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
  }
  TempFolder base;
  PollLoop loop;
  std::string logs;
};

TEST_F(FolderFixture, TheRuntimeFolderGetsAPrivateSubfolder) {
  ScopedEnv xdg("XDG_RUNTIME_DIR", base.path.c_str());
  // A zero umask means a 0700 folder can only come from the code setting it, not from the umask
  // narrowing a wider mode.
  const mode_t oldMask = umask(0);
  auto link = Link();
  auto endpoint = link.Listen("kestoq", [](const WindowMessage&, MessageDelivery) { return 0; });
  umask(oldMask);
  const std::string folder = base.path + "/varlemo-windows";
  // With an absolute XDG_RUNTIME_DIR the argument is not used: "/tmp" still gives the folder under
  // the scratch base.
  EXPECT_EQ(WindowFolder("/tmp"), folder);
  EXPECT_TRUE(endpoint->Reachable());
  EXPECT_EQ(Mode(folder), 0700u);
  EXPECT_TRUE(std::filesystem::is_socket(folder + "/kestoq"));

  // A folder of ours that others could read is made private again.
  endpoint.reset();
  chmod(folder.c_str(), 0755);
  endpoint = link.Listen("kestoq", [](const WindowMessage&, MessageDelivery) { return 0; });
  EXPECT_EQ(Mode(folder), 0700u);
}

TEST_F(FolderFixture, WithoutARuntimeFolderAPerUserFolderIsUsed) {
  // Unset, empty and relative values all fall back to the per-user folder named with the effective
  // uid.
  for (const char* xdg : {static_cast<const char*>(nullptr), "", "relative/run"}) {
    ScopedEnv env("XDG_RUNTIME_DIR", xdg);
    EXPECT_EQ(WindowFolder(base.path), base.path + "/varlemo-windows-" + std::to_string(geteuid()));
  }
  ScopedEnv env("XDG_RUNTIME_DIR", nullptr);
  auto link = Link();
  auto endpoint = link.Listen("kestoq", [](const WindowMessage&, MessageDelivery) { return 0; });
  EXPECT_TRUE(endpoint->Reachable());
  EXPECT_TRUE(link.FindWindow("kestoq"));
  EXPECT_EQ(Mode(WindowFolder(base.path)), 0700u);
}

TEST_F(FolderFixture, AFolderThatIsNotOurOwnIsRefused) {
  ScopedEnv env("XDG_RUNTIME_DIR", nullptr);
  const std::string folder = WindowFolder(base.path);
  auto proc = [](const WindowMessage&, MessageDelivery) { return 0; };

  // A link planted by someone else, pointing at a folder we could use.
  std::filesystem::create_directory(base.path + "/elsewhere");
  // The link points at a folder this user could write to, yet it is still refused.
  std::filesystem::create_directory_symlink(base.path + "/elsewhere", folder);
  {
    auto link = Link();
    EXPECT_FALSE(link.Listen("kestoq", proc)->Reachable());
    EXPECT_NE(logs.find("is not a folder"), std::string::npos) << logs;
  }
  std::filesystem::remove(folder);

  // Only root can give a folder away with chown, so the rest of the test needs it.
  if (geteuid() != 0) GTEST_SKIP() << "handing a folder to another user needs root";
  std::filesystem::create_directory(folder);
  chmod(folder.c_str(), 0700);
  ASSERT_EQ(chown(folder.c_str(), 65534, 65534), 0);
  auto link = Link();
  logs.clear();
  auto endpoint = link.Listen("kestoq", proc);
  EXPECT_FALSE(endpoint->Reachable());
  EXPECT_NE(logs.find("belongs to another user"), std::string::npos) << logs;
  // A refused folder gets no socket file, and the window cannot be found.
  EXPECT_FALSE(std::filesystem::exists(folder + "/kestoq"));
  EXPECT_FALSE(link.FindWindow("kestoq"));
}

}  // namespace
}  // namespace varlemo::posix
