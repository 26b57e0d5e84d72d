#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <string>

namespace varlemo::testing {

// A program a test starts and talks to. What it prints (standard output and error, merged)
// goes to a file that the test reads whenever it looks, so the program never stops on a full
// pipe while the test is busy elsewhere (taking screenshots, driving the pointer). What the
// test writes to its standard input has reached it when Write returns.
class ChildProcess {
 public:
  // Starts the program; throws when it does not start.
  ChildProcess(const QString& program, const QStringList& arguments,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());
  // Asks it to end (a termination request, so that it can stop what it started itself),
  // and kills it when it does not end soon.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Writes the bytes to its standard input and waits until they are in the pipe; false when
  // they could not be written within the time.
  bool Write(const std::string& bytes, int milliseconds = 10000);
  // Closes its standard input: it reads the end of its input after what was written.
  void CloseInput();

  // Everything it printed so far.
  const std::string& Output();
  // Waits at most the time until the test holds of what it printed; the test's last answer.
  bool WaitUntil(const std::function<bool(const std::string&)>& printed, int milliseconds);

  bool Running() const { return process_.state() != QProcess::NotRunning; }
  // Waits at most the time for it to end; true when it has.
  bool WaitFinished(int milliseconds);
  // Kills it and waits for its end.
  void Kill();
  int ExitCode() const { return process_.exitCode(); }
  qint64 Pid() const { return process_.processId(); }
  QProcessEnvironment Environment() const { return process_.processEnvironment(); }

 private:
  QTemporaryDir folder_;
  QProcess process_;
  int log_ = -1;
  std::string output_;
};

}  // namespace varlemo::testing
