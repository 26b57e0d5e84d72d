#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace varlemo {

// The line grammar of private-profile files, on UTF-8 lines: "[name]" starts a section,
// "key=value" sets a key, ";" starts a comment; names match without regard to ASCII case.
namespace profile {

// Without the spaces, tabs and line breaks around it.
std::string Trim(std::string_view s);
std::string_view TrimView(std::string_view s);
// ASCII case folding only: GBK and UTF-8 multi-byte characters compare exactly.
bool SameName(std::string_view a, std::string_view b);
// The name folded as SameName folds it: two names are the same when their folds are equal.
std::string FoldedName(std::string_view name);
// The section a header line starts, or nothing for another line.
std::optional<std::string> SectionName(const std::string& line);
// Whether a line may start a section, judged by its first byte that is no space: the lines
// that are no header skip SectionName. True for every header in UTF-8 or in GBK.
bool MayStartSection(std::string_view line);
// Whether SectionName finds a section, without decoding the lines that cannot start one.
bool IsSectionHeader(const std::string& line);

struct KeyLine {
  std::string key;
  std::string value;
};
// The key and value of a key line, both trimmed, or nothing for another line.
std::optional<KeyLine> ParseKey(const std::string& line);
// The key of a key line as ParseKey finds it, without copying it.
std::optional<std::string_view> KeyName(std::string_view line);
// A value in matching single or double quotes loses them.
std::string Unquote(const std::string& value);
// Cuts a value to the bytes a buffer holds in the file's encoding, never inside a character.
std::string CutToBuffer(const std::string& value, size_t bufferSize);

}  // namespace profile
}  // namespace varlemo
