// Looks values up in a Windows-style profile (INI) file the way the client's INI class does.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace soundgen {

class ProfileFile {
 public:
  // `bytes` is the file as stored (GBK). Section and key names are ASCII, and GBK never uses
  // '=' or a line break inside a character, so lines and keys can be split on the raw bytes.
  static ProfileFile Parse(std::string_view bytes);

  // The value's bytes in the file's encoding: the first matching section and key, names
  // compared without regard to case, blanks around the value and one pair of enclosing quotes
  // removed. Empty when the section or key is missing.
  std::optional<std::string> Value(std::string_view section, std::string_view key) const;

 private:
  struct Entry {
    std::string key;
    std::string value;
  };
  struct Section {
    std::string name;
    std::vector<Entry> entries;
  };
  std::vector<Section> sections_;
};

}  // namespace soundgen
