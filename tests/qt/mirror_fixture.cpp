/*
 * Builds test pictures encoded in memory, and sets up MirrorTest, whose constructor lays out a
 * form with a grey picture box before any test binds it with Show.
 */
#include "mirror_fixture.h"

#include <QBuffer>

namespace varlemo::qt::testing {

PictureBytes EncodedPicture(int width, int height, QColor color, const char* format,
                            QColor rightHalf) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(color);
  // The default QColor is invalid and means one colour throughout; otherwise columns from width /
  // 2 on take the second colour, so an odd width gives the right half the extra column.
  if (rightHalf.isValid()) {
    for (int y = 0; y < height; ++y)
      for (int x = width / 2; x < width; ++x) image.setPixelColor(x, y, rightHalf);
  }
  QByteArray encoded;
  QBuffer buffer(&encoded);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  // The encoded bytes are copied into a shared vector of const bytes.
  return std::make_shared<const std::vector<uint8_t>>(encoded.begin(), encoded.end());
}

Picture PictureOf(PictureBytes bytes, int resourceId) {
  Picture picture;
  picture.resourceId = resourceId;
  picture.data = std::move(bytes);
  return picture;
}

MirrorTest::MirrorTest() {
  // Widgets that earlier tests left for deletion go now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  // 1500, 1500, 6000 and 4500 twips put the window at (100, 100), 400 × 300 pixels.
  form.Move(1500, 1500, 6000, 4500);
  form.Visible = true;
  pic.SetContainer(&form);
  pic.Move(0, 0, 6000, 4500);
  pic.BackColor = kGrey;
  // Errors the mirror could not pass on are kept in errors for tests to inspect.
  mirror.onUncaughtError = [this](const std::string& what) { errors.push_back(what); };
}

void MirrorTest::Show() {
  mirror.Bind(form);
  // A failed ASSERT here returns from Show only; the calling test goes on.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(form)));
}

Control& MirrorTest::Add(ControlKind kind, double left, double top, double width, double height) {
  // Names c0, c1 and so on come from the count, so each added control has its own name.
  controls.push_back(std::make_unique<Control>(kind, "c" + std::to_string(controls.size())));
  Control& control = *controls.back();
  control.SetContainer(&pic);
  control.Move(left, top, width, height);
  return control;
}

QColor MirrorTest::ColorAt(int x, int y) {
  // The picture box is rendered afresh, so x and y are its own pixel coordinates.
  const QImage image = WidgetOf(pic)->grab().toImage();
  return image.pixelColor(x, y);
}

}  // namespace varlemo::qt::testing
