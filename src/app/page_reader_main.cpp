// The page reader: a child of the table program that reads, lays out and draws one banner
// page, so that a page costs the table nothing it cannot take back. It runs Qt without a
// display and talks to the table on its standard input and output.

#include <signal.h>
#include <unistd.h>

#include <QGuiApplication>
#include <cstdlib>

#include "platform/qt/page_reader.h"

int main(int argc, char** argv) {
  // Nothing of a page is ever shown here: the picture goes back to the table.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  // The table may go away mid-page; the reader then simply ends.
  signal(SIGPIPE, SIG_DFL);
  QGuiApplication app(argc, argv);
  const int status = varlemo::qt::RunPageReader(STDIN_FILENO, STDOUT_FILENO);
  // Nothing to tidy up that the end of the process does not.
  std::_Exit(status);
}
