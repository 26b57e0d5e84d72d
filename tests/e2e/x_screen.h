#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <string>

namespace varlemo::e2e {

// A point of the table design on the screen: the table picture starts at (8, 20) in the
// window at the screen's corner (1280 x 1024).
QPoint OnTable(double designX, double designY);
// What the X server of the test shows in the area, as RGB pixels.
QImage GrabScreen(const QRect& area);
// The table window at the screen's corner, with its frame.
QImage GrabTableWindow();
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
// Runs xdotool with the arguments; true when it did what it was asked.
bool XDo(const QStringList& arguments);
// Types the text into the window that has the keyboard, as a player would, whatever
// characters it holds.
bool TypeText(const QString& text);
// Moves the mouse to the point of the screen, clicks the left button and gives the program a
// moment to answer.
void ClickAt(QPoint at);
// The same with a double click.
void DoubleClickAt(QPoint at);

}  // namespace varlemo::e2e
