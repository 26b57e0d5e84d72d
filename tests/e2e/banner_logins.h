#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace varlemo::e2e {

// A scenario for the stand-in server in the folder: it logs the client in once for each page,
// each login naming that page as the banner; every login after the first waits for the test's
// cue (`StubServerProcess::Cue`), given once the test has seen the page before it finish. The
// table then stays until the client closes it. Its path.
inline QString WriteBannerLogins(const QTemporaryDir& folder,
                                 const std::vector<std::string>& pages) {
  std::string text = "ignore cmd=24\naccept within=20\nexpect cmd=18 within=10\n";
  for (size_t i = 0; i < pages.size(); ++i)
    text += std::string(i == 0 ? "" : "cue\n") +
            "send cmd=18 seat=1 values=0,8,0,1 text@16=" + pages[i] + "\n";
  text += "closed within=120\n";
  const QString path = folder.filePath("banner_logins.txt");
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(text.c_str());
  return path;
}

}  // namespace varlemo::e2e
