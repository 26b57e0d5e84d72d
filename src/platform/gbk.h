#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace varlemo {

// Text is UTF-8 inside the client and GBK (code page 936) on the wire and in INI files.
// A character that GBK cannot encode goes out as "?".
std::string Utf8ToGbk(std::string_view utf8);
// Bytes that are not valid GBK come in as "?".
std::string GbkToUtf8(std::string_view gbk);
// Appends what GbkToUtf8 and then Utf8ToGbk make of the GBK text: mostly the same bytes, but
// "?" for invalid ones and another spelling for a character GBK writes in two ways. Fast
// enough for whole files: each byte pair is converted once per process and remembered.
void AppendGbkRoundTrip(std::string& out, std::string_view gbk);
// Whether the round trip gives the GBK text back unchanged.
bool GbkRoundTripSame(std::string_view gbk);

// Splits UTF-8 text into its characters (invalid bytes become one character each).
std::vector<std::string> Utf8Chars(std::string_view utf8);
// Number of GBK bytes one character takes on the wire: 1 or 2 (an unencodable one is "?").
int GbkWidth(std::string_view utf8Char);

}  // namespace varlemo
