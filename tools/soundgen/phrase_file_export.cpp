/*
 * Converts the UTF-8 phrase source to GBK and writes it only when the bytes differ.
 * PhraseFileToGbk passes each line, newline included, to Utf8ToGbk, so a failure can carry its
 * line number. ExportPhraseFile reads the source, converts it, compares the result with the
 * existing output and rewrites the output only when they differ.
 */
#include "phrase_file_export.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "gbk_text.h"

namespace soundgen {

std::string PhraseFileToGbk(std::string_view utf8) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (utf8.starts_with(kByteOrderMark)) utf8.remove_prefix(kByteOrderMark.size());
  std::string gbk;
  int line_number = 1;
  // An empty source yields an empty result, written as an empty file.
  while (!utf8.empty()) {
    const std::size_t end = utf8.find('\n');
    // The newline stays in the slice, so "\r\n" endings pass through; a last line without a
    // newline is converted as is.
    const std::size_t length = end == std::string_view::npos ? utf8.size() : end + 1;
    try {
      gbk += Utf8ToGbk(utf8.substr(0, length));
    } catch (const std::runtime_error& error) {
      // The byte offset in the message is counted within that line, not the whole file.
      throw std::runtime_error("line " + std::to_string(line_number) + ": " + error.what());
    }
    utf8.remove_prefix(length);
    ++line_number;
  }
  return gbk;
}

void ExportPhraseFile(const std::filesystem::path& source, const std::filesystem::path& output) {
  std::ifstream in(source, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + source.string());
  const std::string utf8{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string gbk;
  try {
    gbk = PhraseFileToGbk(utf8);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(source.string() + ", " + error.what());
  }
  // An unchanged file keeps its time stamp, so the voices made from it are not made again.
  std::ifstream existing(output, std::ios::binary);
  if (existing && std::string{std::istreambuf_iterator<char>(existing),
                              std::istreambuf_iterator<char>()} == gbk) {
    return;
  }
  // The comparison stream is closed before the same file is truncated for writing.
  existing.close();
  if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path());
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out.write(gbk.data(), static_cast<std::streamsize>(gbk.size()));
  // Closing before the check makes a failed flush count as a write failure.
  out.close();
  if (!out) throw std::runtime_error("cannot write " + output.string());
}

}  // namespace soundgen
