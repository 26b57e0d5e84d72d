/*
 * Asks the platform whether to quit; the core quits only when the box returns 1.
 */
namespace varlemo {

void OnQuit(TableCore& core) {
  if (core.platform.ShowMessageBox("quit?", "", 1) == 1) core.Quit();
}

}  // namespace varlemo
