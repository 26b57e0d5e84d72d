/*
 * Turns picture bytes into pixmaps, decoding each live byte buffer once. Entries are keyed by the
 * buffer's address, and a weak pointer tells whether that buffer still lives. Get decodes on a
 * miss and counts the decode, DropUnused prunes entries whose buffers are gone, and DecodedBytes
 * totals their pixels.
 */
#include "platform/qt/picture_cache.h"

#include <QImage>
#include <limits>

namespace varlemo::qt {

QPixmap PictureCache::Get(const PictureBytes& bytes) {
  if (!bytes) return {};
  auto found = entries_.find(bytes.get());
  // An expired entry at the same address belongs to bytes that were freed and reused.
  if (found != entries_.end() && !found->second.bytes.expired()) return found->second.pixmap;
  QPixmap pixmap;
  if (!bytes->empty() && bytes->size() <= static_cast<size_t>(std::numeric_limits<int>::max())) {
    pixmap = QPixmap::fromImage(QImage::fromData(bytes->data(), static_cast<int>(bytes->size())));
  }
  ++decodes_;
  // A failed decode is stored too, as a null pixmap, so bad bytes are not decoded again while they
  // live.
  entries_[bytes.get()] = Entry{bytes, pixmap};
  return pixmap;
}

size_t PictureCache::DecodedBytes() const {
  size_t total = 0;
  for (const auto& [bytes, entry] : entries_)
    total += static_cast<size_t>(entry.pixmap.width()) *
             static_cast<size_t>(entry.pixmap.height()) *
             static_cast<size_t>(entry.pixmap.depth()) / 8;
  return total;
}

void PictureCache::DropUnused() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.bytes.expired(); });
}

}  // namespace varlemo::qt
