#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/controls.h"

namespace varlemo {

using PictureBytes = std::shared_ptr<const std::vector<uint8_t>>;

// The program's picture resources, keyed by (type, id). Only the type "GIF" is used; a
// resource may hold PNG or JPEG data.
class PictureStore {
 public:
  virtual ~PictureStore() = default;
  // The resource's bytes, or null when there is no such resource.
  virtual PictureBytes Find(std::string_view type, long id) const = 0;
  // A picture of the window designs by name, or null.
  virtual PictureBytes FindDesign(std::string_view name) const = 0;
};

// A store held in memory; the tests fill it by hand.
class MemoryPictureStore : public PictureStore {
 public:
  void Add(std::string type, long id, std::vector<uint8_t> bytes);
  void AddDesign(std::string name, std::vector<uint8_t> bytes);
  PictureBytes Find(std::string_view type, long id) const override;
  PictureBytes FindDesign(std::string_view name) const override;

 private:
  std::map<std::pair<std::string, long>, PictureBytes> resources_;
  std::map<std::string, PictureBytes, std::less<>> designs_;
};

// Decodes resource (id, type) into a picture held in memory: true on success; on any
// failure false, and the picture is left as it was. No file is written.
bool SaveResGif(const PictureStore& store, long id, std::string_view resType, Picture& target);

// Sets a control's picture from a resource; a missing resource leaves the old picture.
bool LoadResPicture(const PictureStore& store, Control& control, long id);

// Sets a control's picture from a window-design picture.
bool LoadDesignPicture(const PictureStore& store, Control& control, std::string_view name);

}  // namespace varlemo
