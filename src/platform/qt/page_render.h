#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>
#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/page_pipe.h"

namespace varlemo::qt {

// A banner page: Qt's rich text that shows only the images given to it. It never reads a file
// or the network by itself, and runs nothing.
class BannerPage : public QTextDocument {
 public:
  using QTextDocument::QTextDocument;

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
};

// The page reader's work on one page: it reads the page, names the images it shows, takes
// them, and draws the page at the size of the banner's place. An image page is its own image;
// a plain text page is shown as text; anything else is rich text.
class PageRenderer {
 public:
  explicit PageRenderer(PageSource source);
  ~PageRenderer();

  // Reads the page: the addresses of the images it shows, http or https, each once, in the
  // order they come, at most maxImages.
  QStringList Read();
  // An image the page shows, as it came from the address.
  void AddImage(const QUrl& url, const QByteArray& bytes);
  // The page at the size of the view. Images decode within the page's budget of pixels, by
  // what their decoder makes of them; one past what is left, or whose decoded size cannot be
  // told beforehand, is left out.
  QImage Draw();

 private:
  PageSource source_;
  std::unique_ptr<BannerPage> page_;
  QStringList names_;  // as the page writes them
  std::vector<std::pair<QUrl, QByteArray>> images_;
};

}  // namespace varlemo::qt
