// Writing 16-bit PCM mono WAV files.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "synth.h"

namespace soundgen {

// Rounds to 16-bit, clamping anything past full scale instead of letting it wrap.
std::vector<std::int16_t> ToPcm16(const Samples& samples);

// Writes a canonical 44-byte-header RIFF/WAVE file. Throws std::runtime_error on failure.
void WriteWav(const std::filesystem::path& path, const Samples& samples, int sample_rate);

}  // namespace soundgen
