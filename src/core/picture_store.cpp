/*
 * Keeps resources by (type, id) and design pictures by name, as shared read-only byte vectors. The
 * loaders hand that shared pointer to a control's Picture, so many pictures share one vector.
 */
#include "core/picture_store.h"

namespace varlemo {

void MemoryPictureStore::Add(std::string type, long id, std::vector<uint8_t> bytes) {
  // A second Add with the same type and id replaces the first.
  resources_[{std::move(type), id}] =
      std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

void MemoryPictureStore::AddDesign(std::string name, std::vector<uint8_t> bytes) {
  designs_[std::move(name)] = std::make_shared<const std::vector<uint8_t>>(std::move(bytes));
}

PictureBytes MemoryPictureStore::Find(std::string_view type, long id) const {
  auto it = resources_.find({std::string(type), id});
  return it == resources_.end() ? nullptr : it->second;
}

PictureBytes MemoryPictureStore::FindDesign(std::string_view name) const {
  // designs_ has a transparent comparator, so a string_view key is looked up without building a
  // std::string.
  auto it = designs_.find(name);
  return it == designs_.end() ? nullptr : it->second;
}

bool SaveResGif(const PictureStore& store, long id, std::string_view resType, Picture& target) {
  PictureBytes bytes = store.Find(resType, id);
  // An empty resource counts as missing, and the target keeps its old fields.
  if (!bytes || bytes->empty()) return false;
  target.resourceId = static_cast<int>(id);
  target.designName.clear();
  target.data = std::move(bytes);
  return true;
}

bool LoadResPicture(const PictureStore& store, Control& control, long id) {
  // Works on a copy, so the control's picture is assigned only after a load succeeds.
  Picture picture = control.picture;
  if (!SaveResGif(store, id, "GIF", picture)) return false;
  control.picture = picture;
  return true;
}

bool LoadDesignPicture(const PictureStore& store, Control& control, std::string_view name) {
  PictureBytes bytes = store.FindDesign(name);
  if (!bytes) return false;
  // Design pictures carry resourceId 0 and their name. SaveResGif does the reverse: it sets the id
  // and clears the name.
  control.picture = Picture{0, std::string(name), std::move(bytes)};
  return true;
}

}  // namespace varlemo
