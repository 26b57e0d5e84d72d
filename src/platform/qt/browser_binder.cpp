/*
 * Shows the banner's latest picture in a passive label and keeps it current through the banner's
 * picture listener, which the destructor clears.
 */
#include "platform/qt/browser_binder.h"

#include <QLabel>
#include <QPixmap>
#include <QPointer>

#include "platform/qt/qt_web_banner.h"

namespace varlemo::qt {

BrowserBinder::BrowserBinder(ControlMirror& mirror, Control& control, QtWebBanner* banner)
    : ControlBinder(mirror, control), banner_(banner) {}

BrowserBinder::~BrowserBinder() {
  // banner_ is a QPointer, so a banner already destroyed is skipped.
  if (banner_) banner_->SetPictureListener(nullptr);
}

QWidget* BrowserBinder::CreateWidget() {
  auto* view = new QLabel;
  view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  view->setFocusPolicy(Qt::NoFocus);
  view->setContextMenuPolicy(Qt::NoContextMenu);
  view->setTextInteractionFlags(Qt::NoTextInteraction);
  if (!banner_) return view;
  if (!banner_->Picture().isNull()) view->setPixmap(QPixmap::fromImage(banner_->Picture()));
  // The QPointer turns null if the label is deleted first, and the callback then does nothing.
  banner_->SetPictureListener([view = QPointer<QLabel>(view)](const QImage& picture) {
    if (view) view->setPixmap(QPixmap::fromImage(picture));
  });
  return view;
}

}  // namespace varlemo::qt
