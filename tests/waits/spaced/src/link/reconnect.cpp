// The calls keep the spacing under test.
// clang-format off
namespace varlemo {

void WaitForLink(TableCore& core) {
  while (!core.socket.Connected()) core.loop.PumpEventsFor (0.05);
  core.loop.PumpEvents
      ();
  core.platform.ShowMessageBox	("lost", "", 0);
}

}  // namespace varlemo
