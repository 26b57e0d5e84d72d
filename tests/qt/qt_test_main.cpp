#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "platform/qt/page_worker.h"

// The Qt tests run without a display unless one is chosen explicitly.
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  const int status = RUN_ALL_TESTS();
  // Every banner waits for its page threads as it goes; one that outlived that wait would
  // read the application object and the statics as they are destroyed.
  if (!varlemo::qt::PageThreadsEnded(varlemo::qt::PageWorkers::kEndMilliseconds)) {
    std::fprintf(stderr, "page threads still running at the end; ending without clean-up\n");
    std::fflush(nullptr);
    std::_Exit(status == 0 ? 1 : status);
  }
  return status;
}
