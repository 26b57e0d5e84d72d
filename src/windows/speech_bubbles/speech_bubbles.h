#pragma once

#include <cstdint>
#include <string>

namespace varlemo {

class TableCore;
struct SpeakBoxWindow;

// Gives a new bubble window its seat's picture, size and shape, and the tag "speak" & seat.
// A keyColor of 0 or less is read from the picture's top left pixel as drawn on the window,
// and written back. False, with nothing done, when an open window has the seat's tag.
bool ShapeSpeakBox(TableCore& core, SpeakBoxWindow& frm, int16_t seat, int32_t& keyColor);
// Creates the speech-bubble window of a seat (a RelPos) unless it exists: shaped, parked just
// off the screen on its seat's side, topmost and shown, opaque until its first fade tick.
void CreateSpeakBox(TableCore& core, int16_t seat);
// The open bubble window of the seat (tag "speak" & seat), or none.
SpeakBoxWindow* FindSpeakBox(TableCore& core, int16_t seat);
// Moves the bubble beside the seat (a seat outside 0..3 leaves it where it is), keeps the
// fade values and starts the fade from level 0 with the phrase shown.
void showMe(TableCore& core, SpeakBoxWindow& frm, int16_t seat, const std::string& phrase,
            int16_t perc, int16_t fadeIn, int16_t fadeOut, int16_t showTime);
// One step of the fade: rising, holding, falling, and at the end parked off the screen.
void tmrFadeIn_Timer(TableCore& core, SpeakBoxWindow& frm);
// Makes the open bubble window of the seat visible and shows the phrase on it.
void ShowSpeakBox(TableCore& core, int16_t seat, const std::string& phrase, int16_t perc,
                  int16_t fadeIn, int16_t fadeOut, int32_t showTime);
// Closes every open window whose caption is "speakbox".
void CloseSpeakBoxes(TableCore& core);
// Hides every open bubble window (the table window was minimised).
void HideSpeakBoxes(TableCore& core);
// For every open bubble window: stops its fade, makes it fully transparent, hides it and
// puts it topmost (the table window came back after a hand has started).
void SettleSpeakBoxes(TableCore& core);

}  // namespace varlemo
