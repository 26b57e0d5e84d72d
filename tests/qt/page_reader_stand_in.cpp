// A stand-in for the banner's page reader that misbehaves as its argument says: it crashes,
// hangs, writes garbage, writes without end, answers with a picture of the wrong size, says
// which descriptors it holds, or ends without a word. It reads the table's first message before it
// does.

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void WriteAll(const std::string& bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    const ssize_t written = write(STDOUT_FILENO, bytes.data() + at, bytes.size() - at);
    if (written <= 0) return;
    at += static_cast<size_t>(written);
  }
}

std::string Little32(uint32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

std::string Message(char kind, const std::vector<std::string>& fields) {
  std::string body;
  for (const std::string& field : fields) body += Little32(field.size()) + field;
  return kind + Little32(body.size()) + body;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  char buffer[4096];
  if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0) return 0;
  if (mode == "crash") abort();  // a sanitizer would turn a fault into an ordinary exit
  if (mode == "hang")
    for (;;) pause();
  if (mode == "spin")
    for (;;) {
    }
  if (mode == "garbage") WriteAll("\x7fGARBAGE that is no message at all\n");
  if (mode == "flood") {
    // A failure whose reason takes all the table takes, and then more.
    WriteAll(std::string(1, 'F') + Little32(1024 * 1024));
    const std::string junk(64 * 1024, 'x');
    for (int i = 0; i < 64; ++i) WriteAll(junk);
  }
  if (mode == "wrong-size") {
    WriteAll(Message('N', {}));
    while (read(STDIN_FILENO, buffer, sizeof buffer) > 0)
      if (std::memchr(buffer, 'D', sizeof buffer)) break;
    WriteAll(Message('C', {Little32(2), Little32(2), std::string(16, '\xff')}));
    for (;;) pause();
  }
  if (mode == "descriptors") {
    // Says which descriptors it has, as the reason it could not draw.
    std::string open;
    if (DIR* folder = opendir("/proc/self/fd")) {
      const int own = dirfd(folder);
      while (const dirent* entry = readdir(folder))
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != own)
          open += std::string(open.empty() ? "" : " ") + entry->d_name;
      closedir(folder);
    }
    WriteAll(Message('F', {"descriptors " + open}));
  }
  return 0;  // "silent": ends without a word
}
