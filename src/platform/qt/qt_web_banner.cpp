#include "platform/qt/qt_web_banner.h"

#include <QImage>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>
#include <algorithm>
#include <memory>

namespace varlemo::qt {
namespace {

// The text of a page: in the character set its answer names, else the one its markup names,
// else UTF-8.
QString PageText(const QByteArray& body, const QString& contentType) {
  const int at = contentType.indexOf(QLatin1String("charset="), 0, Qt::CaseInsensitive);
  if (at >= 0) {
    QString name = contentType.mid(at + 8).section(QLatin1Char(';'), 0, 0).trimmed();
    name.remove(QLatin1Char('"'));
    QStringDecoder decoder(name.toLatin1().constData());
    if (decoder.isValid()) return decoder.decode(body);
  }
  QStringDecoder html = QStringDecoder::decoderForHtml(body);
  if (html.isValid()) return html.decode(body);
  return QString::fromUtf8(body);
}

// The names of the images the page shows, in the order they come.
QStringList ImageNames(const QTextDocument& page) {
  QStringList names;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (!format.isImageFormat()) continue;
      const QString name = format.toImageFormat().name();
      if (!names.contains(name)) names << name;
    }
  return names;
}

}  // namespace

QVariant BannerPage::loadResource(int /*type*/, const QUrl& /*name*/) {
  return {};
}

bool IsBannerAddress(const QUrl& url) {
  const QString scheme = url.scheme().toLower();
  return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
         !url.host().isEmpty();
}

QtWebBanner::QtWebBanner(BannerLimits limits) : limits_(limits) {
  deadline_.setSingleShot(true);
  QObject::connect(&deadline_, &QTimer::timeout, this,
                   [this] { Fail(QStringLiteral("the page took too long")); });
}

QtWebBanner::~QtWebBanner() {
  DropLoad();
}

void QtWebBanner::Navigate(const std::string& url) {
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
  deadline_.start(limits_.loadMilliseconds);
  Fetch(address, [this](std::optional<Download> page) {
    if (!page) return Fail(lastError_);
    PageArrived(*page);
  });
}

void QtWebBanner::Fetch(const QUrl& url, Done done) {
  QNetworkRequest request(url);
  // Qt follows http and https redirects only, never from https down to http; the check below
  // keeps that so whatever Qt's rules become.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(limits_.maxRedirects);
  QNetworkReply* reply = network_.get(request);
  downloads_.emplace_back(reply);
  const unsigned load = generation_;
  auto tooLarge = std::make_shared<bool>(false);
  QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& to) {
    if (!IsBannerAddress(to)) reply->abort();
  });
  QObject::connect(reply, &QNetworkReply::downloadProgress, reply,
                   [this, reply, tooLarge](qint64 received, qint64 total) {
                     if (received <= limits_.maxBytes && total <= limits_.maxBytes) return;
                     *tooLarge = true;
                     reply->abort();
                   });
  QObject::connect(reply, &QNetworkReply::finished, this, [this, reply, load, tooLarge, done] {
    reply->deleteLater();
    std::erase_if(downloads_, [reply](const QPointer<QNetworkReply>& d) { return d == reply; });
    if (load != generation_) return;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QByteArray body = reply->readAll();
    if (*tooLarge || body.size() > limits_.maxBytes) {
      lastError_ =
          QStringLiteral("over %1 bytes: %2").arg(limits_.maxBytes).arg(reply->url().toString());
      return done(std::nullopt);
    }
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
      lastError_ = QStringLiteral("%1 (HTTP %2)").arg(reply->errorString()).arg(status);
      return done(std::nullopt);
    }
    done(Download{std::move(body), reply->header(QNetworkRequest::ContentTypeHeader).toString(),
                  reply->url()});
  });
}

void QtWebBanner::PageArrived(const Download& page) {
  loading_ = new BannerPage(this);
  loading_->setBaseUrl(page.url);
  const QString type = page.contentType.toLower();
  if (type.startsWith(QLatin1String("image/"))) {
    QImage image;
    if (image.loadFromData(page.body))
      loading_->addResource(QTextDocument::ImageResource, page.url, image);
    loading_->setHtml(QStringLiteral("<img src=\"%1\">").arg(page.url.toString().toHtmlEscaped()));
  } else if (type.startsWith(QLatin1String("text/plain"))) {
    loading_->setPlainText(PageText(page.body, page.contentType));
  } else {
    loading_->setHtml(PageText(page.body, page.contentType));
  }
  FetchImages();
}

void QtWebBanner::FetchImages() {
  BannerPage& page = *loading_;
  const QUrl base = page.baseUrl();
  QList<QUrl> wanted;
  for (const QString& name : ImageNames(page)) {
    const QUrl url = base.resolved(QUrl(name));
    // Every image the page names has a resource, so that nothing ever looks for it in a
    // file: the ones not fetched stay empty.
    QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    page.addResource(QTextDocument::ImageResource, QUrl(name), empty);
    page.addResource(QTextDocument::ImageResource, url, empty);
    if (IsBannerAddress(url) && wanted.size() < limits_.maxImages && !wanted.contains(url))
      wanted << url;
  }
  imagesPending_ = static_cast<int>(wanted.size());
  if (imagesPending_ == 0) return Complete();
  for (const QUrl& url : wanted)
    Fetch(url, [this, url](std::optional<Download> image) { ImageArrived(url, image); });
}

void QtWebBanner::ImageArrived(const QUrl& url, const std::optional<Download>& image) {
  // An image that does not come is left out, as a browser leaves it out.
  QImage picture;
  if (image && loading_ && picture.loadFromData(image->body))
    loading_->addResource(QTextDocument::ImageResource, url, picture);
  if (--imagesPending_ == 0) Complete();
}

void QtWebBanner::Complete() {
  deadline_.stop();
  BannerPage* old = page_;
  page_ = loading_;
  loading_ = nullptr;
  if (listener_) listener_(page_);
  if (old) old->deleteLater();
  if (onDocumentComplete) onDocumentComplete();
}

void QtWebBanner::Fail(const QString& why) {
  lastError_ = why;
  DropLoad();
  if (onNavigateError) onNavigateError();
}

void QtWebBanner::DropLoad() {
  ++generation_;
  deadline_.stop();
  imagesPending_ = 0;
  const std::vector<QPointer<QNetworkReply>> downloads = std::move(downloads_);
  downloads_.clear();
  for (const QPointer<QNetworkReply>& reply : downloads)
    if (reply) reply->abort();
  if (loading_) loading_->deleteLater();
  loading_ = nullptr;
}

}  // namespace varlemo::qt
