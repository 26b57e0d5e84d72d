#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>

namespace varlemo::testing {

// The event loop's longest wait between the ticks of a 10 ms timer while it runs: how long
// the loop stood still at most.
struct LoopTicks {
  LoopTicks() {
    QObject::connect(&timer, &QTimer::timeout, [this] {
      const qint64 now = clock.elapsed();
      longest = std::max(longest, now - last);
      last = now;
    });
    clock.start();
    timer.start(10);
  }
  QTimer timer;
  QElapsedTimer clock;
  qint64 last = 0;
  qint64 longest = 0;
};

}  // namespace varlemo::testing
