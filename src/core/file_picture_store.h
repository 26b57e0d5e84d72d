#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "core/picture_store.h"

namespace varlemo {

// No picture of ours comes near this size; a larger file is not read.
constexpr size_t kMaxPictureFileBytes = 16 * 1024 * 1024;

// The picture resources shipped beside the program: `<folder>/gif/<id>.png` (or .jpg) and
// `<folder>/design/<name>.png`. The folders are listed at once; each file is read into
// memory whole the first time its picture is asked for, and kept, so that start-up reads
// only the pictures it shows. Only regular files up to the size above are read, and never
// in a way that waits; anything else under a picture's name (a directory, a FIFO, a device,
// an empty or oversized file) counts as a missing picture, with one log line naming the file.
class FilePictureStore : public MemoryPictureStore {
 public:
  using LogFunction = std::function<void(const std::string&)>;

  explicit FilePictureStore(const std::string& folder, LogFunction log = {});
  size_t ResourceCount() const { return resourceCount_; }
  PictureBytes Find(std::string_view type, long id) const override;
  PictureBytes FindDesign(std::string_view name) const override;

 private:
  // A picture file and, once read, its bytes (empty when it could not be read).
  struct File {
    std::filesystem::path path;
    PictureBytes bytes;
  };
  PictureBytes Read(File& file) const;
  // Whether the file can be a picture now; says in the log why not.
  bool Usable(const std::filesystem::path& path) const;

  LogFunction log_;
  size_t resourceCount_ = 0;
  mutable std::map<long, File> resources_;
  mutable std::map<std::string, File, std::less<>> designs_;
};

// Where the program keeps its pictures: the "pictures" folder beside the executable.
std::string PictureFolder(const std::string& programFolder);

}  // namespace varlemo
