#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/memory_lobby_link.h"
#include "platform/headless/recorded_video.h"
#include "platform/headless/recording_sound.h"
#include "platform/headless/scripted_socket.h"
#include "platform/headless/virtual_loop.h"
#include "platform/platform.h"

namespace varlemo::headless {

struct RecordedMessageBox {
  std::string text;
  std::string title;
  int style;
};

struct StartedProgram {
  std::string path;
  std::vector<std::string> args;
  std::string input;
};

// The in-memory platform of the tests: a virtual clock, scripted sockets, and message
// boxes and program ends that are recorded instead of shown.
class HeadlessPlatform : public Platform {
 public:
  HeadlessPlatform();

  VirtualLoop& Loop() override { return loop_; }
  std::unique_ptr<TcpClient> CreateTcpClient() override;
  std::unique_ptr<SoundDevice> CreateSoundDevice() override;
  MemoryLobbyLink& Lobby() override { return lobby_; }
  int ShowMessageBox(const std::string& text, const std::string& title, int style) override;
  [[noreturn]] void EndProgram(int status) override;
  ScreenSize Screen() const override { return screen; }
  std::string ProgramFolder() const override { return programFolder; }
  std::string CommandLine() const override { return commandLine; }
  void Log(const std::string& line) override { logLines.push_back(line); }
  RecordedVideo& Video() override { return video; }
  RecordedBanner& Banner() override { return banner; }
  // Dotted addresses and the names in `hosts`; no name service is asked.
  std::optional<Ipv4Address> ResolveIPv4(const std::string& host) override;
  bool PrevInstance() override { return anotherInstance; }
  void ShellOpen(const std::string& target) override { shellOpened.push_back(target); }
  bool StartProgram(const std::string& path, const std::vector<std::string>& args,
                    const std::string& input) override {
    startedPrograms.push_back({path, args, input});
    return startProgramResult;
  }
  SystemVersion Version() const override { return systemVersion; }
  // The pictures the tests decode: bytes to pixels; nothing for bytes not listed.
  std::optional<PixelImage> DecodePicture(const std::vector<uint8_t>& bytes) const override;

  // The peer of the n-th socket the client created.
  SocketPeer& Peer(size_t n = 0) { return *peers_.at(n); }
  size_t SocketCount() const { return peers_.size(); }

  ScreenSize screen;
  std::string programFolder;
  std::string commandLine;
  std::vector<RecordedMessageBox> messageBoxes;
  std::deque<int> messageBoxAnswers;  // answers to give, in order; kIdOk when empty
  // Runs while a box is open, as the events that a real box's own loop handles run.
  std::function<void()> whileMessageBoxOpen;
  std::optional<int> exitStatus;
  std::vector<std::string> logLines;
  RecordingSoundDevice sound;  // every device the client opens records here
  bool noSoundDevice = false;
  RecordedVideo video;
  RecordedBanner banner;
  std::map<std::string, Ipv4Address> hosts;
  bool anotherInstance = false;          // another copy of the program runs
  std::vector<std::string> shellOpened;  // what was handed to the desktop to open, in order
  std::vector<StartedProgram> startedPrograms;
  bool startProgramResult = true;
  SystemVersion systemVersion;
  std::map<std::vector<uint8_t>, PixelImage> decodedPictures;

 private:
  VirtualLoop loop_;
  std::vector<std::shared_ptr<SocketPeer>> peers_;
  MemoryLobbyLink lobby_{loop_};
};

}  // namespace varlemo::headless
