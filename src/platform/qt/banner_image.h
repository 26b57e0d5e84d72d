#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <optional>

namespace varlemo::qt {

// The size of the picture the image reader will decode the bytes to, whatever a header
// says: an icon's directory names small pictures but its entries may hold large ones, so
// an icon counts its largest entry as that entry's own header states it. Nothing for bytes
// in a format whose decoded size cannot be told beforehand, or that is no known format.
std::optional<QSize> DecodedImageSize(const QByteArray& bytes);

// The image, if what it decodes to fits in what is left of the page's pixels (which it then
// takes), decoded and made no larger than the view.
QImage DecodeWithin(const QByteArray& bytes, QSize view, qint64& budget);

}  // namespace varlemo::qt
