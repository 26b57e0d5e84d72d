#include "media/speak_box.h"

#include "core/client.h"

namespace varlemo {

// The bubble windows are not part of the client yet: they go to the hooks.

void CreateSpeakBox(Client& client, int16_t seat) {
  if (client.hooks.createSpeakBox) client.hooks.createSpeakBox(client, seat);
}

void ShowSpeakBox(Client& client, int16_t seat, const std::string& phrase, int16_t perc,
                  int16_t fadeIn, int16_t fadeOut, int32_t showTime) {
  if (client.hooks.showSpeakBox)
    client.hooks.showSpeakBox(client, seat, phrase, perc, fadeIn, fadeOut, showTime);
}

void CloseSpeakBoxes(Client& client) {
  if (client.hooks.closeSpeakBoxes) client.hooks.closeSpeakBoxes(client);
}

void HideSpeakBoxes(Client& client) {
  if (client.hooks.hideSpeakBoxes) client.hooks.hideSpeakBoxes(client);
}

void SettleSpeakBoxes(Client& client) {
  if (client.hooks.settleSpeakBoxes) client.hooks.settleSpeakBoxes(client);
}

}  // namespace varlemo
