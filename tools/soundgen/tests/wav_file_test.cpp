/*
 * Tests WriteWav by reading the written file back and checking each header field at its fixed
 * offset and the sample bytes, plus ToPcm16 clamping and the exception for an unwritable path.
 */
#include "wav_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

namespace soundgen {
namespace {

std::uint32_t LittleEndian(const std::string& bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  // Walks from the last byte down so earlier bytes land lower; bytes 0x44 0xAC 0x00 0x00 give
  // 0xAC44, which is 44100.
  for (int i = width - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

TEST(WavFile, HeaderDescribesMono16BitPcmAndSamplesFollowLittleEndian) {
  const auto path = std::filesystem::path(testing::TempDir()) / "header.wav";
  WriteWav(path, {0.0f, 1.0f, -1.0f}, 22050);

  std::ifstream in(path, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A 44-byte header followed by three 16-bit samples.
  ASSERT_EQ(bytes.size(), 44u + 6u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  // The RIFF size leaves out the 8 bytes of its own id and size field.
  EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(LittleEndian(bytes, 16, 4), 16u);     // fmt chunk size
  EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u);      // PCM
  EXPECT_EQ(LittleEndian(bytes, 22, 2), 1u);      // mono
  EXPECT_EQ(LittleEndian(bytes, 24, 4), 22050u);  // sample rate
  // 22050 samples per second times 2 bytes per mono sample.
  EXPECT_EQ(LittleEndian(bytes, 28, 4), 44100u);  // bytes per second
  EXPECT_EQ(LittleEndian(bytes, 32, 2), 2u);      // block align
  EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);     // bits per sample
  EXPECT_EQ(bytes.substr(36, 4), "data");
  EXPECT_EQ(LittleEndian(bytes, 40, 4), 6u);
  EXPECT_EQ(LittleEndian(bytes, 44, 2), 0u);
  EXPECT_EQ(LittleEndian(bytes, 46, 2), 0x7FFFu);
  // -1.0 becomes -32767 (0x8001), mirroring +1.0 at 32767, rather than -32768.
  EXPECT_EQ(LittleEndian(bytes, 48, 2), 0x8001u);
}

TEST(WavFile, OverloudSamplesClampInsteadOfWrapping) {
  const std::vector<std::int16_t> pcm = ToPcm16({1.5f, -1.5f, 0.5f});
  // 0.5 times 32767 is 16383.5, stored as 16384; values past ±1 saturate at the int16 limits, so
  // -1.5 reaches -32768.
  EXPECT_EQ(pcm, (std::vector<std::int16_t>{32767, -32768, 16384}));
}

TEST(WavFile, UnwritablePathThrows) {
  EXPECT_THROW(WriteWav("/nonexistent-folder/x.wav", {0.0f}, 22050), std::runtime_error);
}

}  // namespace
}  // namespace soundgen
