#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
};

// The web banner on Qt. A navigation fetches the page over http or https with Qt's network
// access, following at most maxRedirects redirects and only to http or https, then the page's
// images over http or https; any other address, a failed lookup or connection, an answer
// other than 2xx, a download over maxBytes or a load over loadMilliseconds is a navigation
// error. Once the page and its images are in, the page is handed to the browser view and the
// document is complete. Links open nothing and no script runs: the page is rich text.
// A new navigation drops the one under way.
class QtWebBanner : public QObject, public WebBanner {
 public:
  explicit QtWebBanner(BannerLimits limits = {});
  ~QtWebBanner() override;

  void Navigate(const std::string& url) override;

  // The page that loaded last; none before the first.
  BannerPage* Page() const { return page_; }
  // Hears each page that has loaded, before the document-complete event; the browser view
  // shows it. One listener; an empty function removes it.
  void SetPageListener(std::function<void(BannerPage*)> listener) {
    listener_ = std::move(listener);
  }
  // The reason of the last navigation error, for the operator's log.
  const QString& LastError() const { return lastError_; }

 private:
  struct Download {
    QByteArray body;
    QString contentType;
    QUrl url;
  };
  using Done = std::function<void(std::optional<Download>)>;

  void Fetch(const QUrl& url, Done done);
  void PageArrived(const Download& page);
  void FetchImages();
  void ImageArrived(const QUrl& url, const std::optional<Download>& image);
  void Complete();
  void Fail(const QString& why);
  // Drops the load under way: its downloads stop and report nothing.
  void DropLoad();

  BannerLimits limits_;
  QNetworkAccessManager network_;
  QTimer deadline_;
  unsigned generation_ = 0;
  std::vector<QPointer<QNetworkReply>> downloads_;
  QPointer<BannerPage> loading_;
  QPointer<BannerPage> page_;
  int imagesPending_ = 0;
  std::function<void(BannerPage*)> listener_;
  QString lastError_;
};

// Whether a banner may load from the address: http or https with a host.
bool IsBannerAddress(const QUrl& url);

}  // namespace varlemo::qt
