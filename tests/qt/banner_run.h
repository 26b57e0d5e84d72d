#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QTest>
#include <string>
#include <vector>

#include "platform/qt/qt_web_banner.h"
#include "support/loopback_http_server.h"

namespace varlemo::qt::testing {

inline varlemo::testing::LoopbackHttpServer::Answer Html(const std::string& body) {
  varlemo::testing::LoopbackHttpServer::Answer answer;
  answer.body = body;
  return answer;
}

inline varlemo::testing::LoopbackHttpServer::Answer PngAnswer(const std::string& png) {
  varlemo::testing::LoopbackHttpServer::Answer answer;
  answer.contentType = "image/png";
  answer.body = png;
  return answer;
}

// How many pixels of the picture have the colour.
inline int CountColor(const QImage& picture, QColor color) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) count += picture.pixelColor(x, y) == color;
  return count;
}

// The background of the test pages.
inline const QColor kPageBlue(0x10, 0x60, 0xC0);

// A banner and what it reported: "complete", "error", or "refused" with the logged line.
struct BannerRun {
  explicit BannerRun(BannerLimits limits = {}) : banner(std::move(limits)) {
    banner.onDocumentComplete = [this] { events.push_back("complete"); };
    banner.onNavigateError = [this] { events.push_back("error"); };
    banner.SetLog([this](const std::string& line) {
      events.push_back("refused");
      logged.push_back(line);
    });
  }
  // Navigates and waits for the outcome; the first event reported, or "" when none came.
  std::string Load(const std::string& url, int milliseconds = 20000) {
    events.clear();
    banner.Navigate(url);
    if (!QTest::qWaitFor([&] { return !events.empty(); }, milliseconds)) return "";
    QTest::qWait(50);  // nothing else follows
    return events.front();
  }
  QtWebBanner banner;
  std::vector<std::string> events;
  std::vector<std::string> logged;
};

}  // namespace varlemo::qt::testing
