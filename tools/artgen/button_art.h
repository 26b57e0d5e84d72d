// Buttons with a Chinese word: command bar, claim, dialog and side-bet buttons.
#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace artgen {

enum class ButtonLook { kNormal, kHover, kGrey };

// Command bar buttons: dark wood with a gold word; under the mouse they turn gold.
QImage PaintCommandButton(const QString& word, QSize size, ButtonLook look);

// Claim buttons (50 x 71): red lacquer tablets with a medallion; grey while not offered.
QImage PaintClaimButton(const QString& word, ButtonLook look);

enum class DialogTone { kWood, kGold, kLacquer, kJade };

// Dialog buttons (70 x 29).
QImage PaintDialogButton(const QString& word, DialogTone tone);
// The smaller switches of the sound settings, 64 x 26.
QImage PaintSwitchButton(const QString& word, DialogTone tone);

// The side-bet prompts (66 x 38); the pass prompt is plain wood, the bids red lacquer.
QImage PaintSideBetButton(const QString& word, bool is_pass);

}  // namespace artgen
