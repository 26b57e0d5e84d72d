#include "platform/qt/page_pipe.h"

#include <QtEndian>

namespace varlemo::qt {
namespace {

constexpr qsizetype kHeaderBytes = 5;

bool KnownKind(char kind) {
  switch (static_cast<PageMessageKind>(kind)) {
    case PageMessageKind::Page:
    case PageMessageKind::Image:
    case PageMessageKind::Draw:
    case PageMessageKind::Names:
    case PageMessageKind::Picture:
    case PageMessageKind::Failed:
      return true;
  }
  return false;
}

void Append32(QByteArray& out, quint32 value) {
  char bytes[4];
  qToLittleEndian(value, bytes);
  out.append(bytes, 4);
}

// The fields of a message's body; false when the lengths do not add up to the body.
bool SplitFields(const QByteArray& body, std::vector<QByteArray>& fields) {
  qsizetype at = 0;
  while (at < body.size()) {
    if (body.size() - at < 4) return false;
    const quint32 length = qFromLittleEndian<quint32>(body.constData() + at);
    at += 4;
    if (length > static_cast<quint64>(body.size() - at)) return false;
    fields.push_back(body.mid(at, length));
    at += length;
  }
  return true;
}

}  // namespace

QByteArray EncodePageMessage(const PageMessage& message) {
  QByteArray body;
  for (const QByteArray& field : message.fields) {
    Append32(body, static_cast<quint32>(field.size()));
    body += field;
  }
  QByteArray out;
  out.reserve(kHeaderBytes + body.size());
  out += static_cast<char>(message.kind);
  Append32(out, static_cast<quint32>(body.size()));
  return out + body;
}

bool PageMessageReader::Feed(const QByteArray& bytes, std::vector<PageMessage>& messages,
                             QString* why) {
  auto spoil = [&](const QString& reason) {
    spoilt_ = true;
    pending_.clear();
    if (why) *why = reason;
    return false;
  };
  if (spoilt_) return spoil(QStringLiteral("the stream was spoilt before"));
  pending_ += bytes;
  while (!pending_.isEmpty()) {
    if (!KnownKind(pending_[0]))
      return spoil(QStringLiteral("a message of unknown kind %1")
                       .arg(static_cast<unsigned char>(pending_[0])));
    if (pending_.size() < kHeaderBytes) break;
    const quint32 length = qFromLittleEndian<quint32>(pending_.constData() + 1);
    if (length > static_cast<quint64>(maxMessageBytes_))
      return spoil(QStringLiteral("a message of %1 bytes").arg(length));
    if (pending_.size() < kHeaderBytes + static_cast<qsizetype>(length)) break;
    PageMessage message{static_cast<PageMessageKind>(pending_[0]), {}};
    if (!SplitFields(pending_.mid(kHeaderBytes, length), message.fields))
      return spoil(QStringLiteral("a message whose fields do not add up"));
    pending_.remove(0, kHeaderBytes + length);
    messages.push_back(std::move(message));
  }
  return true;
}

QByteArray NumberField(quint32 value) {
  QByteArray field;
  Append32(field, value);
  return field;
}

bool ReadNumberField(const QByteArray& field, quint32* value) {
  if (field.size() != 4) return false;
  *value = qFromLittleEndian<quint32>(field.constData());
  return true;
}

}  // namespace varlemo::qt
