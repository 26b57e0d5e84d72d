#include "core/file_picture_store.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace varlemo {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    Add("GIF", id, ReadAll(p));
    ++resourceCount_;
  }
  for (const auto& entry : fs::directory_iterator(fs::path(folder) / "design", ec)) {
    const fs::path& p = entry.path();
    if (IsPictureFile(p)) AddDesign(p.stem().string(), ReadAll(p));
  }
}

std::string PictureFolder(const std::string& programFolder) {
  return programFolder + "/pictures";
}

}  // namespace varlemo
