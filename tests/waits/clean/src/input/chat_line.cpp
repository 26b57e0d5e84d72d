#include "input/chat_line.h"

namespace varlemo {

// Sent between two PumpEvents() calls of the loop; never call PumpEventsFor (here.
/* A wait here would be loop.PumpEvents(); it goes through WaitSeconds instead. */
void SendChatLine(Composer& composer) {
  composer.Log("no PumpEvents(\"here\")");
  composer.Log('"');
  const int big = 1'000;
  composer.Send(big);
}

}  // namespace varlemo
