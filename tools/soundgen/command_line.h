// What soundgen is asked to do.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace soundgen {

// soundgen [--jobs N] [--espeak PROGRAM] <common-dir> <chat.ini>
struct GenerateRequest {
  std::filesystem::path common_dir;  // receives music/ and mj/
  std::filesystem::path chat_ini;    // the GBK phrase file whose Phrase2 rows get voices
  int jobs = 0;                      // espeak-ng processes at once; 0 picks one per core
  std::string espeak = "espeak-ng";
};

// soundgen --write-ini <utf8-source> <gbk-output>
struct WriteIniRequest {
  std::filesystem::path utf8_source;
  std::filesystem::path gbk_output;
};

using Request = std::variant<GenerateRequest, WriteIniRequest>;

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// `arguments` excludes the program name. Throws UsageError.
Request ParseCommandLine(const std::vector<std::string>& arguments);

std::string UsageText();

}  // namespace soundgen
