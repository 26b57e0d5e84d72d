// Word pictures: claim words, the logo, the rank notices and the spare placeholders.
#pragma once

#include <QImage>
#include <QString>

namespace artgen {

// A 49 x 49 claim word on a transparent ground (laid over a bubble); a prefix stands small above
// the main word, as in 暗 over 杠.
QImage PaintClaimWord(const QString& prefix, const QString& main_word);

QImage PaintLogo();

// The notices reading 用户升级 (promoted) or 用户降级.
QImage PaintRankNotice(bool promoted);

// A plain numbered tablet for the ids that are in the set but shown by nothing.
QImage PaintSparePicture(int id);

}  // namespace artgen
