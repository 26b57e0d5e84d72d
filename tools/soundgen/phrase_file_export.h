// Turns the readable UTF-8 phrase file kept in the source tree into the GBK file the client reads.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace soundgen {

// Converts line by line, keeping line endings; a leading UTF-8 byte order mark is dropped.
// Throws std::runtime_error naming the line that cannot be expressed in GBK.
std::string PhraseFileToGbk(std::string_view utf8);

// Reads `source`, writes `output` (creating its folder) unless it already holds the same bytes.
// Throws std::runtime_error.
void ExportPhraseFile(const std::filesystem::path& source, const std::filesystem::path& output);

}  // namespace soundgen
