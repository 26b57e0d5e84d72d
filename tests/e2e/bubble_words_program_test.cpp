// One word per bubble on the real program, on an X server of its own (run under xvfb-run)
// against the stand-in server's hand mode: a watched chi after the same seat's 补花 shows 吃
// alone, and a robot that lays a red dragon aside shows 红中杠, never a word its bubble held
// from a side bet or a flower. Screenshots are saved for people to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPainter>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "generated_pictures.h"
#include "lobby_run.h"
#include "stub_server_process.h"
#include "x_screen.h"

namespace varlemo::e2e {
namespace {

// ---- What the stand-in sent, line by line.

struct Sent {
  int cmd = 0;
  int seat = 0;
  std::vector<int> values;
};

// The frames the stand-in sent, in order, from its lines "<time> send cmd=N Name seat=S aux=A
// values=a,b,...".
std::vector<Sent> SentFrames(const std::string& output) {
  std::vector<Sent> frames;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    const size_t send = line.find(" send cmd=");
    if (send == std::string::npos) continue;
    Sent s;
    s.cmd = std::atoi(line.c_str() + send + 10);
    const size_t seat = line.find(" seat=");
    const size_t values = line.find(" values=");
    if (seat == std::string::npos || values == std::string::npos) continue;
    s.seat = std::atoi(line.c_str() + seat + 6);
    std::istringstream list(line.substr(values + 8));
    for (std::string v; std::getline(list, v, ',');) s.values.push_back(std::atoi(v.c_str()));
    frames.push_back(s);
  }
  return frames;
}

constexpr int kHandStart = 4;
constexpr int kClaim = 7;
constexpr int kFlowerReplace = 10;
constexpr int kSeatTiles = 40;

// The relative position (1 left, 2 opposite, 3 right) of a seat bit seen from another.
int RelPos(int ownBit, int seatBit) {
  const auto index = [](int bit) { return bit == 1 ? 0 : bit == 2 ? 1 : bit == 4 ? 2 : 3; };
  return (index(ownBit) + 4 - index(seatBit)) % 4;
}

// Waits until the stand-in has sent a frame that `wanted` picks (given all frames and the
// frame's index); its index, or -1 when the time ran out first.
template <typename Wanted>
int WaitForFrame(StubServerProcess& server, int milliseconds, Wanted wanted) {
  QElapsedTimer clock;
  clock.start();
  for (;;) {
    const std::vector<Sent> frames = SentFrames(server.Output());
    for (size_t i = 0; i < frames.size(); ++i)
      if (wanted(frames, i)) return static_cast<int>(i);
    const int left = milliseconds - static_cast<int>(clock.elapsed());
    if (left <= 0) return -1;
    server.WaitForOutput("send cmd=", left, Occurrences(server.Output(), "send cmd=") + 1);
  }
}

// ---- What a bubble looks like on the screen.

// A bubble of 80 x 80 as the table shows it: the picture stretched, and a claim word of
// 49 x 49 over it a little right of its left edge and below its top.
QImage BubbleLook(const QImage& bubble, const QImage& word = {}) {
  QImage look(80, 80, QImage::Format_ARGB32);
  look.fill(Qt::transparent);
  QPainter painter(&look);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(QRectF(0, 0, 80, 80), bubble);
  if (!word.isNull()) painter.drawImage(QRectF(0.17 * 80, 0.24 * 80, 49, 49), word);
  return look;
}

struct Look {
  std::string name;
  int word = 0;  // the claim word laid over the bubble, 0 none
  QImage image;
};

// The looks a bubble beside seat v may have: the plain bubble with each claim word, and each
// picture of the bubbles beside that seat, alone or with a claim word over it.
std::vector<Look> BubbleLooks(int v, const QString& plainDesign) {
  const QImage plain = GeneratedPicture("design/" + plainDesign + ".png");
  std::vector<Look> looks{{"the plain bubble", 0, BubbleLook(plain)}};
  std::vector<std::pair<int, QImage>> words;
  for (int id = 183; id <= 190; ++id)
    words.push_back({id, GeneratedPicture(QString("gif/%1.png").arg(id))});
  for (const auto& [id, word] : words)
    looks.push_back(
        {"word " + std::to_string(id) + " over the plain bubble", id, BubbleLook(plain, word)});
  for (int first : {429, 435, 438, 441, 444, 447, 453, 456}) {
    const int id = first + v - 1;
    const QImage picture = GeneratedPicture(QString("gif/%1.png").arg(id));
    looks.push_back({"bubble " + std::to_string(id), 0, BubbleLook(picture)});
    for (const auto& [wordId, word] : words)
      looks.push_back({"word " + std::to_string(wordId) + " over bubble " + std::to_string(id),
                       wordId, BubbleLook(picture, word)});
  }
  return looks;
}

// Watches the area of the table window, at most the time, until it shows the claim word over
// a bubble (the program may still be showing what came before the claim). The name of the
// look seen then, or of the last look seen before the time ran out ("" when none), with the
// window as it was.
std::string WaitForWord(const QRect& area, int word, const std::vector<Look>& looks,
                        int milliseconds, QImage* window) {
  constexpr double kClose = 25;
  QElapsedTimer clock;
  clock.start();
  std::string last;
  QImage lastWindow;
  do {
    *window = GrabTableWindow();
    const QImage seen = window->copy(area);
    const Look* best = nullptr;
    double closest = kClose;
    for (const Look& look : looks) {
      const double d = Difference(seen, look.image);
      if (d < closest) closest = d, best = &look;
    }
    if (best && best->word == word) return best->name;
    if (best) last = best->name, lastWindow = *window;
  } while (clock.elapsed() < milliseconds);
  if (!last.empty()) *window = lastWindow;
  return last;
}

// The claim bubbles beside the left, opposite and right seats on the screen; a watched
// table's right bubble stands further right.
QRect BubbleOnScreen(int v, bool watching) {
  const QPoint places[] = {OnTable(8, 280), OnTable(406, 112), OnTable(watching ? 936 : 866, 280)};
  return QRect(places[v - 1], QSize(80, 80));
}

const char* const kPlainDesigns[3] = {"claim_bubble_left", "claim_bubble_top",
                                      "claim_bubble_right"};

// The watcher follows the player at server seat 2 (id 1004). A robot shows 补花 and, later in
// the same hand, claims chi: its bubble shows the plain bubble with 吃 alone.
TEST(BubbleWordsProgram, AWatchedChiAfterTheSeatsFlowerShowsTheChiWordAlone) {
  StubServerProcess server({"--hands", "0", "--seed", "23", "--lively-robots", "1", "--watch", "2",
                            "--join-draw", "1", "--robot-seconds", "0.4"});
  LobbyRun lobby(ServerOptions(server.Port()) + QStringList{"--watch", "1004"}, "",
                 LobbyRun::Display::X);
  lobby.Say("wait-window 30\n");
  constexpr int kWatchedBit = 4;
  // A chi by another seat, announced once the table is restored, after that seat's 补花 in
  // the same hand.
  const auto chiAfterFlower = [](const std::vector<Sent>& frames, size_t i) {
    const Sent& f = frames[i];
    if (f.cmd != kClaim || f.values.empty() || f.values[0] != 4 || f.seat == kWatchedBit)
      return false;
    int restores = 0;
    bool flower = false;
    for (size_t k = 0; k < i; ++k) {
      if (frames[k].cmd == kSeatTiles) ++restores;
      if (frames[k].cmd == kHandStart) flower = false;
      if (frames[k].cmd == kFlowerReplace && frames[k].seat == f.seat) flower = true;
    }
    return restores >= 4 && flower;
  };
  const int chi = WaitForFrame(server, 240000, chiAfterFlower);
  ASSERT_GE(chi, 0) << server.Output();
  const int v = RelPos(kWatchedBit, SentFrames(server.Output())[static_cast<size_t>(chi)].seat);

  const QRect area = BubbleOnScreen(v, true);
  QImage window;
  const std::string seen =
      WaitForWord(area, 183, BubbleLooks(v, kPlainDesigns[v - 1]), 30000, &window);
  const std::string path = SaveScreenshot(window, "bubble_words_watched_chi");
  EXPECT_FALSE(SaveScreenshot(window.copy(area), "bubble_words_watched_chi_close").empty());
  EXPECT_EQ(seen, "word 183 over the plain bubble") << "beside seat " << v << "; see " << path;
  lobby.Quit();
  EXPECT_EQ(lobby.Finish(30000), 0) << lobby.output;
}

// The player at server seat 0; a robot lays a red dragon aside: its bubble shows the plain
// bubble with 红中杠, not the side bet's or flower's word it held.
TEST(BubbleWordsProgram, ARobotsRedDragonLaidAsideShowsItsOwnWord) {
  StubServerProcess server(
      {"--hands", "0", "--seed", "11", "--lively-robots", "1", "--turn-seconds", "15"});
  LobbyRun lobby(ServerOptions(server.Port()), "", LobbyRun::Display::X);
  lobby.BringUpTheTable();
  constexpr int kOwnBit = 1;
  constexpr int kRedDragon = 0x15;
  const auto redDragon = [](const std::vector<Sent>& frames, size_t i) {
    const Sent& f = frames[i];
    return f.cmd == kClaim && f.seat != kOwnBit && f.values.size() > 3 && f.values[0] == 64 &&
           f.values[3] == kRedDragon;
  };
  const int laid = WaitForFrame(server, 300000, redDragon);
  ASSERT_GE(laid, 0) << server.Output();
  const int v = RelPos(kOwnBit, SentFrames(server.Output())[static_cast<size_t>(laid)].seat);

  const QRect area = BubbleOnScreen(v, false);
  QImage window;
  const std::string seen =
      WaitForWord(area, 187, BubbleLooks(v, kPlainDesigns[v - 1]), 10000, &window);
  const std::string path = SaveScreenshot(window, "bubble_words_red_dragon");
  EXPECT_FALSE(SaveScreenshot(window.copy(area), "bubble_words_red_dragon_close").empty());
  EXPECT_EQ(seen, "word 187 over the plain bubble") << "beside seat " << v << "; see " << path;
  lobby.Quit();
  EXPECT_EQ(lobby.Finish(30000), 0) << lobby.output;
}

}  // namespace
}  // namespace varlemo::e2e
