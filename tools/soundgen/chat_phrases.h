// The canned phrases of chat.ini: section Phrase1 holds text phrases, Phrase2 the phrases that
// are also spoken. Each section has `num` and the rows under keys 1..num.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "profile_file.h"

namespace soundgen {

inline constexpr std::string_view kTextPhraseSection = "Phrase1";
inline constexpr std::string_view kVoicePhraseSection = "Phrase2";

// The client reads at most this many bytes of a value.
inline constexpr std::size_t kMaxValueBytes = 1023;

// Rows named by a `num` value: its leading number (blanks skipped), rounded half to even to a
// 16-bit integer. Anything else, a value outside 16 bits or a negative count gives no rows.
int PhraseCount(std::string_view num);

// Rows 1..num of `section`, in UTF-8; a missing key is an empty row.
// Throws std::runtime_error when a row is not valid GBK.
std::vector<std::string> ReadPhrases(const ProfileFile& file, std::string_view section);

// Reads the GBK file at `path`; throws std::runtime_error when it cannot be read.
std::vector<std::string> ReadPhraseFile(const std::filesystem::path& path,
                                        std::string_view section);

}  // namespace soundgen
