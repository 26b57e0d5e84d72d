#pragma once

#include <QImage>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/page_worker.h"
#include "platform/web_banner.h"

class QNetworkReply;

namespace varlemo::qt {

// A banner page: Qt's rich text that shows only the images the banner fetched for it. It
// never reads a file or the network by itself, and runs nothing.
class BannerPage : public QTextDocument {
 public:
  using QTextDocument::QTextDocument;

 protected:
  QVariant loadResource(int type, const QUrl& name) override;
};

// What one banner load may take.
struct BannerLimits {
  int maxRedirects = 5;
  qint64 maxBytes = 256 * 1024;  // per download, the page and each image
  int loadMilliseconds = 15000;  // the page with its images
  int maxImages = 16;
  // The page is drawn at the size of the banner's place; no image is kept larger.
  QSize viewSize{82, 80};
  // Pixels all of a page's images may decode to, by what their decoder makes of them (an
  // icon's largest entry, not its directory); an image past what is left is left out, and so
  // is one whose decoded size cannot be told beforehand.
  qint64 maxDecodedPixels = 4'000'000;
  // CPU time for each piece of a page's work on its thread (reading the page, then laying it
  // out with its images); past it the page is refused and the thread is left behind at the
  // lowest priority.
  int pageCpuMilliseconds = 2000;
  // While this many left-behind threads still run, a page is refused at once.
  int maxAbandonedPages = 2;
};

// The web banner on Qt. A navigation fetches the page over http or https with Qt's network
// access, following at most maxRedirects redirects and only to http or https, then the page's
// images over http or https; any other address, a failed lookup or connection, an answer
// other than 2xx, a download over maxBytes or a load over loadMilliseconds is a navigation
// error. Once the page and its images are in, the page is laid out and drawn, at the size of
// the banner's place, on a thread of its own, and the picture is handed to the browser view:
// the document is complete. Nothing of a page's layout or of decoding its images runs on the
// loop. A page is refused when it nests past the bounds of banner_markup.h, counted on the
// markup before it is read and on the document read from it before it is laid out, or when a
// piece of its work runs past its CPU budget: a refused page reports neither event, as a page
// that never finishes drawing, and the banner place keeps what it showed (the page did come,
// so the banner is not given up for good); the next navigation loads as ever. Its images
// decode within maxDecodedPixels. Links
// open nothing and no script runs: the page is rich text. A new navigation drops the one under way.
class QtWebBanner : public QObject, public WebBanner {
 public:
  explicit QtWebBanner(BannerLimits limits = {});
  // Drops the load under way and waits, a bounded time, for the page threads it started:
  // those it left behind at the lowest priority included.
  ~QtWebBanner() override;

  void Navigate(const std::string& url) override;

  // The page that loaded last, as it was laid out; none before the first.
  BannerPage* Page() const { return page_; }
  // The picture of that page, the size of the banner's place.
  const QImage& Picture() const { return picture_; }
  // Hears each page's picture, before the document-complete event; the browser view shows
  // it. One listener; an empty function removes it.
  void SetPictureListener(std::function<void(const QImage&)> listener) {
    listener_ = std::move(listener);
  }
  // The reason of the last navigation error or refused page, for the operator's log.
  const QString& LastError() const { return lastError_; }
  // Where a refused page is said.
  void SetLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }

 private:
  struct Download {
    QByteArray body;
    QString contentType;
    QUrl url;
  };
  using Done = std::function<void(std::optional<Download>)>;

  // What the page thread makes of a page.
  struct Rendered;
  struct Source {
    QString html;  // empty for a plain text page
    QString plain;
    QUrl base;
  };

  void Fetch(const QUrl& url, Done done);
  void PageArrived(const Download& page);
  void FetchImages(const QStringList& names);
  void ImageArrived(const QUrl& url, const std::optional<Download>& image);
  void Render();
  // Starts a piece of the page's work; false (the navigation failed) when it cannot start.
  bool StartPageWork(PageWorkers::Work work);
  void Complete(Rendered& rendered);
  void Fail(const QString& why);
  // Drops the load and says why, reporting neither event.
  void Refuse(const QString& why);
  // Drops the load under way: its downloads stop and report nothing.
  void DropLoad();

  BannerLimits limits_;
  QNetworkAccessManager network_;
  QTimer deadline_;
  unsigned generation_ = 0;
  std::vector<QPointer<QNetworkReply>> downloads_;
  Source source_;
  std::vector<std::pair<QUrl, QByteArray>> images_;  // those that came, in the page's order
  QPointer<BannerPage> page_;
  QImage picture_;
  int imagesPending_ = 0;
  std::function<void(const QImage&)> listener_;
  PageWorkers pages_;  // a page's reading, then its layout and its images' decoding
  QString lastError_;
  std::function<void(const std::string&)> log_;
};

// Whether a banner may load from the address: http or https with a host.
bool IsBannerAddress(const QUrl& url);

}  // namespace varlemo::qt
