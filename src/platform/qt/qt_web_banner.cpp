/*
 * Loads a web banner as one picture. Navigate fetches the page within a deadline, and PageArrived
 * hands it to a PageChild reader. The reader names its images; FetchImages fetches each, and
 * ImageArrived feeds them back until the last one triggers Draw. The drawn picture then completes
 * the load. Every callback captures the current generation_ and does nothing once DropLoad has
 * moved it on, so a newer navigation, a completion or a failure silences all work left from an
 * older load. Timeouts and fetch failures reach onNavigateError through Fail; a reader failure
 * only logs through Refuse.
 */
#include "platform/qt/qt_web_banner.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>
#include <cmath>
#include <memory>

namespace varlemo::qt {

QtWebBanner::QtWebBanner(BannerLimits limits) : limits_(std::move(limits)) {
  // The timer is started per navigation and stopped by DropLoad; firing fails the current load.
  deadline_.setSingleShot(true);
  QObject::connect(&deadline_, &QTimer::timeout, this,
                   [this] { Fail(QStringLiteral("the page took too long")); });
}

QtWebBanner::~QtWebBanner() {
  // Aborts any downloads and hands the reader to deleteLater before the banner goes away.
  DropLoad();
}

void QtWebBanner::Navigate(const std::string& url) {
  // Dropping first gives this navigation a fresh generation_, which load records.
  DropLoad();
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  const unsigned load = generation_;
  if (!IsBannerAddress(address)) {
    // Reported from the event loop, as every outcome of a navigation is.
    QTimer::singleShot(0, this, [this, load] {
      if (load == generation_) Fail(QStringLiteral("not an http or https address"));
    });
    return;
  }
  // One deadline covers the page, its images and the reader until Complete, Fail or Refuse stops
  // it.
  deadline_.start(limits_.loadMilliseconds);
  Fetch(address, [this](std::optional<Download> page) {
    if (!page) return Fail(lastError_);
    PageArrived(*page);
  });
}

void QtWebBanner::SetViewSize(double width, double height) {
  // A non-finite size becomes 1. Otherwise the size is rounded and clamped to 1..kMaxPlaceSide, so
  // 0.4 gives 1 and 199.5 gives 200.
  const auto pixels = [](double size) {
    return std::isfinite(size)
               ? static_cast<int>(std::clamp(std::lround(size), 1L, long{kMaxPlaceSide}))
               : 1;
  };
  limits_.viewSize = QSize(pixels(width), pixels(height));
}

void QtWebBanner::Fetch(const QUrl& url, Done done) {
  QNetworkRequest request(url);
  // Qt follows http and https redirects only, never from https down to http; the check below
  // keeps that so whatever Qt's rules become.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(limits_.maxRedirects);
  QNetworkReply* reply = network_.get(request);
  // Recorded so DropLoad can abort every download still running.
  downloads_.emplace_back(reply);
  const unsigned load = generation_;
  // The progress handler and the finished handler each copy this pointer, so both see the same
  // flag.
  auto tooLarge = std::make_shared<bool>(false);
  QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& to) {
    // Aborting ends the reply with an error, so the redirect fails through the finished handler.
    if (!IsBannerAddress(to)) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [this, reply, tooLarge](qint64 received, qint64 total) {
                     // total is -1 when the size is not known, which passes. With maxBytes 100000,
                     // a declared total of 150000 aborts on the first progress report.
                     if (received <= limits_.maxBytes && total <= limits_.maxBytes) return;
                     *tooLarge = true;
                     reply->abort();
                   });
  QObject::connect(reply, &QNetworkReply::finished, this, [this, reply, load, tooLarge, done] {
    // The reply is released and unlisted before the generation check, so a stale reply is cleaned
    // up too.
    reply->deleteLater();
    std::erase_if(downloads_, [reply](const QPointer<QNetworkReply>& d) { return d == reply; });
    if (load != generation_) return;
    // A reply with no HTTP status gives 0, which fails the 200..299 check below.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray body = reply->readAll();
    // The body size is checked again because progress reports may not have covered the final
    // bytes.
    if (*tooLarge || body.size() > limits_.maxBytes) {
      lastError_ =
          QStringLiteral("over %1 bytes: %2").arg(limits_.maxBytes).arg(reply->url().toString());
      return done(std::nullopt);
    }
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
      lastError_ = QStringLiteral("%1 (HTTP %2)").arg(reply->errorString()).arg(status);
      return done(std::nullopt);
    }
    // The URL is the reply's own, so after redirects it is the final address.
    done(Download{std::move(body), reply->header(QNetworkRequest::ContentTypeHeader).toString(),
                  reply->url()});
  });
}

