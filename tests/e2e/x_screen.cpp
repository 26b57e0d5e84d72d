#include "x_screen.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QThread>
#include <utility>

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

QString XDoOutput(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start("xdotool", arguments);
  if (!xdotool.waitForFinished(10000) || xdotool.exitCode() != 0) return {};
  return QString::fromUtf8(xdotool.readAllStandardOutput());
}

bool XDo(const QStringList& arguments) {
  QProcess xdotool;
  xdotool.start("xdotool", arguments);
  return xdotool.waitForFinished(10000) && xdotool.exitCode() == 0;
}

namespace {

// The characters given keys of their own so far.
QString& MappedKeys() {
  static QString mapped;
  return mapped;
}

}  // namespace

bool Green(QRgb p) {
  return qGreen(p) > qRed(p) + 40 && qGreen(p) > qBlue(p) + 20;
}

bool Brown(QRgb p) {
  return qRed(p) > qBlue(p) + 40 && qRed(p) > qGreen(p);
}

bool MapKeysFor(const QString& text) {
  QStringList mapping;
  for (const QChar c : text) {
    if (c.unicode() < 0x80 || MappedKeys().contains(c)) continue;
    const int keycode = 250 - static_cast<int>(MappedKeys().size());
    MappedKeys() += c;
    mapping
        << "-e"
        << QString("keycode %1 = U%2").arg(keycode).arg(QString::number(c.unicode(), 16).toUpper());
  }
  if (mapping.isEmpty()) return true;
  QProcess xmodmap;
  xmodmap.start("xmodmap", mapping);
  return xmodmap.waitForFinished(10000) && xmodmap.exitCode() == 0;
}

bool TypeText(const QString& text) {
  // Left to xdotool, a character the keyboard lacks is put on a borrowed key just before its
  // press, and a busy program that reads the changed map late loses or misreads it.
  for (const QChar c : text)
    if (c.unicode() >= 0x80 && !MappedKeys().contains(c)) return false;
  return XDo({"type", "--delay", "120", text});
}

namespace {

// Where and when the last click went. The program reads two presses close together in time
// and place as a double click, however long it takes to get to them: a click where the one
// before went comes no sooner than twice the double-click time after it.
struct LastClick {
  QPoint at{-1000, -1000};
  QElapsedTimer clock;
};

void SpaceFromTheLastClick(QPoint at) {
  static LastClick last;
  constexpr int kApart = 2 * 400;  // Qt's double-click time, twice over
  if (last.clock.isValid() && (at - last.at).manhattanLength() < 20 &&
      last.clock.elapsed() < kApart)
    QThread::msleep(static_cast<unsigned long>(kApart - last.clock.elapsed()));
  last.at = at;
  last.clock.start();
}

}  // namespace

void ClickAt(QPoint at) {
  SpaceFromTheLastClick(at);
  XDo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

void DoubleClickAt(QPoint at) {
  SpaceFromTheLastClick(at);
  XDo({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "--repeat", "2",
       "--delay", "80", "1"});
}

bool MoveTo(QPoint at) {
  return XDo({"mousemove", QString::number(at.x()), QString::number(at.y())});
}

QImage GrabTableWindow() {
  return GrabScreen(kTableWindowArea);
}

QImage GrabWhen(const QRect& area, const std::function<bool(const QImage&)>& shows,
                int milliseconds) {
  QImage shot;
  WaitUntil([&] { return shows(shot = GrabScreen(area)); }, milliseconds);
  return shot;
}

QImage GrabSettled(const QRect& area, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  QImage before = GrabScreen(area);
  for (;;) {
    QThread::msleep(150);
    QImage shot = GrabScreen(area);
    if (shot == before || clock.elapsed() >= milliseconds) return shot;
    before = std::move(shot);
  }
}

bool TableShown(int milliseconds, const QRect& area) {
  const auto felt = [&](const QImage& shot) {
    return Count(shot, Green) > area.width() * area.height() / 3;
  };
  return felt(GrabWhen(area, felt, milliseconds));
}

bool WaitUntil(const std::function<bool()>& holds, int milliseconds) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    if (holds()) return true;
    if (clock.elapsed() >= milliseconds) return false;
    QThread::msleep(100);
  }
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

