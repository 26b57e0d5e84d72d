/*
 * Paints the backgrounds of the dialog, the two score boards, the sound panel and its row labels,
 * and the player card. Each public function makes a transparent canvas with NewCanvas, turns on
 * smoothing, paints in a fixed order and returns the image. Later steps paint over earlier ones.
 * The two boards and the sound panel share one wooden ground from PaintBoardGround and a gold
 * title from PaintTitle. The boards add columns of sunken cells from PaintCell and the corner
 * marks. The dialog panel has its own red and brown frame and the central ornament.
 */
#include "form_art.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <vector>

#include "paint_kit.h"

namespace artgen {
namespace {

// The light and dark board colours become the top and bottom of FillWood's gradient. kRedFrame is
// used for the dialog rim and for the ornament's centre dot.
constexpr QColor kBoardLight{0x6a, 0x34, 0x14};
constexpr QColor kBoardDark{0x2c, 0x12, 0x04};
constexpr QColor kRedFrame{0xa8, 0x16, 0x10};

// Callers pass the board width as the seed, so boards of different widths get different grain. The
// 2 px gold pen is centred on a rectangle inset by 1, so the whole line stays inside the image.
// The corner radii drop from 10 to 9 to 7 as the inset grows, so the inner lines follow the outer
// curve.
void PaintBoardGround(QPainter& painter, QSize size, int seed) {
  QPainterPath ground;
  ground.addRoundedRect(QRectF(0, 0, size.width(), size.height()), 10, 10);
  FillWood(painter, ground, kBoardLight, kBoardDark, seed);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette::kGold, 2));
  painter.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 9, 9);
  painter.setPen(QPen(QColor(255, 230, 170, 90), 1));
  painter.drawRoundedRect(QRectF(4.5, 4.5, size.width() - 9, size.height() - 9), 7, 7);
}

// The bevel's "light" argument is the dark colour and its "dark" argument is the pale one. This
// puts shade on the top-left and light on the bottom-right, so the cell reads as sunken. Radius 0
// keeps its corners square.
void PaintCell(QPainter& painter, const QRectF& rect, const QColor& fill) {
  painter.setPen(QPen(palette::kGoldDark, 1));
  painter.setBrush(fill);
  painter.drawRect(rect);
  DrawBevel(painter, rect.adjusted(1, 1, -1, -1), 0, QColor(0, 0, 0, 90),
            QColor(255, 230, 170, 60));
}

