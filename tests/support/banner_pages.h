#pragma once

#include <string>

#include "support/loopback_http_server.h"
#include "support/plain_png.h"

namespace varlemo::testing {

// The text, count times over.
inline std::string Times(const std::string& text, int count) {
  std::string all;
  all.reserve(text.size() * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) all += text;
  return all;
}

// A valid banner page: blue, a line of text and a 40 x 20 red picture from /pic.png.
inline const std::string kValidBannerPage =
    "<body bgcolor=\"#1060c0\"><p>牌局</p><img src=\"/pic.png\"></body>";
inline std::string ValidBannerPicture() {
  return PngOf(40, 20, Qt::red);
}

// Serves the valid page at the path, and its picture.
inline void RouteValidBannerPage(LoopbackHttpServer& web, const std::string& path) {
  LoopbackHttpServer::Answer page;
  page.body = kValidBannerPage;
  web.Route(path, page);
  LoopbackHttpServer::Answer picture;
  picture.contentType = "image/png";
  picture.body = ValidBannerPicture();
  web.Route("/pic.png", picture);
}

// Serves at the path a blue page of 16 pictures, each the one given, from <path>/0 to
// <path>/15.
inline void RouteSixteenPictures(LoopbackHttpServer& web, const std::string& path,
                                 const LoopbackHttpServer::Answer& picture) {
  LoopbackHttpServer::Answer page;
  page.body = "<body bgcolor=\"#1060c0\">";
  for (int i = 0; i < 16; ++i) {
    const std::string name = path + "/" + std::to_string(i);
    web.Route(name, picture);
    page.body += "<img src=\"" + name + "\">";
  }
  web.Route(path, page);
}

// Pages that would hold a reader for minutes. Reading: 500 style rules matched over 30,000
// nested blocks.
inline std::string ReadingForMinutesPage() {
  std::string rules;
  for (int i = 0; i < 500; ++i)
    rules += "div div div div span.c" + std::to_string(i) + " { color: red }\n";
  return "<style>" + rules + "</style>" + Times("<div>", 30000) + "x";
}

// Laying out: tables nested 24 deep, each beside a cell; read at once.
inline std::string LayoutForMinutesPage() {
  return Times("<table><tr><td>x</td><td>", 24) + "y";
}

// Blocks nested the number of levels deep.
inline std::string NestedPage(int levels) {
  return Times("<div>", levels) + "deep";
}

}  // namespace varlemo::testing
