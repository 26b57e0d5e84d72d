// A stand-in for the banner's page reader that misbehaves as its argument says: it crashes,
// hangs, is killed, ends as a reader that could not be confined, writes garbage, writes
// without end, answers with a picture of the wrong size, says which descriptors, environment
// and folder it has, or ends without a word. It reads the table's first message before it
// does.

#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/qt/page_pipe.h"

extern char** environ;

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
  if (mode == "killed") raise(SIGKILL);
  if (mode == "not-confined") return varlemo::qt::kPageReaderNotConfined;
  if (mode == "garbage") WriteAll("\x7fGARBAGE that is no message at all\n");
  if (mode == "flood") {
    // A failure whose reason takes all the table takes, and then more.
    const uint32_t most = static_cast<uint32_t>(varlemo::qt::kMaxReaderOutputBytes - 5);
    WriteAll(std::string(1, 'F') + Little32(most));
    const std::string junk(64 * 1024, 'x');
    for (uint32_t written = 0; written <= most + junk.size(); written += junk.size())
      WriteAll(junk);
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
  if (mode == "environment") {
    // Says its folder and its environment, sorted, as the reason it could not draw.
    char folder[4096] = "?";
    if (!getcwd(folder, sizeof folder)) std::strcpy(folder, "?");
    std::vector<std::string> all;
    for (char** name = environ; *name; ++name) all.push_back(*name);
    std::sort(all.begin(), all.end());
    std::string said = std::string("folder ") + folder + "; environment";
    for (const std::string& variable : all) said += " " + variable;
    WriteAll(Message('F', {said + ";"}));
  }
  return 0;  // "silent": ends without a word
}
