/*
 * Fills in the test platform's behaviour beyond plain fields. Each socket comes with a peer that
 * the platform keeps for the tests, and every sound device records into one shared recorder.
 * Message boxes, program ends, picture decoding and host lookup answer from fields that a test
 * sets.
 */
#include "platform/headless/headless_platform.h"

#include <filesystem>

#include "platform/client_error.h"

namespace varlemo::headless {

HeadlessPlatform::HeadlessPlatform()
    : programFolder(std::filesystem::temp_directory_path().string()) {}

std::unique_ptr<TcpClient> HeadlessPlatform::CreateTcpClient() {
  // Kept shared so that Peer(n) still reaches it, in creation order, after the client destroys its
  // socket.
  auto peer = std::make_shared<SocketPeer>(loop_);
  peers_.push_back(peer);
  return std::make_unique<ScriptedSocket>(loop_, peer);
}

namespace {

// Hands the client a device of its own that records into the platform's shared one.
class ForwardingSoundDevice : public SoundDevice {
 public:
  explicit ForwardingSoundDevice(RecordingSoundDevice& target) : target_(target) {}
  std::unique_ptr<SoundBuffer> CreateBuffer(const std::string& path) override {
    return target_.CreateBuffer(path);
  }

 private:
  RecordingSoundDevice& target_;
};

}  // namespace

std::unique_ptr<SoundDevice> HeadlessPlatform::CreateSoundDevice() {
  if (noSoundDevice) throw ClientError("no sound device");
  return std::make_unique<ForwardingSoundDevice>(sound);
}

std::optional<PixelImage> HeadlessPlatform::DecodePicture(const std::vector<uint8_t>& bytes) const {
  const auto found = decodedPictures.find(bytes);
  if (found == decodedPictures.end()) return std::nullopt;
  return found->second;
}

// The box is recorded before whileMessageBoxOpen runs, so the hook already sees it; each box takes
// one queued answer.
int HeadlessPlatform::ShowMessageBox(const std::string& text, const std::string& title, int style) {
  messageBoxes.push_back({text, title, style});
  if (whileMessageBoxOpen) whileMessageBoxOpen();
  if (messageBoxAnswers.empty()) return kIdOk;
  int answer = messageBoxAnswers.front();
  messageBoxAnswers.pop_front();
  return answer;
}

void HeadlessPlatform::EndProgram(int status) {
  // Set before the throw so that a test catching ProgramEnded can still read it.
  exitStatus = status;
  throw ProgramEnded{status};
}

std::optional<Ipv4Address> HeadlessPlatform::ResolveIPv4(const std::string& host) {
  if (auto it = hosts.find(host); it != hosts.end()) return it->second;
  return ParseIpv4(host);
}

}  // namespace varlemo::headless
