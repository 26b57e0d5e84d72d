// The chat bar on the Qt backend at both screen scales, laid out as start-up lays it out and
// drawn with the program's own pictures: a typed line shows its whole height, the tails of
// g, j, p, q and y included, and the send button shows its whole picture with no control
// over any part of it.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <memory>

#include "core/file_picture_store.h"
#include "core/image_tables.h"
#include "core/table_layout.h"
#include "core/table_panels.h"
#include "link/client.h"
#include "platform/headless/headless_platform.h"
#include "platform/qt/control_mirror.h"
#include "platform/qt/text_box_binder.h"
#include "support/drawn_text.h"
#include "wiring/wire_client.h"

namespace varlemo {
namespace {

const QString kTyped = QStringLiteral("gjpqy fghij 你好");

// The rows of a picture in which a pixel's green is well above black: the ink of light text
// on black, its faint edges left out.
struct InkRows {
  int first = -1, last = -1;
  int Height() const { return first < 0 ? 0 : last - first + 1; }
};
InkRows RowsWithInk(const QImage& image, const QRect& area) {
  InkRows rows;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      if (qGreen(image.pixel(x, y)) < 100) continue;
      if (rows.first < 0) rows.first = y;
      rows.last = y;
      break;
    }
  return rows;
}

// The line as the font draws it with room to spare: white on black, nothing cut.
InkRows UncutRows(const QFont& font, const QString& text) {
  const QImage image = DrawnWithRoom(text, font);
  return RowsWithInk(image, image.rect());
}

// How far a drawn picture differs from a picture of its size, as the mean difference of a
// colour channel over the picture's opaque pixels (the table shows through the others).
double MeanDifference(const QImage& drawn, const QImage& picture) {
  double sum = 0;
  long count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = drawn.pixel(x, y), q = picture.pixel(x, y);
      if (qAlpha(q) < 250) continue;
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
      ++count;
    }
  return count == 0 ? 255 : sum / (3.0 * count);
}

// The table window at a screen scale, with the program's pictures, laid out as start-up
// lays it out and shown on the Qt backend.
class ChatBarOnQt : public ::testing::TestWithParam<float> {
 protected:
  ChatBarOnQt()
      : pictures(PictureFolder(VARLEMO_BUILD_DIR "/bin")),
        client(std::make_unique<Client>(platform, pictures)) {
    WireClient(*client);
    const float scale = GetParam();
    TableControls& ui = client->ui;
    client->state.ScaleX = client->state.ScaleY = scale;
    InitImageTables(client->images, scale);
    ui.Pic1.Width = (scale < 1 ? 800 : 1024) * kTwipsPerPixel;
    ui.Pic1.Height = (scale < 1 ? 600 : 768) * kTwipsPerPixel;
    InitTableLayout(*client);
    InitTablePanels(*client);
    ui.MainForm.Move(0, 0, 1060 * kTwipsPerPixel, 820 * kTwipsPerPixel);
    ui.MainForm.Visible = true;
    mirror.onUncaughtError = [](const std::string& what) { ADD_FAILURE() << what; };
    mirror.Bind(ui.MainForm);
  }

  bool Shown() { return QTest::qWaitForWindowExposed(mirror.WidgetOf(client->ui.MainForm)); }

  headless::HeadlessPlatform platform;
  FilePictureStore pictures;
  std::unique_ptr<Client> client;
  qt::ControlMirror mirror;
};

TEST_P(ChatBarOnQt, ATypedLineShowsItsWholeHeightInTheBox) {
  ASSERT_TRUE(Shown());
  auto* box = dynamic_cast<qt::TextBoxEdit*>(mirror.WidgetOf(client->ui.Chat));
  ASSERT_NE(box, nullptr);
  box->setFocus();
  for (const QChar c : kTyped)  // key presses with their characters, as a keyboard gives them
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(c), Qt::NoModifier);
  mirror.Sync();
  EXPECT_EQ(std::string(client->ui.Chat.Caption), kTyped.toStdString());
  box->clearFocus();  // no caret in the picture

  const QRect room = box->TextRoom();
  const QFontMetrics metrics(box->font());
  EXPECT_LE(metrics.height(), room.height());
  const InkRows shown = RowsWithInk(box->grab().toImage(), room);
  const InkRows uncut = UncutRows(box->font(), kTyped);
  EXPECT_GE(shown.Height(), uncut.Height())
      << "the box shows rows " << shown.first << ".." << shown.last << " of its room " << room.top()
      << ".." << room.bottom();
  // The line fills the box: its letters were not made smaller than the box needs.
  EXPECT_GE(4 * shown.Height(), 3 * room.height());
}

TEST_P(ChatBarOnQt, TheSendButtonShowsItsWholePictureWithNothingOverIt) {
  ASSERT_TRUE(Shown());
  const Control& send = client->ui.AnNiu(0);
  QWidget* button = mirror.WidgetOf(send);
  QWidget* table = mirror.WidgetOf(client->ui.Pic1);
  ASSERT_NE(button, nullptr);
  ASSERT_NE(table, nullptr);
  const QRect place = button->geometry();
  for (int y = place.top(); y <= place.bottom(); y += 2)
    for (int x = place.left(); x <= place.right(); x += 2)
      ASSERT_EQ(table->childAt(x, y), button)
          << "at " << x << "," << y << " of " << place.left() << "," << place.top() << " "
          << place.width() << "x" << place.height();

  const PictureBytes bytes = pictures.Find("GIF", send.picture.resourceId);
  ASSERT_TRUE(bytes);
  const QImage picture = QImage::fromData(bytes->data(), static_cast<int>(bytes->size()))
                             .convertToFormat(QImage::Format_ARGB32)
                             .scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const QImage drawn = button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(drawn.size(), picture.size());
  EXPECT_LT(MeanDifference(drawn, picture), 12.0);
}

INSTANTIATE_TEST_SUITE_P(Scales, ChatBarOnQt, ::testing::Values(1.0f, 0.78125f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           return info.param < 1 ? std::string("Reduced") : std::string("Full");
                         });

}  // namespace
}  // namespace varlemo
