#pragma once

#include <cstdint>
#include <string>

#include "platform/controls.h"

namespace varlemo {

class TableCore;
class EventLoop;

// Blocks the whole window for the given seconds; no event runs meanwhile.
void SleepSeconds(EventLoop& loop, float seconds);
// Adds text to a list in lines of `width` units, a GBK double-byte character counting 2;
// every line after the first starts with a space.
void AddWrappedText(Control& list, const std::string& text, int16_t width);
// -1 when the first character of the text is a single-byte character in GBK, else 0.
int16_t IsSingleByteChar(const std::string& text);
// The text with spaces in front until it is `length` characters long.
std::string PadLeft(const std::string& text, int16_t length);

// The debug log stays compiled in but switched off: the client writes no log files.
constexpr bool kDebugLogEnabled = false;
// Appends a line to the first (which = 0) or second debug log of the table window.
void WriteDebugLog(TableCore& client, const std::string& text, int16_t which);
// The line formats of the debug log, kept apart so they can be checked.
std::string DebugLogHeader(const std::string& dateTime, int ownSeatBit);
std::string DebugLogLine(const std::string& text, const std::string& dateTime);

}  // namespace varlemo
