#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "core/picture_store.h"

namespace varlemo {

// The picture resources shipped beside the program: `<folder>/gif/<id>.png` (or .jpg) and
// `<folder>/design/<name>.png`. The folders are listed at once; each file is read into
// memory whole the first time its picture is asked for, and kept, so that start-up reads
// only the pictures it shows.
class FilePictureStore : public MemoryPictureStore {
 public:
  explicit FilePictureStore(const std::string& folder);
  size_t ResourceCount() const { return resourceCount_; }
  PictureBytes Find(std::string_view type, long id) const override;
  PictureBytes FindDesign(std::string_view name) const override;

 private:
  // A picture file and, once read, its bytes (empty when it could not be read).
  struct File {
    std::filesystem::path path;
    PictureBytes bytes;
  };
  static PictureBytes Read(File& file);

  size_t resourceCount_ = 0;
  mutable std::map<long, File> resources_;
  mutable std::map<std::string, File, std::less<>> designs_;
};

// Where the program keeps its pictures: the "pictures" folder beside the executable.
std::string PictureFolder(const std::string& programFolder);

}  // namespace varlemo
