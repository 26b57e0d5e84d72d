#include "core/table_core.h"

#include "core/table_design.h"

namespace varlemo {
namespace {
constexpr int kSideBetTickMs = 1000;
constexpr int kChatLockMs = 800;
}  // namespace

TableCore::TableCore(Platform& p, const PictureStore& store)
    : platform(p),
      pictures(store),
      Timer1(p.Loop().CreateTimer()),
      TimerChat(p.Loop().CreateTimer()) {
  Timer1->SetInterval(kSideBetTickMs);
  TimerChat->SetInterval(kChatLockMs);
  InitImageTables(images, state.ScaleX);
  LoadTableDesignPictures(pictures, ui);
}

TableCore::~TableCore() {
  // The component outlives the client: its events must not reach a client that is gone.
  platform.Video().events = {};
}

}  // namespace varlemo
