#pragma once

#include <string>

#include "core/picture_store.h"

namespace varlemo {

// The picture resources shipped beside the program: `<folder>/gif/<id>.png` (or .jpg) and
// `<folder>/design/<name>.png`, read into memory once.
class FilePictureStore : public MemoryPictureStore {
 public:
  explicit FilePictureStore(const std::string& folder);
  size_t ResourceCount() const { return resourceCount_; }

 private:
  size_t resourceCount_ = 0;
};

// Where the program keeps its pictures: the "pictures" folder beside the executable.
std::string PictureFolder(const std::string& programFolder);

}  // namespace varlemo
