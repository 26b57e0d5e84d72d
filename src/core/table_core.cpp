#include "core/table_core.h"

#include "core/table_design.h"

namespace varlemo {
namespace {
constexpr int kChatLockMs = 800;
}

TableCore::TableCore(Platform& p, const PictureStore& store)
    : platform(p), pictures(store), TimerChat(p.Loop().CreateTimer()) {
  TimerChat->SetInterval(kChatLockMs);
  InitImageTables(images, state.ScaleX);
  LoadTableDesignPictures(pictures, ui);
}

TableCore::~TableCore() = default;

}  // namespace varlemo
