/*
 * Checks that QtSoundDevice rejects missing or non-WAV files and plays a real WAV file to its end.
 * The sound goes to a private PulseAudio server that has only a null sink. WriteTone produces the
 * WAV file. NullSinkServer starts pulseaudio as a child process, points the process's Pulse and
 * HOME variables at a private folder, and on destruction stops the child and removes the folder.
 * The test skips when pulseaudio is not installed, and it creates its QCoreApplication only after
 * the server's socket exists.
 */
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSoundEffect>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/qt/qt_sound.h"

extern char** environ;

namespace varlemo::qt {
namespace {

namespace fs = std::filesystem;

// A short sine tone as a 16-bit mono WAV file.
void WriteTone(const fs::path& path, double seconds) {
  // At 22050 Hz, 0.3 s gives 6615 samples and therefore 13230 data bytes.
  const int rate = 22050;
  const auto samples = static_cast<uint32_t>(rate * seconds);
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // The RIFF size counts everything after this field: 4 bytes for WAVE, 24 for the fmt chunk and 8
  // for the data header, which adds up to 36, plus the data. For 0.3 s that is 13266.
  u32(36 + samples * 2);
  out << "WAVEfmt ";
  u32(16);
  // Format tag 1 is uncompressed PCM; the next field is one channel.
  u16(1);
  u16(1);
  u32(rate);
  // The byte rate is the sample rate times two bytes, 44100 here. It is followed by a block
  // alignment of 2 bytes and 16 bits per sample.
  u32(rate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(samples * 2);
  for (uint32_t i = 0; i < samples; ++i)
    u16(static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 2 * M_PI * 440 / rate))));
}

// Only these three fixed folders are searched, not the PATH variable.
bool OnPath(const char* program) {
  for (const char* dir : {"/usr/bin", "/bin", "/usr/local/bin"})
    if (fs::exists(fs::path(dir) / program)) return true;
  return false;
}

// A PulseAudio server with a null sink, its sockets in a private folder, for one test.
class NullSinkServer {
 public:
  explicit NullSinkServer(const fs::path& dir) : dir_(dir) {
    fs::create_directories(dir_);
    // The folder is restricted to its owner before the server is started in it.
    fs::permissions(dir_, fs::perms::owner_all);
    setenv("PULSE_RUNTIME_PATH", dir_.c_str(), 1);
    setenv("PULSE_STATE_PATH", dir_.c_str(), 1);
    // HOME also points at the folder, so lookups under the home folder stay inside it too.
    setenv("HOME", dir_.c_str(), 1);
    const std::string socket = "module-native-protocol-unix socket=" + (dir_ / "native").string();
    // -n skips the default script, so only the null sink and the unix socket module at the private
    // path are loaded. --daemonize=no keeps the server a direct child, so pid_ names it. An exit
    // idle time of -1 keeps it running while nothing plays.
    std::vector<std::string> args = {"pulseaudio",
                                     "-n",
                                     "--daemonize=no",
                                     "--exit-idle-time=-1",
                                     "--disable-shm=yes",
                                     "-L",
                                     "module-null-sink",
                                     "-L",
                                     socket};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawnp(&pid_, "pulseaudio", nullptr, nullptr, argv.data(), environ);
    // Clients in this process are sent to the private socket rather than to any server of the
    // user.
    setenv("PULSE_SERVER", ("unix:" + (dir_ / "native").string()).c_str(), 1);
    // Waits at most 100 × 50 ms, that is 5 s, for the socket file; Ready reports whether it
    // appeared.
    for (int i = 0; i < 100 && !fs::exists(dir_ / "native"); ++i) usleep(50000);
  }
  ~NullSinkServer() {
    if (pid_ > 0) {
      // SIGTERM stops the server, and waitpid reaps it before its folder is removed.
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    fs::remove_all(dir_);
  }
  bool Ready() const { return fs::exists(dir_ / "native"); }

 private:
  fs::path dir_;
  pid_t pid_ = -1;
};

TEST(QtSound, PlaysARealSoundToItsEndOnANullSink) {
  if (!OnPath("pulseaudio")) GTEST_SKIP() << "pulseaudio is not installed";
  // The process id in the folder name keeps runs of the test apart.
  const fs::path dir = fs::temp_directory_path() / ("pulse-" + std::to_string(getpid()));
  NullSinkServer server(dir / "run");
  ASSERT_TRUE(server.Ready()) << "pulseaudio did not start";
  int argc = 1;
  char name[] = "qt_sound_test";
  char* argv[] = {name, nullptr};
  // The application is created after the variables are set, so Qt's audio connects to the private
  // server.
  QCoreApplication app(argc, argv);

  fs::create_directories(dir / "files");
  WriteTone(dir / "files" / "tone.wav", 0.3);
  QtSoundDevice device;
  // A missing file and a file that is not WAV data must both give nullptr.
  EXPECT_EQ(device.CreateBuffer((dir / "files" / "missing.wav").string()), nullptr);
  std::ofstream(dir / "files" / "bad.wav") << "not a wave";
  EXPECT_EQ(device.CreateBuffer((dir / "files" / "bad.wav").string()), nullptr);

  // Play through a bare effect too, so the test can watch it start and end.
  QSoundEffect effect;
  effect.setSource(
      QUrl::fromLocalFile(QString::fromStdString((dir / "files" / "tone.wav").string())));
  bool started = false, ended = false;
  // playingChanged fires both on start and on stop; ended is set only by a stop that follows a
  // start.
  QObject::connect(&effect, &QSoundEffect::playingChanged, [&] {
    if (effect.isPlaying())
      started = true;
    else if (started)
      ended = true;
  });
  auto buffer = device.CreateBuffer((dir / "files" / "tone.wav").string());
  ASSERT_NE(buffer, nullptr);
  buffer->SetVolume(-800);
  buffer->Play(false);
  effect.play();
  QElapsedTimer clock;
  clock.start();
  // Events are pumped in 50 ms slices for up to 10 s, until the effect reports its end.
  while (!ended && clock.elapsed() < 10000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_TRUE(started);
  EXPECT_TRUE(ended) << "the tone did not play to its end";
  EXPECT_NE(effect.status(), QSoundEffect::Error);
}

}  // namespace
}  // namespace varlemo::qt
