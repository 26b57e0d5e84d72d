/*
 * Provides the desktop services of the Platform interface on Qt: message boxes, ending the
 * process, logging, opening addresses and folders through the desktop, decoding pictures, and
 * reporting the screen size and program folder. The constructor fixes the screen size and the
 * folder once. The screen size comes from the primary screen unless the environment variable holds
 * a valid "<width>x<height>". The event loop and the TCP client factory are kept as given and only
 * handed out. The local helpers parse sizes and turn message box style bits into Qt icons and
 * buttons.
 */
#include "platform/qt/qt_platform_widgets.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace varlemo::qt {
namespace {

// Button captions are stored as UTF-8 bytes and go through QString::fromUtf8 when the box is
// built.
constexpr char kOkText[] = "确定";
constexpr char kCancelText[] = "取消";

// Accepts only text that is wholly digits forming 1..100000. from_chars stops at the first
// non-digit, so "600px" leaves rest at 'p' and gives none. "0" fails the lower bound, and a value
// too large for int returns an error, so it gives none as well.
std::optional<int> ParseDimension(std::string_view text) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || rest != end || value < 1 || value > 100000)
    return std::nullopt;
  return value;
}

// Without a primary screen, a default-constructed ScreenSize is returned.
ScreenSize PrimaryScreenSize() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return {};
  const QSize size = screen->size();
  return {size.width(), size.height()};
}

QMessageBox::Icon IconOf(int style) {
  // The high four bits of the style pick the icon; any value not listed gives no icon.
  switch (style & 0xF0) {
    case kMbCritical:
      return QMessageBox::Critical;
    case 32:
      return QMessageBox::Question;
    case kMbExclamation:
      return QMessageBox::Warning;
    case 64:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

std::optional<ScreenSize> ParseScreenSize(std::string_view text) {
  // Splits at the first 'x'. "800x600" gives "800" and "600". "800x" leaves an empty height, and
  // "1024x768x2" leaves "768x2", which has trailing text; both give none.
  const size_t x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = ParseDimension(text.substr(0, x));
  const auto height = ParseDimension(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return ScreenSize{*width, *height};
}

std::string ExecutableFolder() {
  std::error_code error;
  // Reads the /proc/self/exe link; if that fails, the working directory is returned instead.
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return std::filesystem::current_path(error).string();
  return exe.parent_path().string();
}

QtPlatformWidgets::QtPlatformWidgets(EventLoop& loop, TcpClientFactory createTcpClient)
    : loop_(loop),
      createTcpClient_(std::move(createTcpClient)),
      screen_(PrimaryScreenSize()),
      programFolder_(ExecutableFolder()) {
  // An unset or empty variable keeps the real screen without logging anything.
  if (const char* pretend = std::getenv(kScreenVariable); pretend && *pretend) {
    if (auto size = ParseScreenSize(pretend)) {
      screen_ = *size;
    } else {
      Log(std::string(kScreenVariable) + " is not <width>x<height>; using the real screen");
    }
  }
}

int QtPlatformWidgets::ShowMessageBox(const std::string& text, const std::string& title,
                                      int style) {
  // Only a low nibble exactly equal to kMbOkCancel adds Cancel; every other button style shows OK
  // alone.
  const bool withCancel = (style & 0x0F) == kMbOkCancel;
  QMessageBox box(IconOf(style), QString::fromStdString(title), QString::fromStdString(text),
                  withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
  // Enter chooses OK even when Cancel is present.
  box.setDefaultButton(QMessageBox::Ok);
  // The buttons speak the program's language, whatever the desktop's locale.
  box.button(QMessageBox::Ok)->setText(QString::fromUtf8(kOkText));
  if (withCancel) box.button(QMessageBox::Cancel)->setText(QString::fromUtf8(kCancelText));
  Log("message box: " + text);  // the operator sees what the player was told
  // Closing the box is its escape button: Cancel when it has one, otherwise OK.
  return box.exec() == QMessageBox::Cancel ? kIdCancel : kIdOk;
}

void QtPlatformWidgets::EndProgram(int status) {
  // std::_Exit runs no atexit handlers, so pending output is pushed out first: the C++ standard
  // streams, then all C output streams.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  // The program ends here and now, as from any handler: Qt's worker threads (a banner still
  // loading its pictures) may be running, so no static destructor may run under them.
  std::_Exit(status);
}

void QtPlatformWidgets::Log(const std::string& line) {
  // std::endl flushes, so each line is out before the next step, including an EndProgram right
  // after.
  std::cerr << line << std::endl;
}

void QtPlatformWidgets::ShellOpen(const std::string& target) {
  const QString text = QString::fromStdString(target);
  // A folder is a path; anything else must be an address with its scheme.
  const QUrl url = text.startsWith('/') ? QUrl::fromLocalFile(text) : QUrl(text, QUrl::StrictMode);
  // A bare host name without a scheme parses but has an empty scheme, so it is logged and not
  // opened.
  if (!url.isValid() || url.scheme().isEmpty()) {
    Log("not an address or folder to open: " + target);
    return;
  }
  if (!QDesktopServices::openUrl(url)) Log("the desktop did not open " + target);
}

std::optional<PixelImage> QtPlatformWidgets::DecodePicture(
    const std::vector<uint8_t>& bytes) const {
  QImage image;
  // QImage works out the format from the bytes themselves; unreadable or unsupported data gives
  // none.
  if (!image.loadFromData(bytes.data(), static_cast<int>(bytes.size()))) return std::nullopt;
  // After conversion every pixel is one 32-bit QRgb, which the copy below relies on.
  image = image.convertToFormat(QImage::Format_ARGB32);
  PixelImage pixels{image.width(), image.height(), {}};
  pixels.pixels.reserve(static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    // Copies width pixels from each scan line, top row first, so the vector holds width × height
    // values in row order.
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    pixels.pixels.insert(pixels.pixels.end(), row, row + image.width());
  }
  return pixels;
}

}  // namespace varlemo::qt
