#pragma once

#include <QFont>
#include <QRect>

namespace varlemo::qt {

// Whether a line in the font, centred in the room as a line edit centres its line, keeps
// every letter inside it: the font's ascent and descent, and the strokes of the letters that
// reach furthest up and down (Latin descenders, brackets, Chinese).
bool LineFits(const QFont& font, const QRect& room);

// The font in which a one-line box shows its line whole: the wanted font when it fits the
// room the box's frame leaves, else the largest smaller pixel size that does.
QFont FontThatFits(const QFont& wanted, const QRect& room);

}  // namespace varlemo::qt
