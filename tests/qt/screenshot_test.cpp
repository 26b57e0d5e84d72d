/*
 * Draws a small tile table through the mirror fixture (a shaded felt, six painted tile faces, one
 * stretched raised tile and two labels) and saves a grab of the form as a PNG in the screenshot
 * folder. It then checks pixel statistics of the tile row and of the enlarged tile. TileFace and
 * Felt paint with QPainter and encode to PNG or JPEG bytes shared as PictureBytes.
 */
#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <set>

#include "mirror_fixture.h"

namespace varlemo::qt::testing {
namespace {

// A tile face as the picture resources hold them: ivory, a coloured rim and a character.
PictureBytes TileFace(const QString& glyph, QColor ink) {
  // 24 x 34 pixels, the size each tile control gets below.
  QImage image(24, 34, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setBrush(QColor(0xF4, 0xEE, 0xD8));
  painter.setPen(QPen(QColor(0x20, 0x60, 0x30), 2));
  // Inset by one pixel so the 2-pixel pen stays inside the image.
  painter.drawRoundedRect(QRectF(1, 1, 22, 32), 3, 3);
  painter.setPen(ink);
  painter.setFont(QFont("WenQuanYi Micro Hei", 13, QFont::Bold));
  painter.drawText(image.rect(), Qt::AlignCenter, glyph);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // PNG keeps the transparent corners outside the rounded rim.
  image.save(&buffer, "PNG");
  return std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
}

// The felt of the table: a radial shade of green.
PictureBytes Felt(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter painter(&image);
  // The radius is two thirds of the width, 202.7 at 304 wide; the corners lie about 175 from the
  // centre, near but short of the dark end.
  QRadialGradient shade(width / 2.0, height / 2.0, width / 1.5);
  shade.setColorAt(0, QColor(0x2E, 0x8B, 0x57));
  shade.setColorAt(1, QColor(0x0B, 0x3D, 0x1E));
  painter.fillRect(image.rect(), shade);
  painter.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  return std::make_shared<const std::vector<uint8_t>>(bytes.begin(), bytes.end());
}

using Screenshot = MirrorTest;

TEST_F(Screenshot, ASmallTableWithPicturesIsDrawn) {
  // These moves are in twips at 15 per pixel: a 320 x 200 pixel form.
  form.Move(0, 0, 320 * 15, 200 * 15);
  form.BackColor = RGBColor(0x30, 0x20, 0x10);
  pic.Move(8 * 15, 20 * 15, 304 * 15, 172 * 15);
  pic.picture = PictureOf(Felt(304, 172));
  Control title(ControlKind::Label, "lcaption");
  title.SetContainer(&form);
  title.Move(300, 45, 3000, 240);
  title.Caption = "Varlemo麻将";
  title.ForeColor = kColorWhite;
  title.BackTransparent = true;
  title.font.bold = true;
  title.font.size = 10.5;

  const QString glyphs[] = {"一", "二", "三", "東", "中", "發"};
  const QColor inks[] = {Qt::black, Qt::black, Qt::black, Qt::darkBlue, Qt::red, Qt::darkGreen};
  for (int i = 0; i < 6; ++i) {
    Control& tile = Add(ControlKind::Image, 40 + i * 24.5, 110, 24, 34);
    tile.picture = PictureOf(TileFace(glyphs[i], inks[i]));
  }
  Control& big = Add(ControlKind::Image, 120, 20, 48, 68);  // a raised tile, drawn larger
  big.picture = controls[4]->picture;
  big.Stretch = true;
  Control& status = Add(ControlKind::Label, 200, 20, 96, 40);
  status.Caption = "正在连接服务器...";
  status.ForeColor = RGBColor(255, 255, 0);
  status.BackTransparent = true;
  Show();

  // grab paints the form's widget into a pixmap of its own, read back here as an image.
  const QImage shot = WidgetOf(form)->grab().toImage();
  const QString folder = VARLEMO_SCREENSHOT_DIR;
  ASSERT_TRUE(QDir().mkpath(folder));
  const QString path = folder + "/qt_widgets_table.png";
  ASSERT_TRUE(shot.save(path)) << path.toStdString();

  // The row of tiles is not blank: ivory faces, green rims, ink of several colours.
  std::set<QRgb> colours;
  int ivory = 0;
  // The scan spans the tile row offset by pic's place (8, 20): x from 48 to 48 + 5 x 24.5 + 24 =
  // 194.5, y from 130 to 163.
  for (int y = 130; y < 164; ++y) {
    for (int x = 48; x < 195; ++x) {
      const QRgb pixel = shot.pixel(x, y);
      colours.insert(pixel);
      // Only exact, unblended face pixels count as ivory; antialiased rims and glyph edges add to
      // the set of colours.
      ivory += pixel == QColor(0xF4, 0xEE, 0xD8).rgb();
    }
  }
  EXPECT_GT(colours.size(), 30u);
  // More than 1,200 of the 6 x 24 x 34 = 4,896 tile pixels must be plain face.
  EXPECT_GT(ivory, 6 * 200);
  // The stretched tile is twice the size: its red character is big.
  int red = 0;
  // The big tile at (120, 20) in pic sits at (128, 40) on the form, 48 x 68 pixels: the scan
  // covers it exactly.
  for (int y = 40; y < 108; ++y)
    for (int x = 128; x < 176; ++x) {
      const QColor c = shot.pixelColor(x, y);
      // A loose test of red, since scaling blends the glyph's edges.
      red += c.red() > 200 && c.green() < 60 && c.blue() < 60;
    }
  EXPECT_GT(red, 150);
}

}  // namespace
}  // namespace varlemo::qt::testing
