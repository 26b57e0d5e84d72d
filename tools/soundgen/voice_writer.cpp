/*
 * Turns voice jobs into WAV files in one folder. A job with empty text gets a short silent WAV
 * written at once, and WriteWav's exception on failure leaves this function. Every other job
 * becomes an espeak command that writes a ".part" sibling, and RunProcesses runs all of them with
 * the given parallelism. The spoken and commands vectors are filled in step, so outcome i belongs
 * to spoken[i]. A part file is renamed to the real name only if its process succeeded and the file
 * holds more than a bare header; otherwise one failure line is recorded and the part file is
 * removed.
 */
#include "voice_writer.h"

#include <system_error>

#include "process_pool.h"
#include "wav_file.h"

namespace soundgen {
namespace {

// The size of the canonical WAV header, so a file of this size or smaller holds no samples at all.
constexpr std::uintmax_t kWavHeaderBytes = 44;

// A phrase row without text still gets a file, so that every name the client builds exists.
constexpr double kSilentPhraseSeconds = 0.2;

std::filesystem::path PartPath(const std::filesystem::path& final_path) {
  std::filesystem::path part = final_path;
  part += ".part";
  return part;
}

}  // namespace

VoiceWriteResult WriteVoiceFiles(const std::vector<VoiceJob>& jobs,
                                 const std::filesystem::path& folder, const std::string& espeak,
                                 int parallel) {
  VoiceWriteResult result;
  std::vector<const VoiceJob*> spoken;
  std::vector<std::vector<std::string>> commands;
  for (const VoiceJob& job : jobs) {
    const std::filesystem::path path = folder / job.file_name;
    if (job.text.empty()) {
      WriteWav(path, Samples(SecondsToSamples(kSilentPhraseSeconds), 0.0f), kSampleRate);
      ++result.written;
      continue;
    }
    // These pointers into jobs stay valid because jobs is not changed while they are used.
    spoken.push_back(&job);
    commands.push_back(EspeakCommand(espeak, job, PartPath(path)));
  }

  const std::vector<ProcessOutcome> outcomes = RunProcesses(commands, parallel);
  for (std::size_t i = 0; i < spoken.size(); ++i) {
    const std::filesystem::path path = folder / spoken[i]->file_name;
    const std::filesystem::path part = PartPath(path);
    std::error_code error;
    // The size is read before the outcome is checked; a missing file sets error instead of
    // throwing.
    const std::uintmax_t size = std::filesystem::file_size(part, error);
    if (!outcomes[i].succeeded()) {
      result.failures.push_back(spoken[i]->file_name + ": " + espeak +
                                (outcomes[i].started ? " failed" : " could not be started"));
    } else if (error || size <= kWavHeaderBytes) {
      result.failures.push_back(spoken[i]->file_name + ": " + espeak + " wrote no sound");
    } else {
      // Renaming reuses the error code that file_size may have set, so a rename failure is
      // reported with its own message.
      std::filesystem::rename(part, path, error);
      if (!error) {
        ++result.written;
        continue;
      }
      result.failures.push_back(spoken[i]->file_name + ": " + error.message());
    }
    // Only the failure branches reach this step, because success continues past it; any error from
    // removing is ignored.
    std::filesystem::remove(part, error);
  }
  return result;
}

}  // namespace soundgen
