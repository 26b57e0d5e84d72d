// The table program: started by the lobby with a command line, it shows the table window
// and plays at the table until the window closes.

#include <signal.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <QApplication>
#include <string>
#include <vector>

#include "core/command_line.h"
#include "core/file_picture_store.h"
#include "link/client.h"
#include "platform/qt/control_mirror.h"
#include "platform/qt/qt_platform.h"
#include "windows/boards/boards.h"
#include "wiring/wire_client.h"

namespace {

// Interrupts and termination requests close the table window, so that the program ends the
// way closing the window ends it. The signals are blocked before Qt starts any thread, so
// that every thread leaves them to the descriptor.
int BlockStopSignals() {
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  sigaddset(&stops, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);
  return signalfd(-1, &stops, SFD_CLOEXEC | SFD_NONBLOCK);
}

}  // namespace

int main(int argc, char** argv) {
  using namespace varlemo;
  // Taken before Qt sees the arguments: it removes the ones it knows.
  const std::string commandLine = JoinArguments(std::vector<std::string>(argv + 1, argv + argc));
  // Another local user can read the process's arguments for as long as it runs.
  BlankSecretArguments(argc, argv);
  const int stopSignals = BlockStopSignals();
  // The table paints small parts often; through shared memory every flush waits for the X
  // server's word that it is done with the image, a wake-up more per paint. Over the
  // connection they go at once. Whoever sets the variable decides.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  QApplication::setApplicationName("varlemo-table");

  qt::QtPlatform platform(commandLine);
  FilePictureStore pictures(PictureFolder(platform.ProgramFolder()),
                            [&platform](const std::string& line) { platform.Log(line); });
  Client client(platform, pictures);
  WireClient(client);
  qt::ControlMirror mirror;
  mirror.ShowPagesOf(&platform.WebPages());
  // A blocking pause shows the table as it stands, although no paint runs during it.
  platform.Loop().beforeSleep = [&mirror] { mirror.ShowNow(); };
  mirror.Bind(client.ui.MainForm);
  mirror.Bind(client.windows.chat.Talk);
  mirror.Bind(client.windows.chat.huifu);
  for (long seat = 0; seat <= 3; ++seat) mirror.Bind(client.windows.video.Window(seat));
  for (Form* window :
       {&ScoreBoardWindow(client.windows.boards), &HistoryBoardWindow(client.windows.boards),
        static_cast<Form*>(&client.windows.frmExit),
        static_cast<Form*>(&client.windows.frmOtherExit),
        static_cast<Form*>(&client.windows.VosSet),
        static_cast<Form*>(&client.windows.Information)})
    mirror.Bind(*window);
  // The windows made at run time show from the moment they open until they close.
  client.openWindows.onOpened = [&mirror](Form& window) { mirror.Bind(window); };
  client.openWindows.onClosing = [&mirror](Form& window) { mirror.Unbind(window); };

  if (stopSignals >= 0) {
    platform.Loop().WatchFd(stopSignals, [&] {
      signalfd_siginfo info{};
      bool stop = false;
      while (read(stopSignals, &info, sizeof info) == sizeof info) stop = true;
      if (stop) client.ui.MainForm.RequestClose();
    });
  }

  client.ui.MainForm.Load();
  // The window goes up now, as a bare window's show() does, before the loop sets up the rest
  // of the desktop (its accessibility link).
  mirror.Sync();
  const int status = app.exec();
  platform.Loop().beforeSleep = nullptr;  // the mirror goes first
  return status;
}
