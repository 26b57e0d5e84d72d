#include <gtest/gtest.h>

#include <QApplication>

// The Qt tests run without a display unless one is chosen explicitly.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
