#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <string>
#include <vector>

namespace varlemo::e2e {

// What every login scenario of the stand-in server opens with: it takes the connection and the
// login packet, and lets the keep-alives by.
inline const std::string kLoginOpening =
    "ignore cmd=24\naccept within=20\nexpect cmd=18 within=10\n";

// An accepted login result (8 s a turn) naming the banner page, or none.
inline std::string LoginNaming(const std::string& banner) {
  return "send cmd=18 seat=1 values=0,8,0,1" + (banner.empty() ? "" : " text@16=" + banner) + "\n";
}

// Writes the scenario into the folder under the name; its path.
inline QString WriteScenario(const QTemporaryDir& folder, const QString& name,
                             const std::string& text) {
  const QString path = folder.filePath(name);
  QFile file(path);
  file.open(QIODevice::WriteOnly);
  file.write(text.c_str());
  return path;
}

// A scenario for the stand-in server in the folder: it logs the client in once for each page,
// each login naming that page as the banner; every login after the first waits for the test's
// cue (`StubServerProcess::Cue`), given once the test has seen the page before it finish. The
// table then stays until the client closes it. Its path.
inline QString WriteBannerLogins(const QTemporaryDir& folder,
                                 const std::vector<std::string>& pages) {
  std::string text = kLoginOpening;
  for (size_t i = 0; i < pages.size(); ++i)
    text += std::string(i == 0 ? "" : "cue\n") + LoginNaming(pages[i]);
  text += "closed within=120\n";
  return WriteScenario(folder, "banner_logins.txt", text);
}

}  // namespace varlemo::e2e