void QtWebBanner::PageArrived(const Download& page) {
  const unsigned load = generation_;
  reader_ = std::make_unique<PageChild>(limits_.reader);
  reader_->onStarted = readerListener_;
  reader_->onNames = [this, load](const QStringList& addresses) {
    if (load == generation_) FetchImages(addresses);
  };
  reader_->onPicture = [this, load](const QImage& picture) {
    if (load == generation_) Complete(picture);
  };
  reader_->onFailed = [this, load](const QString& why) {
    if (load == generation_) Refuse(QStringLiteral("the page reader ") + why);
  };
  PageSource source;
  source.contentType = page.contentType;
  source.url = page.url;
  source.body = page.body;
  source.view = limits_.viewSize;
  source.maxDecodedPixels = limits_.maxDecodedPixels;
  // The reader is allowed between 0 and kMaxPageImages images, whatever the limits ask.
  source.maxImages = std::clamp(limits_.maxImages, 0, kMaxPageImages);
  reader_->Start(source);
}

void QtWebBanner::FetchImages(const QStringList& addresses) {
  // The reader's word is checked as any outside word is; its reader refused more names than
  // the page may show.
  QStringList wanted;
  for (const QString& address : addresses) {
    const QUrl url(address, QUrl::StrictMode);
    // Each name must parse strictly as a banner address, and a name repeated by the reader is
    // fetched once.
    if (IsBannerAddress(url) && !wanted.contains(address)) wanted << address;
  }
  imagesPending_ = static_cast<int>(wanted.size());
  // With no images to wait for, the reader draws at once.
  if (imagesPending_ == 0) return reader_->Draw();
  for (const QString& address : wanted)
    Fetch(QUrl(address, QUrl::StrictMode),
          [this, address](std::optional<Download> image) { ImageArrived(address, image); });
}

void QtWebBanner::ImageArrived(const QString& address, const std::optional<Download>& image) {
  // An image that does not come is left out, as a browser leaves it out.
  if (image) reader_->SendImage(address, image->body);
  if (--imagesPending_ == 0) reader_->Draw();
}

void QtWebBanner::Complete(const QImage& picture) {
  // DropLoad runs first so the deadline cannot fire and the reader is released before the
  // listeners run.
  DropLoad();
  picture_ = picture;
  if (listener_) listener_(picture_);
  if (onDocumentComplete) onDocumentComplete();
}

void QtWebBanner::Fail(const QString& why) {
  lastError_ = why;
  DropLoad();
  // Unlike Refuse, a failure here is reported to onNavigateError.
  if (onNavigateError) onNavigateError();
}

void QtWebBanner::Refuse(const QString& why) {
  lastError_ = why;
  DropLoad();
  // A refusal is only logged; no navigation error is raised.
  if (log_) log_((why + QStringLiteral("; not shown")).toStdString());
}

void QtWebBanner::StopReader() {
  if (reader_) reader_->Stop();
}

void QtWebBanner::DropLoad() {
  // Every callback holding an older generation does nothing from here on.
  ++generation_;
  deadline_.stop();
  imagesPending_ = 0;
  // Aborting a reply emits finished at once, and that handler erases from downloads_, so the loop
  // walks a moved-out copy. A QPointer whose reply is already deleted reads as null and is
  // skipped.
  const std::vector<QPointer<QNetworkReply>> downloads = std::move(downloads_);
  downloads_.clear();
  for (const QPointer<QNetworkReply>& reply : downloads)
    if (reply) reply->abort();
  // The reader may be telling its outcome right now: it goes once that is over.
  if (reader_) {
    reader_->Stop();
    reader_.release()->deleteLater();
  }
}

}  // namespace varlemo::qt
