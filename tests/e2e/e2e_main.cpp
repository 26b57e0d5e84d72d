#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cstdlib>

// The one main of the end-to-end programs. They start processes and wait on Qt's clock, and
// those on an X server of their own read its screen, so each runs a GUI application. Without
// a display (while the tests are listed at build time, say) the offscreen platform serves.
int main(int argc, char** argv) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
