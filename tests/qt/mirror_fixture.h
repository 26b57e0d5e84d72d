#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/qt/control_mirror.h"

namespace varlemo::qt::testing {

// Encoded picture bytes: a w × h picture in one colour, with a second colour in its
// right half when given.
PictureBytes EncodedPicture(int width, int height, QColor color, const char* format = "PNG",
                            QColor rightHalf = QColor());
Picture PictureOf(PictureBytes bytes, int resourceId = 0);

// A small table window on the screen: a form at (100, 100) of 400 × 300 pixels in twips,
// and a grey picture box of pixel scale filling it, which holds the controls of a test.
class MirrorTest : public ::testing::Test {
 protected:
  MirrorTest();

  // Binds the form and waits until its window is on the screen.
  void Show();
  QWidget* WidgetOf(const Control& control) { return mirror.WidgetOf(control); }
  // A control of the given kind inside the picture box.
  Control& Add(ControlKind kind, double left, double top, double width, double height);
  // The colour the window shows at a point of the picture box, as drawn.
  QColor ColorAt(int x, int y);

  Form form{"MainForm"};
  Control pic{ControlKind::PictureBox, "Pic1"};
  std::vector<std::unique_ptr<Control>> controls;
  std::vector<std::string> errors;
  ControlMirror mirror;
};

constexpr uint32_t kGrey = 0x808080;

}  // namespace varlemo::qt::testing