namespace {

// The place that `xdotool getwindowgeometry` printed; empty when it printed none.
QRect GeometryIn(const QString& text) {
  const QRegularExpressionMatch at =
      QRegularExpression(R"(Position: (\d+),(\d+).*Geometry: (\d+)x(\d+))",
                         QRegularExpression::DotMatchesEverythingOption)
          .match(text);
  if (!at.hasMatch()) return {};
  return QRect(at.captured(1).toInt(), at.captured(2).toInt(), at.captured(3).toInt(),
               at.captured(4).toInt());
}

}  // namespace

QRect WindowRect(const QString& caption) {
  return GeometryIn(XDoOutput(
      {"search", "--onlyvisible", "--name", "^" + caption + "$", "getwindowgeometry", "%1"}));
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

double FaceInk(const QImage& shot, const QRect& area) {
  int ink = 0, n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x, ++n) {
      const QColor c(shot.pixel(x, y));
      ink += c.saturation() > 120 && c.value() > 60 && c.value() < 230;
    }
  return n == 0 ? 0 : static_cast<double>(ink) / n;
}

double FaceShare(const QImage& shot, const QRect& area) {
  int cream = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb p = shot.pixel(x, y);
      cream += qRed(p) > 215 && qGreen(p) > 215 && qBlue(p) > 195;
    }
  return area.isEmpty() ? 0 : static_cast<double>(cream) / (area.width() * area.height());
}

bool SeatedShown(const QImage& window) {
  // The avatars' boxes at the top are dark until the players sit down.
  for (const int left : {14, 357, 700}) {
    const QImage avatar = window.copy(left + 4, 36, 66, 56);
    int bright = 0;
    for (int y = 0; y < avatar.height(); ++y)
      for (int x = 0; x < avatar.width(); ++x) bright += qGray(avatar.pixel(x, y)) > 80;
    if (bright < avatar.width() * avatar.height() / 3) return false;
  }
  return true;
}

QImage SheetOnScreen(int milliseconds) {
  QRect sheet;
  if (WaitUntil([&] { return !(sheet = WindowRect("战绩板")).isEmpty(); }, milliseconds))
    GrabSettled(sheet, milliseconds);
  return GrabTableWindow();
}

bool BetPromptShown(const QImage& window) {
  // The two red buttons of the three (the third is brown), 100 pixels apart.
  const QRect buttons(388, 422, 164, 34);
  int lacquer = 0;
  for (int y = buttons.top(); y <= buttons.bottom(); ++y)
    for (int x = buttons.left(); x <= buttons.right(); ++x) {
      const QColor c(window.pixel(x, y));
      lacquer += c.hsvSaturation() > 100 && (c.hsvHue() <= 25 || c.hsvHue() >= 340);
    }
  return lacquer > buttons.width() * buttons.height() / 4;
}

QRect MessageBoxOnScreen(int milliseconds) {
  // A box without a title of its own has the program's name, in _NET_WM_NAME alone, which
  // `xdotool search --name` does not read: the program's windows are looked through.
  auto box = [] {
    for (const QString& id : XDoOutput({"search", "--onlyvisible", "--class", "varlemo-table"})
                                 .split('\n', Qt::SkipEmptyParts))
      if (XDoOutput({"getwindowname", id}).trimmed() == "varlemo-table")
        return GeometryIn(XDoOutput({"getwindowgeometry", id}));
    return QRect();
  };
  QRect place;
  if (!WaitUntil([&] { return !(place = box()).isEmpty(); }, milliseconds)) return {};
  GrabSettled(place, milliseconds);
  return place;
}

}  // namespace varlemo::e2e
