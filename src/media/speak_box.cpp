#include "media/speak_box.h"

#include "link/client.h"

namespace varlemo {

// The bubble windows are not built yet: nothing shows.

void CreateSpeakBox(Client& /*client*/, int16_t /*seat*/) {}

void ShowSpeakBox(Client& /*client*/, int16_t /*seat*/, const std::string& /*phrase*/,
                  int16_t /*perc*/, int16_t /*fadeIn*/, int16_t /*fadeOut*/, int32_t /*showTime*/) {
}

void CloseSpeakBoxes(Client& /*client*/) {}

void HideSpeakBoxes(Client& /*client*/) {}

void SettleSpeakBoxes(Client& /*client*/) {}

}  // namespace varlemo
