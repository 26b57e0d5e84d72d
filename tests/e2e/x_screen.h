#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <functional>
#include <string>

namespace varlemo::e2e {

// A point of the table design on the screen: the table picture starts at (8, 20) in the
// window at the screen's corner (1280 x 1024).
QPoint OnTable(double designX, double designY);
// What the X server of the test shows in the area, as RGB pixels.
QImage GrabScreen(const QRect& area);
// The table window at the screen's corner, with its frame.
QImage GrabTableWindow();
// The area of the screen that the table window takes, with its frame.
inline const QRect kTableWindowArea(0, 0, 1040, 796);
// Grabs the area of the screen until what it shows passes the test or the time is up; the
// last picture. The program draws when it gets to it: a test looks for what the picture must
// show, however long a busy machine takes, up to the time given.
QImage GrabWhen(const QRect& area, const std::function<bool(const QImage&)>& shows,
                int milliseconds);
// Grabs the area until two pictures a moment apart agree (what it shows has settled) or the
// time is up; the last picture.
QImage GrabSettled(const QRect& area, int milliseconds);
// Waits at most the time for the table window to show the table, its felt over a third of the
// area (the whole window's by default); true when it does.
bool TableShown(int milliseconds, const QRect& area = kTableWindowArea);
// Waits at most the time for the test to hold, looking again every tenth of a second; the
// test's last answer.
bool WaitUntil(const std::function<bool()>& holds, int milliseconds);
// Saves the picture as <name>.png in the screenshot folder; its path, or "" when it could not.
std::string SaveScreenshot(const QImage& shot, const QString& name);
// The share of the area's pixels that differ between two pictures.
double ChangedShare(const QImage& a, const QImage& b, const QRect& area);
// Where the window with this caption stands on the screen; empty when none is shown.
QRect WindowRect(const QString& caption);
// How many of the picture's pixels the test counts.
int Count(const QImage& image, bool (*counts)(QRgb));
// The banner test page's blue, and the pure red of its picture.
bool PageBlue(QRgb p);
bool PureRed(QRgb p);
// The banner's page on the screen: the banner is 82 x 80 at (936, 680) of the table, the page
// 2 pixels inside it.
inline const QRect kBannerPage(8 + 938, 20 + 682, 80, 78);
// The table's felt.
bool Green(QRgb p);
// Brown, red or gold like the panel of the chat windows and dialogs: red well above blue.
bool Brown(QRgb p);
// The brown and gold title strip of the chat log's and the phrase window's panel, which open
// over the table at 0.3 of its width and 0.66 of its height.
inline const QRect kTitleStrip(8 + 307 + 30, 20 + 506 + 2, 250, 6);
// The own hand line of the table at full size, on the screen.
inline const QRect kOwnHandArea(8 + 211, 20 + 564, 624, 78);
// The share of the area's pixels far from white and from the felt: tile faces show their ink,
// backs and the bare felt show almost none.
double FaceInk(const QImage& shot, const QRect& area);
// The share of the area's pixels in the cream of the tiles' faces: face-up tiles show it,
// backs and the felt do not.
double FaceShare(const QImage& shot, const QRect& area);
// Whether the table window, at full size, shows the players seated: the three other
// players' avatars at the top.
bool SeatedShown(const QImage& window);
// Waits at most the time for the result sheet (the score board) to show with its rows; the
// table window's picture then.
QImage SheetOnScreen(int milliseconds);
// Whether the table window, at full size, shows the side-bet prompt's red buttons in the
// middle of the table.
bool BetPromptShown(const QImage& window);
// Waits at most the time for the program's message box (a window named after the program)
// to show and be drawn; where it stands, empty when it did not show.
QRect MessageBoxOnScreen(int milliseconds);
// Runs xdotool with the arguments; true when it did what it was asked.
bool XDo(const QStringList& arguments);
// What xdotool prints for the arguments; empty when it fails.
QString XDoOutput(const QStringList& arguments);
// Gives every character of the text that the keyboard lacks a key of its own. Called before
// the program starts, which then reads the keyboard with those keys on it: a key added while
// it runs reaches it only when it gets to the change, and a busy program may read a press
// before that.
bool MapKeysFor(const QString& text);
// Types the text into the window that has the keyboard, as a player would; false when a
// character has no key (see MapKeysFor).
bool TypeText(const QString& text);
// Moves the mouse to the point of the screen and clicks the left button. The click reaches
// whatever window is there when the X server takes it: a test clicks a window once it shows,
// and waits for what the click brings about. A click where the one before went is spaced
// from it, so that the two never read as a double click.
void ClickAt(QPoint at);
// The same with a double click.
void DoubleClickAt(QPoint at);
// Moves the mouse to the point of the screen.
bool MoveTo(QPoint at);

}  // namespace varlemo::e2e
