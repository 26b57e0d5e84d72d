#pragma once

#include <cstdint>
#include <string>

namespace varlemo {

class Client;

// Creates the speech-bubble window of a seat (a RelPos) unless it exists.
void CreateSpeakBox(Client& client, int16_t seat);
// Makes the open bubble window of the seat (Tag "speak" & seat) visible and shows the phrase
// on it with the given fade values (its showMe).
void ShowSpeakBox(Client& client, int16_t seat, const std::string& phrase, int16_t perc,
                  int16_t fadeIn, int16_t fadeOut, int32_t showTime);
// Closes every open window whose caption is "speakbox".
void CloseSpeakBoxes(Client& client);
// Hides every open bubble window (the table window was minimised).
void HideSpeakBoxes(Client& client);
// For every open bubble window: stops its fade, makes it fully transparent, hides it and
// puts it topmost (the table window came back after a hand has started).
void SettleSpeakBoxes(Client& client);

}  // namespace varlemo
