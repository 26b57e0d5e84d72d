#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "core/picture_store.h"

namespace varlemo {

// No picture of ours comes near this size; a larger file is not read.
constexpr size_t kMaxPictureFileBytes = 16 * 1024 * 1024;

// The picture resources shipped beside the program: `<folder>/gif/<id>.png` (or .jpg) and
// `<folder>/design/<name>.png`, read into memory once. Only regular files up to the size
// above are read, and never in a way that waits; anything else under a picture's name (a
// directory, a FIFO, a device, an empty or oversized file) counts as a missing picture, with
// one log line naming the file.
class FilePictureStore : public MemoryPictureStore {
 public:
  using LogFunction = std::function<void(const std::string&)>;

  explicit FilePictureStore(const std::string& folder, LogFunction log = {});
  size_t ResourceCount() const { return resourceCount_; }

 private:
  size_t resourceCount_ = 0;
};

// Where the program keeps its pictures: the "pictures" folder beside the executable.
std::string PictureFolder(const std::string& programFolder);

}  // namespace varlemo
