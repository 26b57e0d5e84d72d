/*
 * Builds a mono 16-bit PCM RIFF/WAVE file in memory and writes it with a single write. The samples
 * are first scaled and clamped to 16-bit. The header fields and then the samples are appended byte
 * by byte in little-endian order, so the output does not depend on the host's byte order. The
 * stream's state is checked only after close, which catches failures from opening, writing and
 * flushing alike.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>
#include <string>

namespace soundgen {
namespace {

constexpr std::uint16_t kPcmFormat = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
// The RIFF size counts everything after its own field: "WAVE" (4), the fmt chunk (8 + 16) and the
// data chunk header (8), which is 36, plus the sample bytes.
constexpr std::uint32_t kHeaderBytesAfterSize = 36;

// WAV is little-endian whatever the host is.
void PutLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  // Writes the lowest byte first; for example, 0x1234 with 2 bytes becomes 0x34, then 0x12.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::vector<std::int16_t> ToPcm16(const Samples& samples) {
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size());
  for (float s : samples) {
    // Full scale 1.0 becomes 32767 and -1.0 becomes -32767; 2.0 gives 65534, which is clamped to
    // 32767, and only samples below -1.0 reach -32768.
    const double scaled = std::nearbyint(static_cast<double>(s) * 32767.0);
    pcm.push_back(static_cast<std::int16_t>(std::clamp(scaled, -32768.0, 32767.0)));
  }
  return pcm;
}

void WriteWav(const std::filesystem::path& path, const Samples& samples, int sample_rate) {
  const std::vector<std::int16_t> pcm = ToPcm16(samples);
  const auto data_bytes = static_cast<std::uint32_t>(pcm.size() * sizeof(std::int16_t));
  // Bytes per frame: 1 channel × 16 bits / 8 = 2, so the byte rate is twice the sample rate, for
  // example 88200 at 44100 Hz.
  const std::uint32_t block_align = kChannels * kBitsPerSample / 8;

  std::string bytes;
  bytes.reserve(44 + data_bytes);
  bytes += "RIFF";
  PutLittleEndian(bytes, kHeaderBytesAfterSize + data_bytes, 4);
  bytes += "WAVEfmt ";
  PutLittleEndian(bytes, 16, 4);
  PutLittleEndian(bytes, kPcmFormat, 2);
  PutLittleEndian(bytes, kChannels, 2);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(sample_rate), 4);
  PutLittleEndian(bytes, static_cast<std::uint32_t>(sample_rate) * block_align, 4);
  PutLittleEndian(bytes, block_align, 2);
  PutLittleEndian(bytes, kBitsPerSample, 2);
  bytes += "data";
  PutLittleEndian(bytes, data_bytes, 4);
  // The cast keeps the two's-complement bit pattern, so -1 is written as 0xFF 0xFF.
  for (std::int16_t v : pcm) PutLittleEndian(bytes, static_cast<std::uint16_t>(v), 2);

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace soundgen
