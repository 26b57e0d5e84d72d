#include "platform/qt/page_render.h"

#include <QPainter>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextImageFormat>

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

// The names of the images the page shows, as it writes them, in the order they come.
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

PageRenderer::PageRenderer(PageSource source) : source_(std::move(source)) {}

PageRenderer::~PageRenderer() = default;

QStringList PageRenderer::Read() {
  page_ = std::make_unique<BannerPage>();
  page_->setBaseUrl(source_.url);
  const QString type = source_.contentType.toLower();
  if (type.startsWith(QLatin1String("image/"))) {
    page_->setHtml(QStringLiteral("<img src=\"%1\">").arg(source_.url.toString().toHtmlEscaped()));
    images_.emplace_back(source_.url, source_.body);
  } else if (type.startsWith(QLatin1String("text/plain"))) {
    page_->setPlainText(PageText(source_.body, source_.contentType));
  } else {
    page_->setHtml(PageText(source_.body, source_.contentType));
  }
  source_.body.clear();
  names_ = ImageNames(*page_);
  if (!images_.empty()) return {};  // an image page has its image
  QStringList wanted;
  for (const QString& name : names_) {
    const QUrl url = source_.url.resolved(QUrl(name));
    const QString address = url.toString();
    if (IsBannerAddress(url) && address.toUtf8().size() <= kMaxImageNameBytes &&
        wanted.size() < source_.maxImages && !wanted.contains(address))
      wanted << address;
  }
  return wanted;
}

void PageRenderer::AddImage(const QUrl& url, const QByteArray& bytes) {
  images_.emplace_back(url, bytes);
}

QImage PageRenderer::Draw() {
  if (!page_) Read();
  // Every image the page names has a resource, so that nothing ever looks for it in a file:
  // the ones not taken or not decoded stay empty.
  QImage empty(1, 1, QImage::Format_ARGB32_Premultiplied);
  empty.fill(Qt::transparent);
  for (const QString& name : names_) {
    page_->addResource(QTextDocument::ImageResource, QUrl(name), empty);
    page_->addResource(QTextDocument::ImageResource, source_.url.resolved(QUrl(name)), empty);
  }
  qint64 budget = source_.maxDecodedPixels;
  for (const auto& [url, bytes] : images_) {
    const QImage image = DecodeWithin(bytes, source_.view, budget);
    if (!image.isNull()) page_->addResource(QTextDocument::ImageResource, url, image);
  }
  images_.clear();
  page_->setTextWidth(source_.view.width());
  QImage picture(source_.view, QImage::Format_ARGB32_Premultiplied);
  if (picture.isNull()) return picture;
  picture.fill(Qt::white);
  QPainter painter(&picture);
  page_->drawContents(&painter, QRectF(QPointF(0, 0), QSizeF(source_.view)));
  painter.end();
  return picture;
}

}  // namespace varlemo::qt
