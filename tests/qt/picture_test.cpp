#include <QPixmap>

#include "mirror_fixture.h"
#include "platform/qt/model_values.h"

namespace varlemo::qt::testing {
namespace {

using Pictures = MirrorTest;

const QColor kGreyColor(0x80, 0x80, 0x80);

TEST_F(Pictures, NaturalSizeIsClippedStretchScalesToTheControl) {
  struct Case {
    const char* format;
    bool stretch;
    QColor farCorner;  // inside the control, beyond the picture's natural size
  };
  for (const Case& c : {Case{"PNG", false, kGreyColor}, Case{"PNG", true, Qt::blue},
                        Case{"JPEG", true, Qt::blue}}) {
    SCOPED_TRACE(std::string(c.format) + (c.stretch ? " stretched" : " natural"));
    // 10 × 10: red left half, blue right half; the control is 40 × 20.
    Control& image = Add(ControlKind::Image, 0, 0, 40, 20);
    image.picture = PictureOf(EncodedPicture(10, 10, Qt::red, c.format, Qt::blue));
    image.Stretch = c.stretch;
    Show();
    auto near = [](QColor a, QColor b) {
      return std::abs(a.red() - b.red()) < 40 && std::abs(a.green() - b.green()) < 40 &&
             std::abs(a.blue() - b.blue()) < 40;
    };
    EXPECT_TRUE(near(ColorAt(1, 1), Qt::red)) << ColorAt(1, 1).name().toStdString();
    EXPECT_TRUE(near(ColorAt(36, 17), c.farCorner)) << ColorAt(36, 17).name().toStdString();
    // Clipped to the control: nothing of it outside.
    EXPECT_TRUE(near(ColorAt(45, 5), kGreyColor));
    image.Visible = false;
  }
}

// What is painted into a form or picture box stays under its controls; a part of the
// source can be stretched over a larger place.
TEST_F(Pictures, PaintedPicturesLieUnderTheChildrenAndStretchTheirSource) {
  const Picture halves = PictureOf(EncodedPicture(2, 2, Qt::red, "PNG", Qt::blue));
  pic.Move(1500, 1500, 3000, 1500);  // the form shows around the picture box
  // Form units are twips: the right column of the source, stretched to 100 x 20 pixels, and
  // the whole picture at 20 x 20 pixels.
  form.painted = {{halves, 0, 0, 1500, 300, 15, 0, 15, 30}, {halves, 0, 600, 300, 300}};
  // Picture box units are pixels; an image covers part of what is painted.
  pic.painted = {{halves, 0, 0, 40, 40}};
  Control& cover = Add(ControlKind::Image, 30, 30, 10, 10);
  cover.picture = PictureOf(EncodedPicture(10, 10, Qt::green));
  Show();
  const QImage window = WidgetOf(form)->grab().toImage();
  EXPECT_EQ(window.pixelColor(5, 5), QColor(Qt::blue));
  EXPECT_EQ(window.pixelColor(95, 15), QColor(Qt::blue));
  EXPECT_EQ(window.pixelColor(3, 45), QColor(Qt::red));
  EXPECT_EQ(window.pixelColor(17, 45), QColor(Qt::blue));
  EXPECT_EQ(window.pixelColor(50, 50), QColor(Qt::white));  // back colour, nothing painted
  EXPECT_EQ(ColorAt(5, 5), QColor(Qt::red));
  EXPECT_EQ(ColorAt(25, 5), QColor(Qt::blue));
  EXPECT_EQ(ColorAt(35, 35), QColor(Qt::green));
  EXPECT_EQ(ColorAt(45, 5), QColor(0x80, 0x80, 0x80));
  // A cleared image shows the back colour again.
  pic.painted.clear();
  mirror.Sync();
  EXPECT_EQ(ColorAt(5, 5), QColor(0x80, 0x80, 0x80));
}

TEST_F(Pictures, SharedBytesDecodeOnceAndChangedPicturesShow) {
  const PictureBytes face = EncodedPicture(8, 8, Qt::green);
  for (int i = 0; i < 20; ++i) Add(ControlKind::Image, i * 10, 0, 8, 8).picture = PictureOf(face);
  Show();
  EXPECT_EQ(mirror.Pictures().Decodes(), 1);
  EXPECT_EQ(ColorAt(93, 3), QColor(Qt::green));
  controls[9]->picture = PictureOf(EncodedPicture(8, 8, Qt::yellow));
  mirror.Sync();
  EXPECT_EQ(ColorAt(93, 3), QColor(Qt::yellow));
  controls[9]->picture = Picture{};
  mirror.Sync();
  EXPECT_EQ(ColorAt(93, 3), kGreyColor);
}

TEST_F(Pictures, DecodedPicturesGoWithTheirBytes) {
  Control& image = Add(ControlKind::Image, 0, 0, 8, 8);
  Show();
  for (int i = 0; i < 70; ++i) {  // a new frame each pass, as a video would
    image.picture = PictureOf(EncodedPicture(8, 8, QColor(i, 0, 0)));
    mirror.Sync();
  }
  EXPECT_LT(mirror.Pictures().Size(), 70u);
}

TEST_F(Pictures, BytesThatDoNotDecodeShowNothing) {
  Control& image = Add(ControlKind::Image, 0, 0, 20, 20);
  image.picture = PictureOf(std::make_shared<const std::vector<uint8_t>>(100, 0x47));
  Show();
  EXPECT_EQ(ColorAt(5, 5), kGreyColor);
}

TEST_F(Pictures, PictureBoxesFillTheirBackColourImagesDoNot) {
  Control& box = Add(ControlKind::PictureBox, 0, 0, 20, 20);
  box.BackColor = RGBColor(0, 0, 255);
  Control& image = Add(ControlKind::Image, 30, 0, 20, 20);
  image.BackColor = RGBColor(255, 0, 0);
  Show();
  EXPECT_EQ(ColorAt(5, 5), QColor(Qt::blue));
  EXPECT_EQ(ColorAt(35, 5), kGreyColor);
}

TEST_F(Pictures, LabelsDrawTheirCaptionOverTheirBackUnlessSeeThrough) {
  Control& label = Add(ControlKind::Label, 0, 0, 80, 30);
  label.Caption = "麻将 88";
  label.ForeColor = RGBColor(255, 255, 0);
  label.BackColor = RGBColor(0, 0, 255);
  label.font.size = 14;
  label.font.bold = true;
  Show();
  const QImage drawn = WidgetOf(label)->grab().toImage();
  int text = 0;
  for (int y = 0; y < drawn.height(); ++y)
    for (int x = 0; x < drawn.width(); ++x) text += drawn.pixelColor(x, y) == QColor(Qt::yellow);
  EXPECT_GT(text, 20);
  EXPECT_EQ(ColorAt(78, 28), QColor(Qt::blue));
  label.BackTransparent = true;
  mirror.Sync();
  EXPECT_EQ(ColorAt(78, 28), kGreyColor);
}

TEST_F(Pictures, TooltipsCursorsAndFontsFollowTheModel) {
  Control& button = Add(ControlKind::Image, 0, 0, 16, 16);
  button.ToolTipText = "关闭";
  button.MousePointer = 99;
  button.MouseIcon = PictureOf(EncodedPicture(16, 16, Qt::white));
  Control& bar = Add(ControlKind::Label, 20, 0, 100, 16);
  bar.MousePointer = 15;
  bar.font = Font{"WenQuanYi Micro Hei", 10.5, true};
  Show();
  EXPECT_EQ(WidgetOf(button)->toolTip(), QString::fromUtf8("关闭"));
  EXPECT_EQ(WidgetOf(button)->cursor().shape(), Qt::BitmapCursor);
  EXPECT_EQ(WidgetOf(bar)->cursor().shape(), Qt::SizeAllCursor);
  EXPECT_TRUE(WidgetOf(bar)->font().bold());
  EXPECT_DOUBLE_EQ(WidgetOf(bar)->font().pointSizeF(), 10.5);
  bar.MousePointer = 0;
  button.MousePointer = 1;
  mirror.Sync();
  EXPECT_FALSE(WidgetOf(bar)->testAttribute(Qt::WA_SetCursor));
  EXPECT_EQ(WidgetOf(button)->cursor().shape(), Qt::ArrowCursor);
}

TEST(ModelValues, ColoursAreBlueGreenRed) {
  EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(0xFF8000), QColor(0, 128, 255));
  EXPECT_TRUE(ToQColor(0x8000000F).isValid());  // a system colour, not black
}

}  // namespace
}  // namespace varlemo::qt::testing
