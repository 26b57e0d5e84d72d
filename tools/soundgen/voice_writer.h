// Speaks every voice job into its file with espeak-ng, several processes at a time.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "voice_catalog.h"

namespace soundgen {

struct VoiceWriteResult {
  std::size_t written = 0;
  std::vector<std::string> failures;  // one line per file that could not be made
};

// Each file is first spoken into "<name>.part" and renamed once espeak-ng has finished well, so
// an interrupted run never leaves a truncated file under the real name.
VoiceWriteResult WriteVoiceFiles(const std::vector<VoiceJob>& jobs,
                                 const std::filesystem::path& folder, const std::string& espeak,
                                 int parallel);

}  // namespace soundgen
