/*
 * Lists the picture folders once when constructed. In gif, a file is keyed by its stem read as a
 * whole decimal number; in design, by its stem. Only paths are kept. Find and FindDesign read a
 * file through Read on its first request and keep the bytes in the mutable map entry. For names
 * the folders lack, they fall back to the MemoryPictureStore lookups.
 */
#include "core/file_picture_store.h"

#include <charconv>
#include <optional>

#include "platform/regular_file.h"

namespace varlemo {
namespace {

namespace fs = std::filesystem;

bool IsPictureFile(const fs::path& p) {
  return p.extension() == ".png" || p.extension() == ".jpg";
}

// Calls take(path) for each entry of the folder; a folder that is missing or cannot be read
// lists nothing (or what it listed so far).
template <typename Take>
void ForEachEntry(const fs::path& folder, Take take) {
  // An error at opening or at any step of the listing ends the loop through ec instead of
  // throwing.
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    take(it->path());
}

}  // namespace

FilePictureStore::FilePictureStore(const std::string& folder, LogFunction log)
    : log_(std::move(log)) {
  ForEachEntry(fs::path(folder) / "gif", [&](const fs::path& p) {
    const std::string stem = p.stem().string();
    long id = 0;
    auto [end, err] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
    // A stem such as "12a" leaves end short of the stem's end and is skipped. So is any file not
    // ending in a lowercase .png or .jpg.
    if (!IsPictureFile(p) || err != std::errc() || end != stem.data() + stem.size()) return;
    if (!Usable(p)) return;
    resources_[id] = File{p, nullptr};
    ++resourceCount_;
  });
  ForEachEntry(fs::path(folder) / "design", [&](const fs::path& p) {
    if (IsPictureFile(p) && Usable(p)) designs_[p.stem().string()] = File{p, nullptr};
  });
}

bool FilePictureStore::Usable(const fs::path& path) const {
  std::string why;
  const std::optional<size_t> size = ReadableFileSize(path.string(), kMaxPictureFileBytes, &why);
  // A readable file of zero bytes is refused with the reason "empty". A failed check keeps the
  // reason it wrote into why.
  if (size == size_t{0}) why = "empty";
  if (size && *size > 0) return true;
  if (log_) log_("picture " + path.string() + " not used: " + why);
  return false;
}

PictureBytes FilePictureStore::Read(File& file) const {
  if (!file.bytes) {
    // The file may have changed since it was listed: it is looked at again as it is read.
    std::string why;
    auto bytes = ReadRegularFile(file.path.string(), kMaxPictureFileBytes, &why);
    if (bytes && bytes->empty()) {
      bytes.reset();
      why = "empty";
    }
    if (!bytes && log_) log_("picture " + file.path.string() + " not used: " + why);
    // Even a failed read stores an empty vector, so each file is tried and logged at most once.
    // Later calls see the empty bytes and return nullptr without touching the disk.
    file.bytes = std::make_shared<const std::vector<uint8_t>>(bytes ? std::move(*bytes)
                                                                    : std::vector<uint8_t>{});
  }
  return file.bytes->empty() ? nullptr : file.bytes;
}

PictureBytes FilePictureStore::Find(std::string_view type, long id) const {
  if (type == "GIF") {
    if (auto file = resources_.find(id); file != resources_.end()) return Read(file->second);
  }
  return MemoryPictureStore::Find(type, id);
}

PictureBytes FilePictureStore::FindDesign(std::string_view name) const {
  if (auto file = designs_.find(name); file != designs_.end()) return Read(file->second);
  return MemoryPictureStore::FindDesign(name);
}

std::string PictureFolder(const std::string& programFolder) {
  return programFolder + "/pictures";
}

}  // namespace varlemo
