#include "media/music_box.h"

#include <filesystem>
#include <system_error>

#include "core/event_waits.h"
#include "core/sound.h"
#include "core/table_core.h"
#include "core/web_host.h"

namespace varlemo {
namespace {

constexpr char kToolCaption[] = "tunecase";
constexpr int32_t TM_SHOW = 0x46F;
constexpr char kToolFile[] = "tunes.exe";
constexpr char kToolPath[] = "/../../plugin/tunes.exe";
constexpr char kDownloadPath[] = "/magic.php";

std::string LowerAscii(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

void OfferDownload(TableCore& client) {
  Platform& platform = client.platform;
  const int answer =
      ShowBoxWaiting(client, "您的大厅安装不完整，请重新安装或到网站上下载独立的安装程序！",
                     "Quenzhall提示", kMbOkCancel);
  if (answer != kIdOk) return;
  const std::string host = WebHost(client);
  if (!host.empty()) platform.ShellOpen("http://" + host + kDownloadPath);
}

}  // namespace

bool Is_File_Exist(const std::string& path, const std::string& fileName) {
  // The search matches names without regard to letter case; a name it finds counts only when
  // it is exactly the one asked for.
  const std::filesystem::path pattern(path);
  const std::string wanted = LowerAscii(pattern.filename().string());
  std::error_code error;
  for (std::filesystem::directory_iterator it(pattern.parent_path(), error), end;
       !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    std::error_code ignored;
    if (name == fileName && LowerAscii(name) == wanted && it->is_regular_file(ignored)) return true;
  }
  return false;
}

void StartMusicBox(TableCore& client) {
  Platform& platform = client.platform;
  if (platform.Lobby().PostMessage(kToolCaption, {TM_SHOW, 0, 0})) return;
  // The background music plays on the effect buffer and stops with it.
  StopWave(client);
  const std::string tool = platform.ProgramFolder() + kToolPath;
  if (!Is_File_Exist(tool, kToolFile)) {
    OfferDownload(client);
    return;
  }
  // The credential goes on the tool's standard input: a command line is readable by every
  // user of the machine.
  const std::string args = client.state.pinfo[0].userName + "$" + "$" + WebHost(client) + "$";
  platform.StartProgram(tool, {args}, client.config.Password.Reveal() + "\n");
}

}  // namespace varlemo
