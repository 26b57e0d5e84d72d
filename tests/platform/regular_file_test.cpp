/*
 * Tests that ReadRegularFile reads only a regular file within the byte limit and otherwise gives
 * nothing with a reason. Scratch makes a temporary directory holding every kind of entry, and each
 * case checks the size read, or nothing, and the reason given.
 */
#include "platform/regular_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace varlemo {
namespace {

namespace fs = std::filesystem;

struct Scratch {
  Scratch() {
    // mkdtemp replaces the X characters in place, so the buffer has to be writable.
    char name[] = "/tmp/varlemo-files-XXXXXX";
    path = mkdtemp(name);
  }
  ~Scratch() { fs::remove_all(path); }
  std::string operator/(const std::string& name) const { return path + "/" + name; }
  // A file of that many bytes (a sparse one: no disk is used).
  std::string Sized(const std::string& name, uintmax_t size) const {
    const std::string file = *this / name;
    // Creates an empty file; resize_file then extends it without writing data.
    std::ofstream{file};
    fs::resize_file(file, size);
    return file;
  }
  std::string path;
};

// Whatever stands under the name, the read never waits, and only a regular file within the
// limit gives its bytes.
TEST(ReadRegularFile, OnlyARegularFileWithinTheLimitIsRead) {
  Scratch dir;
  std::ofstream(dir / "small") << "abc";
  dir.Sized("empty", 0);
  dir.Sized("exact", 100);
  dir.Sized("over", 101);
  fs::create_directory(dir / "folder");
  // A FIFO with no writer would block an open for reading, so the test would hang if the read
  // waited.
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0600), 0);
  // Links are followed: a link to the FIFO is refused as a FIFO, a link to small reads 3 bytes.
  fs::create_symlink(dir / "fifo", dir / "link-to-fifo");
  fs::create_symlink(dir / "small", dir / "link-to-small");
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  // Zeroed, so the path copied without its terminator is still followed by a null byte.
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  const std::string sockPath = dir / "socket";
  std::memcpy(addr.sun_path, sockPath.data(), sockPath.size());
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);

  struct Case {
    std::string path;
    std::optional<size_t> size;  // nothing: not read
    const char* why;
  };
  const Case cases[] = {
      {dir / "small", 3, ""},
      {dir / "link-to-small", 3, ""},
      {dir / "empty", 0, ""},
      {dir / "exact", 100, ""},
      {dir / "over", std::nullopt, "larger than 100 bytes"},
      {dir / "folder", std::nullopt, "a directory"},
      {dir / "fifo", std::nullopt, "a FIFO"},
      {dir / "link-to-fifo", std::nullopt, "a FIFO"},
      {dir / "socket", std::nullopt, "a socket"},
      {"/dev/null", std::nullopt, "a device"},
      {dir / "missing", std::nullopt, "No such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Fresh for each case; a successful read leaves it empty.
    std::string why;
    const auto bytes = ReadRegularFile(c.path, 100, &why);
    EXPECT_EQ(bytes ? std::optional<size_t>(bytes->size()) : std::nullopt, c.size);
    EXPECT_EQ(why, c.why);
  }
  std::string why;
  EXPECT_EQ(ReadRegularFile(dir / "small", 100, &why), (std::vector<uint8_t>{'a', 'b', 'c'}));
  // The socket file is removed with the directory when Scratch goes.
  close(sock);
}

}  // namespace
}  // namespace varlemo
