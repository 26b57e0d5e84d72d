#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>

struct xcb_connection_t;

namespace varlemo::bench {

// A top-level window that appeared on the screen: when the benchmark saw it, and its size.
struct MappedWindow {
  double seenAt = 0;  // monotonic seconds
  uint32_t window = 0;
  int width = 0, height = 0;
};

// Watches the X server named by DISPLAY for top-level windows being mapped.
class MapWatch {
 public:
  MapWatch();
  ~MapWatch();
  MapWatch(const MapWatch&) = delete;
  MapWatch& operator=(const MapWatch&) = delete;

  bool Connected() const { return connection_ != nullptr; }
  // Forgets the windows mapped so far.
  void Drain();
  // Waits until a top-level window of the process is mapped, at least minSide pixels wide
  // and high.
  std::optional<MappedWindow> WaitForWindowOf(pid_t pid, double seconds, int minSide = 0);

 private:
  pid_t OwnerOf(uint32_t window);

  xcb_connection_t* connection_ = nullptr;
  uint32_t root_ = 0;
  uint32_t pidAtom_ = 0;
};

}  // namespace varlemo::bench
