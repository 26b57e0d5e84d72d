#include "core/table_core.h"

#include "core/table_design.h"

namespace varlemo {

TableCore::TableCore(Platform& p, const PictureStore& store) : platform(p), pictures(store) {
  InitImageTables(images, state.ScaleX);
  LoadTableDesignPictures(pictures, ui);
}

TableCore::~TableCore() = default;

}  // namespace varlemo
