// soundgen: writes the effect sounds and the spoken calls of the table client at build time.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <variant>

#include "chat_phrases.h"
#include "command_line.h"
#include "effect_sounds.h"
#include "phrase_file_export.h"
#include "process_pool.h"
#include "voice_catalog.h"
#include "voice_writer.h"
#include "wav_file.h"

namespace soundgen {
namespace {

// Only the first ten voice failures are printed, followed by the total.
constexpr std::size_t kFailuresShown = 10;

// Returns 0 only when every voice file was written; an unreadable phrase file, folder or effect
// write error propagates as an exception.
int Generate(const GenerateRequest& request) {
  const auto started = std::chrono::steady_clock::now();
  // Read the phrases first: a broken phrase file should stop the build before anything is written.
  const std::vector<std::string> voice_phrases =
      ReadPhraseFile(request.chat_ini, kVoicePhraseSection);

  const std::filesystem::path music = request.common_dir / "music";
  const std::filesystem::path voices = request.common_dir / "mj";
  // Existing folders are left as they are; a failure throws filesystem_error, which main reports
  // with exit code 1.
  std::filesystem::create_directories(music);
  std::filesystem::create_directories(voices);

  const std::vector<NamedSound> effects = MusicFolderSounds();
  for (const NamedSound& sound : effects) {
    WriteWav(music / sound.file_name, sound.samples, kSampleRate);
  }

  // The default jobs of 0 starts one process per usable core.
  const int parallel = request.jobs > 0 ? request.jobs : UsableCores();
  const VoiceWriteResult result =
      WriteVoiceFiles(VoiceJobs(voice_phrases), voices, request.espeak, parallel);

  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started;
  std::cout << "soundgen: " << effects.size() << " effect sounds in " << music.string() << ", "
            << result.written << " voice files in " << voices.string() << " ("
            << voice_phrases.size() << " voice phrases), " << elapsed.count() << " s\n";
  // Any failed voice gives exit code 1 even though the other files were written.
  if (result.failures.empty()) return 0;
  for (std::size_t i = 0; i < std::min(kFailuresShown, result.failures.size()); ++i) {
    std::cerr << "soundgen: " << result.failures[i] << '\n';
  }
  std::cerr << "soundgen: " << result.failures.size() << " voice files failed\n";
  return 1;
}

int Run(const std::vector<std::string>& arguments) {
  const Request request = ParseCommandLine(arguments);
  // --write-ini only exports the phrase file and produces no sounds.
  if (const auto* write_ini = std::get_if<WriteIniRequest>(&request)) {
    ExportPhraseFile(write_ini->utf8_source, write_ini->gbk_output);
    return 0;
  }
  return Generate(std::get<GenerateRequest>(request));
}

}  // namespace
}  // namespace soundgen

int main(int argc, char** argv) {
  try {
    // argv + 1 skips the program name, as ParseCommandLine expects.
    return soundgen::Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const soundgen::UsageError& error) {
    // Exit code 2 marks a usage error, printed with the usage text; other exceptions give 1.
    std::cerr << "soundgen: " << error.what() << '\n' << soundgen::UsageText();
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "soundgen: " << error.what() << '\n';
    return 1;
  }
}
