#include "x_screen.h"

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>

namespace varlemo::e2e {

QPoint OnTable(double designX, double designY) {
  return {8 + static_cast<int>(designX), 20 + static_cast<int>(designY)};
}

QImage GrabScreen(const QRect& area) {
  return QGuiApplication::primaryScreen()
      ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
      .toImage()
      .convertToFormat(QImage::Format_RGB32);
}

bool XDo(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start("xdotool", arguments);
  return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

bool TypeText(const QString& text) {
  // Characters the keyboard map lacks get keys of their own before typing starts. Left to
  // xdotool, each is put on a borrowed key just before its press, and a busy program that
  // reads the changed map late loses or misreads a character.
  QStringList mapping;
  int keycode = 250;
  for (const QChar c : text) {
    if (c.unicode() < 0x80) continue;
    const QString keysym = "U" + QString::number(c.unicode(), 16).toUpper();
    if (mapping.join(' ').contains(keysym)) continue;
    mapping << "-e" << QString("keycode %1 = %2").arg(keycode--).arg(keysym);
  }
  if (!mapping.isEmpty()) {
    QProcess xmodmap;
    xmodmap.start("xmodmap", mapping);
    if (!xmodmap.waitForFinished(10000) || xmodmap.exitCode() != 0) return false;
    QThread::msleep(800);  // the program hears the new map before the first key
  }
  return XDo({"type", "--delay", "120", text});
}

void ClickAt(QPoint at) {
  XDo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
  QThread::msleep(400);
}

void DoubleClickAt(QPoint at) {
  XDo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat", "2",
       "--delay", "80", "1"});
  QThread::msleep(400);
}

QImage GrabTableWindow() {
  return GrabScreen(QRect(0, 0, 1040, 796));
}

std::string SaveScreenshot(const QImage& shot, const QString& name) {
  const QString folder = VARLEMO_SCREENSHOT_DIR;
  const QString path = folder + "/" + name + ".png";
  return QDir().mkpath(folder) && shot.save(path) ? path.toStdString() : "";
}

double ChangedShare(const QImage& a, const QImage& b, const QRect& area) {
  int differ = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
  return static_cast<double>(differ) / (area.width() * area.height());
}

QRect WindowRect(const QString& caption) {
  QProcess xdotool;
  xdotool.start("xdotool", {"search", "--onlyvisible", "--name", "^" + caption + "$",
                            "getwindowgeometry", "%1"});
  if (!xdotool.waitForFinished(10000) || xdotool.exitCode() != 0) return {};
  const QString text = QString::fromUtf8(xdotool.readAllStandardOutput());
  const QRegularExpressionMatch at =
      QRegularExpression(R"(Position: (\d+),(\d+).*Geometry: (\d+)x(\d+))",
                         QRegularExpression::DotMatchesEverythingOption)
          .match(text);
  if (!at.hasMatch()) return {};
  return QRect(at.captured(1).toInt(), at.captured(2).toInt(), at.captured(3).toInt(),
               at.captured(4).toInt());
}

int Count(const QImage& image, bool (*counts)(QRgb)) {
  int found = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) found += counts(image.pixel(x, y));
  return found;
}
bool PageBlue(QRgb p) {
  return qRed(p) == 0x10 && qGreen(p) == 0x60 && qBlue(p) == 0xC0;
}
bool PureRed(QRgb p) {
  return qRed(p) > 240 && qGreen(p) < 16 && qBlue(p) < 16;
}

}  // namespace varlemo::e2e
