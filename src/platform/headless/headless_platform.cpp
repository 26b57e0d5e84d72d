#include "platform/headless/headless_platform.h"

#include <filesystem>

namespace varlemo::headless {

HeadlessPlatform::HeadlessPlatform()
    : programFolder(std::filesystem::temp_directory_path().string()) {}

std::unique_ptr<TcpClient> HeadlessPlatform::CreateTcpClient() {
  auto peer = std::make_shared<SocketPeer>(loop_);
  peers_.push_back(peer);
  return std::make_unique<ScriptedSocket>(loop_, peer);
}

int HeadlessPlatform::ShowMessageBox(const std::string& text, const std::string& title, int style) {
  messageBoxes.push_back({text, title, style});
  if (messageBoxAnswers.empty()) return kIdOk;
  int answer = messageBoxAnswers.front();
  messageBoxAnswers.pop_front();
  return answer;
}

void HeadlessPlatform::EndProgram(int status) {
  exitStatus = status;
  throw ProgramEnded{status};
}

}  // namespace varlemo::headless
