#include <QWindow>

#include "mirror_fixture.h"
#include "platform/video_frame.h"

namespace varlemo::qt::testing {
namespace {

using VideoViews = MirrorTest;

// A w x h frame: red on the left half, blue on the right.
VideoFrame Halves(int width, int height) {
  RgbPixels pixels{{width, height}, std::vector<uint8_t>(static_cast<size_t>(width) * height * 3)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      uint8_t* p = pixels.rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
      p[0] = x < width / 2 ? 255 : 0;
      p[2] = x < width / 2 ? 0 : 255;
    }
  return EncodeBmpFrame(pixels);
}

TEST_F(VideoViews, BlackUntilTheFirstFrameThenTheLastGoodFrameScaledToTheView) {
  Control& view = Add(ControlKind::Video, 10, 10, 160, 120);
  std::vector<std::pair<double, double>> moves;
  view.events.mouseMove = [&](MouseButton, int, double x, double y) { moves.emplace_back(x, y); };
  Show();
  EXPECT_EQ(ColorAt(90, 70), QColor(Qt::black));

  ASSERT_TRUE(PutFrameOnView(view, Halves(8, 6)));
  mirror.Sync();
  // Scaled: the left half of the view is red, the right half blue, up to its edges.
  EXPECT_EQ(ColorAt(12, 12), QColor(Qt::red));
  EXPECT_EQ(ColorAt(60, 125), QColor(Qt::red));
  EXPECT_EQ(ColorAt(115, 12), QColor(Qt::blue));
  EXPECT_EQ(ColorAt(167, 127), QColor(Qt::blue));
  EXPECT_EQ(ColorAt(172, 70), QColor(0x80, 0x80, 0x80));  // nothing beyond the view

  // Bytes that are not a frame, put there by hand: the view keeps its picture.
  std::vector<uint8_t> broken = Halves(8, 6);
  broken.resize(60);
  view.picture = PictureOf(std::make_shared<const std::vector<uint8_t>>(broken));
  mirror.Sync();
  EXPECT_EQ(ColorAt(12, 12), QColor(Qt::red));
  EXPECT_EQ(ColorAt(167, 127), QColor(Qt::blue));

  // The mouse over the view is the control's own event, in its container's units.
  QWidget* widget = WidgetOf(view);
  QTest::mouseMove(widget->window()->windowHandle(), widget->mapTo(widget->window(), QPoint(5, 6)));
  ASSERT_FALSE(moves.empty());
  EXPECT_EQ(moves.back(), (std::pair<double, double>{5, 6}));
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace varlemo::qt::testing