// The minimise and close marks in a board's top right corner.
void PaintCornerMarks(QPainter& painter, const QRectF& minimise, const QRectF& close) {
  // Index 1 is always the close mark and gets the red gradient. The minimise mark gets brown.
  const QRectF marks[] = {minimise, close};
  for (int i = 0; i < 2; ++i) {
    const bool is_close = i == 1;
    QLinearGradient fill(marks[i].topLeft(), marks[i].bottomLeft());
    fill.setColorAt(0, is_close ? QColor(0xe0, 0x50, 0x38) : QColor(0x9a, 0x64, 0x34));
    fill.setColorAt(1, is_close ? QColor(0x88, 0x12, 0x06) : QColor(0x4a, 0x28, 0x10));
    painter.setPen(QPen(palette::kGold, 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(marks[i], 3, 3);
  }
  // Both glyphs are drawn after the two faces so that they sit on top. Minimise is an 8 px bar 3
  // px below its centre. Close is an 8 x 8 cross.
  painter.setPen(QPen(palette::kGoldPale, 1.8, Qt::SolidLine, Qt::RoundCap));
  const QPointF m = minimise.center();
  painter.drawLine(m + QPointF(-4, 3), m + QPointF(4, 3));
  const QPointF c = close.center();
  painter.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
  painter.drawLine(c + QPointF(-4, 4), c + QPointF(4, -4));
}

// DrawText keeps its default em fit. The outline pen is 0.8 + 2 × 1.2 = 3.2 wide, and the fill
// stroke is 0.8 wide. So the glyphs swell by 0.4 px on each side and the dark rim shows 1.2 px
// beyond that.
void PaintTitle(QPainter& painter, const QString& title, const QRectF& box) {
  TextStyle style;
  style.fill = palette::kGoldPale;
  style.outline = QColor(0x20, 0x08, 0x00, 220);
  style.outline_width = 1.2;
  style.embolden = 0.8;
  DrawText(painter, title, box, style);
}

// A cloud-scroll ornament: a gold medallion flanked by curling arms.
void PaintOrnament(QPainter& painter, QPointF centre, qreal width) {
  // save and restore keep the caller's pen and brush, because this function changes both.
  painter.save();
  painter.setPen(QPen(palette::kGoldDark, 1));
  QLinearGradient gold(centre.x(), centre.y() - 10, centre.x(), centre.y() + 10);
  gold.setColorAt(0, palette::kGoldPale);
  gold.setColorAt(1, palette::kGold);
  painter.setBrush(gold);
  // side mirrors each arm. An arm starts 8 px from the centre and ends at half the width. With
  // width 120 the tips and their knobs sit at x ±60, y −2.
  for (int side : {-1, 1}) {
    QPainterPath arm;
    arm.moveTo(centre + QPointF(side * 8, -4));
    arm.cubicTo(centre + QPointF(side * width * 0.25, -12), centre + QPointF(side * width * 0.4, 6),
                centre + QPointF(side * width * 0.5, -2));
    arm.cubicTo(centre + QPointF(side * width * 0.42, 10),
                centre + QPointF(side * width * 0.22, -2), centre + QPointF(side * 8, 5));
    arm.closeSubpath();
    painter.drawPath(arm);
    painter.drawEllipse(centre + QPointF(side * width * 0.5, -2), 3, 3);
  }
  // The medallion is drawn after the arms, so its 10 px radius covers their inner ends, which
  // start at ±8.
  painter.drawEllipse(centre, 10, 10);
  // The red dot goes on last, over the gold medallion.
  painter.setBrush(kRedFrame);
  painter.drawEllipse(centre, 5, 5);
  painter.restore();
}

}  // namespace

// The red rounded rectangle fills the whole panel. The brown gradient is inset by 5, so 5 px of
// red frame shows around it.
QImage PaintDialogPanel() {
  constexpr int kWidth = 320;
  constexpr int kHeight = 180;
  QImage image = NewCanvas(kWidth, kHeight);
  QPainter painter(&image);
  SetSmooth(painter);
  const QRectF whole(0, 0, kWidth, kHeight);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kRedFrame);
  painter.drawRoundedRect(whole, 8, 8);
  const QRectF inner = whole.adjusted(5, 5, -5, -5);
  QLinearGradient brown(inner.topLeft(), inner.bottomLeft());
  brown.setColorAt(0, QColor(0x8a, 0x52, 0x26));
  brown.setColorAt(1, QColor(0x3a, 0x1a, 0x06));
  painter.setBrush(brown);
  painter.drawRoundedRect(inner, 5, 5);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(palette::kGold, 1));
  // The half-pixel offsets put both 1 px gold lines on whole pixels. The outer line covers pixels
  // 0..1, and the inner line sits just outside the brown area.
  painter.drawRoundedRect(whole.adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
  painter.drawRoundedRect(inner.adjusted(-0.5, -0.5, 0.5, 0.5), 5, 5);
  // The ornament is centred at x 160, 10 px from the top, and spans 120 px.
  PaintOrnament(painter, QPointF(kWidth / 2.0, 10), 120);
  return image;
}

// The 640 x 480 board is wood-grounded with seed 640.
QImage PaintScoreBoard() {
  const QSize size(640, 480);
  QImage image = NewCanvas(size.width(), size.height());
  QPainter painter(&image);
  SetSmooth(painter);
  PaintBoardGround(painter, size, 640);
  PaintTitle(painter, QStringLiteral("本局战绩"), QRectF(250, 6, 140, 20));
  // One column per seat: header with avatar and name, the result lines, the final score.
  const std::vector<QRectF> columns = {QRectF(5, 0, 154, 0), QRectF(161, 0, 158, 0),
                                       QRectF(321, 0, 160, 0), QRectF(483, 0, 152, 0)};
  // Only each column's left edge and width are used; the rows are fixed. The header runs from 29
  // to 81, then a 2 px gap. The body runs from 83 to 414, then a 4 px gap. The footer runs from
  // 418 to 474, leaving 6 px above the bottom edge.
  for (const QRectF& column : columns) {
    PaintCell(painter, QRectF(column.left(), 29, column.width(), 52), QColor(0x50, 0x24, 0x0a));
    PaintCell(painter, QRectF(column.left(), 83, column.width(), 331), QColor(0xff, 0xc0, 0x80));
    PaintCell(painter, QRectF(column.left(), 418, column.width(), 56), QColor(0xf8, 0xe8, 0xc8));
  }
  // The two marks touch: minimise covers x 598..617 and close covers 618..638.
  PaintCornerMarks(painter, QRectF(598, 8, 19, 19), QRectF(618, 8, 20, 19));
  return image;
}

