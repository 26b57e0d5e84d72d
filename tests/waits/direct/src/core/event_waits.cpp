/*
 * Waits by pumping the table's loop for the seconds, pumping once more, then messaging the lobby.
 */
namespace varlemo {

void WaitSeconds(TableCore& core, double seconds) {
  core.loop.PumpEventsFor(seconds);
  core.loop.PumpEvents();
  core.lobby.SendMessage("lobby", 274);
}

}  // namespace varlemo
