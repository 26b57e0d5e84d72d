#pragma once

#include <QImage>
#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/page_child.h"
#include "platform/qt/page_pipe.h"
#include "platform/web_banner.h"

class QNetworkReply;

namespace varlemo::qt {

// What one banner load may take.
struct BannerLimits {
  int maxRedirects = 5;
  qint64 maxBytes = 256 * 1024;  // per download, the page and each image
  int loadMilliseconds = 15000;  // the page with its images
  int maxImages = 16;            // at most kMaxPageImages
  // The page is drawn at the size of the banner's place; no image is kept larger.
  QSize viewSize{82, 80};
  // Pixels all of a page's images may decode to, by what their decoder makes of them (an
  // icon's largest entry, not its directory); an image past what is left is left out, and so
  // is one whose decoded size cannot be told beforehand.
  qint64 maxDecodedPixels = 4'000'000;
  // The page reader's limits: its CPU, memory and time on the clock.
  PageReaderLimits reader;
};

// The web banner on Qt. A navigation fetches the page over http or https with Qt's network
// access, following at most maxRedirects redirects and only to http or https, then the page's
// images over http or https; any other address, a failed lookup or connection, an answer
// other than 2xx, a download over maxBytes or a load over loadMilliseconds is a navigation
// error. The table never reads the page itself: a page reader, a child process bounded by
// its limits (page_child.h), reads it, names the images to fetch, and draws it with them at
// the size of the banner's place; the picture goes to the browser view, and the document is
// complete. A reader that crashes, is ended by its limits or from outside, or writes what it
// should not draws nothing: the page reports neither event, as a page that never finishes
// drawing, one log line says why once the reader has ended, and the banner place keeps what
// it showed (the page did come, so the banner is not given up for good); the next navigation
// loads as ever, with a reader of its own. Links open nothing and no script runs: the page is
// rich text. A new navigation drops the one under way and kills its reader, without waiting
// for its end.
class QtWebBanner : public QObject, public WebBanner {
 public:
  explicit QtWebBanner(BannerLimits limits = {});
  // Drops the load under way; its reader ends with it.
  ~QtWebBanner() override;

  void Navigate(const std::string& url) override;
  // Rounded to whole pixels, at least one and at most kMaxPlaceSide each way.
  void SetViewSize(double width, double height) override;

  // The picture of the page that loaded last, the size of the banner's place.
  const QImage& Picture() const { return picture_; }
  // Hears each page's picture, before the document-complete event; the browser view shows
  // it. One listener; an empty function removes it.
  void SetPictureListener(std::function<void(const QImage&)> listener) {
    listener_ = std::move(listener);
  }
  // The reason of the last navigation error or page not shown, for the operator's log.
  const QString& LastError() const { return lastError_; }
  // Where a page not shown is said.
  void SetLog(std::function<void(const std::string&)> log) { log_ = std::move(log); }
  // Hears the process id of each page reader as it starts.
  void SetReaderListener(std::function<void(qint64)> listener) {
    readerListener_ = std::move(listener);
  }
  // Kills the page reader under way at once (the program is ending).
  void StopReader();

 private:
  struct Download {
    QByteArray body;
    QString contentType;
    QUrl url;
  };
  using Done = std::function<void(std::optional<Download>)>;

  void Fetch(const QUrl& url, Done done);
  void PageArrived(const Download& page);
  void FetchImages(const QStringList& addresses);
  void ImageArrived(const QString& address, const std::optional<Download>& image);
  void Complete(const QImage& picture);
  void Fail(const QString& why);
  // Drops the load and says why, reporting neither event.
  void Refuse(const QString& why);
  // Drops the load under way: its downloads stop and report nothing, its reader ends.
  void DropLoad();

  BannerLimits limits_;
  QNetworkAccessManager network_;
  QTimer deadline_;
  unsigned generation_ = 0;
  std::vector<QPointer<QNetworkReply>> downloads_;
  std::unique_ptr<PageChild> reader_;
  QImage picture_;
  int imagesPending_ = 0;
  std::function<void(const QImage&)> listener_;
  std::function<void(qint64)> readerListener_;
  QString lastError_;
  std::function<void(const std::string&)> log_;
};

}  // namespace varlemo::qt
