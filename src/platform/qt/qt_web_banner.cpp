#include "platform/qt/qt_web_banner.h"

#include <QImage>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPainter>
#include <QSet>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QTextList>
#include <QTextTable>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>

#include "platform/banner_markup.h"
#include "platform/qt/banner_image.h"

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

// Whether the document read from a page nests within the bounds of banner_markup.h: its
// tables, its frames of any kind and its lists, as the layout will meet them.
bool DocumentWithinBounds(const QTextDocument& page, QString* why) {
  int tables = 0, frames = 0;
  std::function<void(QTextFrame*, int, int)> walk = [&](QTextFrame* frame, int t, int f) {
    tables = std::max(tables, t);
    frames = std::max(frames, f);
    if (tables > kMaxBannerTableDepth || frames > kMaxBannerBlockDepth) return;
    for (QTextFrame* child : frame->childFrames())
      walk(child, t + (qobject_cast<QTextTable*>(child) ? 1 : 0), f + 1);
  };
  walk(page.rootFrame(), 0, 0);
  int indent = 0;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    indent = std::max(indent, block.blockFormat().indent());
    if (QTextList* list = block.textList()) indent = std::max(indent, list->format().indent());
  }
  if (tables > kMaxBannerTableDepth)
    *why = QStringLiteral("tables nested deeper than %1").arg(kMaxBannerTableDepth);
  else if (frames > kMaxBannerBlockDepth || indent > kMaxBannerBlockDepth)
    *why = QStringLiteral("blocks nested deeper than %1").arg(kMaxBannerBlockDepth);
  else
    return true;
  return false;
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

QtWebBanner::QtWebBanner(BannerLimits limits)
    : limits_(limits), pages_(limits.pageCpuMilliseconds, limits.maxAbandonedPages) {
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
  source_ = Source{};
  source_.base = page.url;
  images_.clear();
  const QString type = page.contentType.toLower();
  if (type.startsWith(QLatin1String("image/"))) {
    source_.html = QStringLiteral("<img src=\"%1\">").arg(page.url.toString().toHtmlEscaped());
    images_.emplace_back(page.url, page.body);
    return Render();
  }
  if (type.startsWith(QLatin1String("text/plain"))) {
    source_.plain = PageText(page.body, page.contentType);
    return Render();
  }
  source_.html = PageText(page.body, page.contentType);
  std::string why;
  if (!BannerNestingWithinBounds(source_.html.toStdString(), &why))
    return Refuse(QString::fromStdString("the page " + why));
  // The page's images are named by its layout's own reading of the markup, on a page thread.
  const unsigned load = generation_;
  StartPageWork([this, load,
                 html = source_.html](const std::atomic<bool>& abandoned) -> PageWorkers::Delivery {
    BannerPage reading;
    reading.setHtml(html);
    if (abandoned) return {};
    QString why;
    if (!DocumentWithinBounds(reading, &why))
      return [this, load, why] {
        if (load == generation_) Refuse(QStringLiteral("the page ") + why);
      };
    return [this, load, names = ImageNames(reading)] {
      if (load == generation_) FetchImages(names);
    };
  });
}

bool QtWebBanner::StartPageWork(PageWorkers::Work work) {
  const unsigned load = generation_;
  const bool started = pages_.Start(std::move(work), [this, load] {
    if (load == generation_)
      Refuse(QStringLiteral("the page took more than %1 ms of CPU to read or lay out")
                 .arg(limits_.pageCpuMilliseconds));
  });
  if (!started) Refuse(QStringLiteral("earlier pages are still being read"));
  return started;
}

void QtWebBanner::FetchImages(const QStringList& names) {
  QList<QUrl> wanted;
  for (const QString& name : names) {
    const QUrl url = source_.base.resolved(QUrl(name));
    if (IsBannerAddress(url) && wanted.size() < limits_.maxImages && !wanted.contains(url))
      wanted << url;
  }
  imagesPending_ = static_cast<int>(wanted.size());
  if (imagesPending_ == 0) return Render();
  for (const QUrl& url : wanted)
    Fetch(url, [this, url](std::optional<Download> image) { ImageArrived(url, image); });
}

void QtWebBanner::ImageArrived(const QUrl& url, const std::optional<Download>& image) {
  // An image that does not come is left out, as a browser leaves it out.
  if (image) images_.emplace_back(url, image->body);
  if (--imagesPending_ == 0) Render();
}

struct QtWebBanner::Rendered {
  struct Later {
    void operator()(BannerPage* page) const { page->deleteLater(); }
  };
  std::unique_ptr<BannerPage, Later> page;
  QImage picture;
};

void QtWebBanner::Render() {
  const unsigned load = generation_;
  QThread* home = thread();
  StartPageWork([this, load, home, source = source_, images = std::move(images_),
                 limits = limits_](const std::atomic<bool>& abandoned) -> PageWorkers::Delivery {
    // The page is this thread's until it is handed over whole; a page given up on the way
    // goes with the thread.
    auto page = std::make_unique<BannerPage>();
    page->setBaseUrl(source.base);
    if (source.html.isEmpty())
      page->setPlainText(source.plain);
    else
      page->setHtml(source.html);  // the same text whose document passed the bounds
    if (abandoned) return {};
    // Every image the page names has a resource, so that nothing ever looks for it in a
    // file: the ones not fetched or not decoded stay empty.
    QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    for (const QString& name : ImageNames(*page)) {
      page->addResource(QTextDocument::ImageResource, QUrl(name), empty);
      page->addResource(QTextDocument::ImageResource, source.base.resolved(QUrl(name)), empty);
    }
    qint64 budget = limits.maxDecodedPixels;
    for (const auto& [url, bytes] : images) {
      if (abandoned) return {};
      const QImage image = DecodeWithin(bytes, limits.viewSize, budget);
      if (!image.isNull()) page->addResource(QTextDocument::ImageResource, url, image);
    }
    if (abandoned) return {};
    page->setTextWidth(limits.viewSize.width());
    QImage picture(limits.viewSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    page->drawContents(&painter, QRectF(QPointF(0, 0), QSizeF(limits.viewSize)));
    painter.end();
    page->moveToThread(home);
    auto rendered = std::make_shared<Rendered>();
    rendered->page.reset(page.release());
    rendered->picture = std::move(picture);
    return [this, load, rendered] {
      if (load == generation_) Complete(*rendered);
    };
  });
}

void QtWebBanner::Complete(Rendered& rendered) {
  deadline_.stop();
  BannerPage* old = page_;
  page_ = rendered.page.release();
  page_->setParent(this);
  picture_ = rendered.picture;
  if (listener_) listener_(picture_);
  if (old) old->deleteLater();
  if (onDocumentComplete) onDocumentComplete();
}

void QtWebBanner::Fail(const QString& why) {
  lastError_ = why;
  DropLoad();
  if (onNavigateError) onNavigateError();
}

void QtWebBanner::Refuse(const QString& why) {
  lastError_ = why;
  DropLoad();
  if (log_) log_((why + QStringLiteral("; not shown")).toStdString());
}

void QtWebBanner::DropLoad() {
  ++generation_;
  deadline_.stop();
  pages_.Abandon();  // a page's work under way is for nobody now
  imagesPending_ = 0;
  const std::vector<QPointer<QNetworkReply>> downloads = std::move(downloads_);
  downloads_.clear();
  for (const QPointer<QNetworkReply>& reply : downloads)
    if (reply) reply->abort();
  images_.clear();
  source_ = Source{};
}

}  // namespace varlemo::qt