// Same layout as the score board, but 655 x 454 with five narrower columns.
QImage PaintHistoryBoard() {
  const QSize size(655, 454);
  QImage image = NewCanvas(size.width(), size.height());
  QPainter painter(&image);
  SetSmooth(painter);
  PaintBoardGround(painter, size, 655);
  PaintTitle(painter, QStringLiteral("历史战绩"), QRectF(257, 4, 140, 18));
  const std::vector<QRectF> columns = {QRectF(6, 0, 125, 0), QRectF(133, 0, 125, 0),
                                       QRectF(259, 0, 131, 0), QRectF(392, 0, 132, 0),
                                       QRectF(525, 0, 125, 0)};
  // i is used only to pick the column.
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const QRectF& column = columns[i];
    // The rows here are header 22..72, body 73..391 and footer 396..446.
    PaintCell(painter, QRectF(column.left(), 22, column.width(), 50), QColor(0x50, 0x24, 0x0a));
    PaintCell(painter, QRectF(column.left(), 73, column.width(), 318), QColor(0xff, 0xc0, 0x80));
    PaintCell(painter, QRectF(column.left(), 396, column.width(), 50), QColor(0xf8, 0xe8, 0xc8));
  }
  PaintCornerMarks(painter, QRectF(608, 6, 17, 17), QRectF(628, 6, 20, 17));
  return image;
}

// Four faint divider lines, inset 14 px from each side. With y = 40 + 56·row + 46, they fall at
// 86, 142, 198 and 254.
QImage PaintSoundPanel() {
  constexpr int kWidth = 220;
  constexpr int kHeight = 330;
  QImage image = NewCanvas(kWidth, kHeight);
  QPainter painter(&image);
  SetSmooth(painter);
  PaintBoardGround(painter, QSize(kWidth, kHeight), 220);
  PaintTitle(painter, QStringLiteral("音效设置"), QRectF(60, 8, 100, 22));
  painter.setPen(QPen(QColor(255, 220, 150, 80), 1));
  for (int row = 0; row < 4; ++row) {
    const qreal y = 40 + 56 * row + 46;
    painter.drawLine(QPointF(14, y), QPointF(kWidth - 14, y));
  }
  return image;
}

// The 1.2 px gold pen on a rectangle inset by 1 keeps the border inside the 91 x 35 canvas. The
// text box leaves 9 px at the sides and 7 px at the top.
QImage PaintSoundRowLabel(const QString& words) {
  QImage image = NewCanvas(91, 35);
  QPainter painter(&image);
  SetSmooth(painter);
  QLinearGradient fill(0, 0, 0, 35);
  fill.setColorAt(0, QColor(0x2a, 0x8a, 0x50));
  fill.setColorAt(1, QColor(0x0a, 0x44, 0x22));
  painter.setPen(QPen(palette::kGold, 1.2));
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(1, 1, 89, 33), 8, 8);
  TextStyle style;
  style.fill = palette::kGoldPale;
  style.outline = QColor(0, 20, 0, 200);
  style.outline_width = 1;
  style.embolden = 0.6;
  DrawText(painter, words, QRectF(9, 7, 73, 21), style);
  return image;
}

// Unlike the other panels this card is a teal gradient, not wood. Its 2 px border and faint inner
// line use the same insets as PaintBoardGround.
QImage PaintPlayerCardPanel() {
  constexpr int kWidth = 220;
  constexpr int kHeight = 330;
  QImage image = NewCanvas(kWidth, kHeight);
  QPainter painter(&image);
  SetSmooth(painter);
  const QRectF whole(0, 0, kWidth, kHeight);
  QLinearGradient teal(whole.topLeft(), whole.bottomLeft());
  teal.setColorAt(0, QColor(0x1a, 0x9a, 0x9a));
  teal.setColorAt(1, QColor(0x04, 0x4a, 0x4a));
  painter.setPen(QPen(palette::kGold, 2));
  painter.setBrush(teal);
  painter.drawRoundedRect(whole.adjusted(1, 1, -1, -1), 10, 10);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 236, 170, 100), 1));
  painter.drawRoundedRect(whole.adjusted(4.5, 4.5, -4.5, -4.5), 8, 8);
  PaintTitle(painter, QStringLiteral("玩家资料"), QRectF(60, 8, 100, 20));
  // A soft stripe behind every second row of the nine caption rows.
  painter.setPen(Qt::NoPen);
  // Only rows 0, 2, 4, 6 and 8 get a stripe, so there are five. The last stripe runs from 294 to
  // 316, inside the 330 px height.
  for (int row = 0; row < 9; ++row) {
    if (row % 2 != 0) continue;
    painter.setBrush(QColor(255, 255, 255, 28));
    painter.drawRoundedRect(QRectF(12, 38 + 32 * row, kWidth - 24, 22), 4, 4);
  }
  return image;
}

}  // namespace artgen
