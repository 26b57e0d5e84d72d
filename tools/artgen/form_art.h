// Backgrounds of the smaller windows: dialogs, boards, sound settings and the player card.
#pragma once

#include <QImage>
#include <QString>

namespace artgen {

// The 320 x 180 panel of the quit, game-over, phrase and chat-log windows: a brown gradient in
// a red frame with a golden ornament at the top centre under the title strip.
QImage PaintDialogPanel();

QImage PaintScoreBoard();                         // 640 x 480, this hand's result sheet
QImage PaintHistoryBoard();                       // 655 x 454, the hands of this stay at the table
QImage PaintSoundPanel();                         // 220 x 330
QImage PaintSoundRowLabel(const QString& words);  // 91 x 35
QImage PaintPlayerCardPanel();                    // 220 x 330

}  // namespace artgen
