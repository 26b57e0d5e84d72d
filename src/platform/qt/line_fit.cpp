#include "platform/qt/line_fit.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>

namespace varlemo::qt {
namespace {

// Letters that reach far above the baseline and far below it, in the fonts a chat line
// falls back to.
const char* const kFarReaching = "bdfghijklpqty_()[]{}发送说道你好";
constexpr int kSmallestPixels = 6;

}  // namespace

bool LineFits(const QFont& font, const QRect& room) {
  const QFontMetrics metrics(font);
  const int top = room.top() + (room.height() - metrics.height() + 1) / 2;
  const int baseline = top + metrics.ascent();
  const QRect ink = metrics.tightBoundingRect(QString::fromUtf8(kFarReaching));
  const int highest = std::min(top, baseline + ink.top());
  const int lowest = std::max(top + metrics.height() - 1, baseline + ink.bottom());
  return highest >= room.top() && lowest <= room.bottom();
}

QFont FontThatFits(const QFont& wanted, const QRect& room) {
  if (room.height() <= 0 || LineFits(wanted, room)) return wanted;
  QFont font = wanted;
  for (int pixels = QFontInfo(wanted).pixelSize() - 1; pixels >= kSmallestPixels; --pixels) {
    font.setPixelSize(pixels);
    if (LineFits(font, room)) break;
  }
  return font;
}

}  // namespace varlemo::qt
