#include "core/file_picture_store.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <limits>

namespace varlemo {
namespace {

namespace fs = std::filesystem;

// The whole file in one read; empty when it cannot be read.
std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  if (error || !in ||
      size > static_cast<std::uintmax_t>(std::numeric_limits<std::streamsize>::max()))
    return {};
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

bool IsPictureFile(const fs::path& p) {
  return p.extension() == ".png" || p.extension() == ".jpg";
}

}  // namespace

FilePictureStore::FilePictureStore(const std::string& folder) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(folder) / "gif", ec)) {
    const fs::path& p = entry.path();
    const std::string stem = p.stem().string();
    long id = 0;
    auto [end, err] = std::from_chars(stem.data(), stem.data() + stem.size(), id);
    if (!IsPictureFile(p) || err != std::errc() || end != stem.data() + stem.size()) continue;
    resources_[id] = File{p, nullptr};
    ++resourceCount_;
  }
  for (const auto& entry : fs::directory_iterator(fs::path(folder) / "design", ec)) {
    const fs::path& p = entry.path();
    if (IsPictureFile(p)) designs_[p.stem().string()] = File{p, nullptr};
  }
}

PictureBytes FilePictureStore::Read(File& file) {
  if (!file.bytes) file.bytes = std::make_shared<const std::vector<uint8_t>>(ReadAll(file.path));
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
