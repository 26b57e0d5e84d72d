#include "core/file_picture_store.h"

#include <charconv>
#include <filesystem>
#include <optional>

#include "platform/regular_file.h"

namespace varlemo {
namespace {

namespace fs = std::filesystem;

// The picture file's bytes, or nothing (said in the log) when it is no usable picture file.
std::optional<std::vector<uint8_t>> ReadPicture(const fs::path& path,
                                                const FilePictureStore::LogFunction& log) {
  std::string why;
  auto bytes = ReadRegularFile(path.string(), kMaxPictureFileBytes, &why);
  if (bytes && bytes->empty()) {
    bytes.reset();
    why = "empty";
  }
  if (!bytes && log) log("picture " + path.string() + " not used: " + why);
  return bytes;
}

bool IsPictureFile(const fs::path& p) {
  return p.extension() == ".png" || p.extension() == ".jpg";
}

// Calls take(path) for each entry of the folder; a folder that is missing or cannot be read
// lists nothing (or what it listed so far).
template <typename Take>
void ForEachEntry(const fs::path& folder, Take take) {
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    take(it->path());
}

}  // namespace

FilePictureStore::FilePictureStore(const std::string& folder, LogFunction log) {
  ForEachEntry(fs::path(folder) / "gif", [&](const fs::path& p) {
    const std::string stem = p.stem().string();
    long id = 0;
    auto [end, err] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
    if (!IsPictureFile(p) || err != std::errc() || end != stem.data() + stem.size()) return;
    if (auto bytes = ReadPicture(p, log)) {
      Add("GIF", id, std::move(*bytes));
      ++resourceCount_;
    }
  });
  ForEachEntry(fs::path(folder) / "design", [&](const fs::path& p) {
    if (!IsPictureFile(p)) return;
    if (auto bytes = ReadPicture(p, log)) AddDesign(p.stem().string(), std::move(*bytes));
  });
}

std::string PictureFolder(const std::string& programFolder) {
  return programFolder + "/pictures";
}

}  // namespace varlemo
