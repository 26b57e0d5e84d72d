#include "platform/qt/browser_binder.h"

#include <QPointer>
#include <QTextBrowser>

#include "platform/qt/qt_web_banner.h"

namespace varlemo::qt {

BrowserBinder::BrowserBinder(ControlMirror& mirror, Control& control, QtWebBanner* banner)
    : ControlBinder(mirror, control), banner_(banner) {}

BrowserBinder::~BrowserBinder() {
  if (banner_) banner_->SetPageListener(nullptr);
}

QWidget* BrowserBinder::CreateWidget() {
  auto* view = new QTextBrowser;
  view->setOpenLinks(false);
  view->setOpenExternalLinks(false);
  view->setTextInteractionFlags(Qt::NoTextInteraction);
  view->setFocusPolicy(Qt::NoFocus);
  view->setContextMenuPolicy(Qt::NoContextMenu);
  view->setFrameShape(QFrame::NoFrame);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  if (!banner_) return view;
  if (BannerPage* page = banner_->Page()) view->setDocument(page);
  banner_->SetPageListener([view = QPointer<QTextBrowser>(view)](BannerPage* page) {
    if (view) view->setDocument(page);
  });
  return view;
}

}  // namespace varlemo::qt
