// Speech bubbles: the claim and side-bet bubbles beside the other seats and the phrase boxes.
#pragma once

#include <QImage>
#include <QString>

namespace artgen {

// Which way the tail points: towards the seat the bubble belongs to.
enum class TailSide { kLeft, kUp, kRight };

// A 131 x 102 bubble reading word; an empty word gives the empty bubble.
QImage PaintClaimBubble(const QString& word, TailSide tail);

// A small bubble with three dots: a player beside the table is speaking.
QImage PaintSpeechMark(TailSide tail);

enum class SpeechSeat { kOwn, kLeft, kOpposite, kRight };

// The white phrase boxes with a drop shadow on a transparent surround.
QImage PaintSpeechBox(SpeechSeat seat);

}  // namespace artgen
