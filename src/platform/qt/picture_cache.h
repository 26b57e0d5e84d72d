#pragma once

#include <QPixmap>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/control_properties.h"

namespace varlemo::qt {

// Decoded pictures by the bytes they came from. Controls share the bytes of a picture (the
// store hands out one copy per resource), so 144 tiles showing 42 faces decode 42 times.
// An entry lives while its bytes live.
class PictureCache {
 public:
  // The picture of PNG or JPEG bytes; a null pixmap for no bytes or bytes that do not decode.
  QPixmap Get(const PictureBytes& bytes);
  // Forgets the pictures whose bytes are gone.
  void DropUnused();
  size_t Size() const { return entries_.size(); }
  long Decodes() const { return decodes_; }
  // The memory the decoded pictures take, in bytes.
  size_t DecodedBytes() const;

 private:
  struct Entry {
    std::weak_ptr<const std::vector<uint8_t>> bytes;
    QPixmap pixmap;
  };
  std::unordered_map<const std::vector<uint8_t>*, Entry> entries_;
  long decodes_ = 0;
};

}  // namespace varlemo::qt
