#include <gtest/gtest.h>

#include "platform/gbk.h"

namespace varlemo {
namespace {

std::string Hex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (unsigned char b : bytes) {
    snprintf(buf, sizeof buf, "%02X ", b);
    out += buf;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

TEST(Gbk, EncodesToTheWireCodePage) {
  struct Case {
    std::string utf8, gbk;
  };
  for (const Case& c : {Case{"ab", "61 62"},
                        {"你好", "C4 E3 BA C3"},
                        {"a你", "61 C4 E3"},
                        {"😀", "3F"},  // nothing in GBK: goes out as "?"
                        {"x\xff", "78 3F"},
                        {"", ""}}) {
    EXPECT_EQ(Hex(Utf8ToGbk(c.utf8)), c.gbk) << c.utf8;
  }
}

TEST(Gbk, DecodesAndReplacesBrokenBytes) {
  EXPECT_EQ(GbkToUtf8("\xC4\xE3\xBA\xC3"), "你好");
  EXPECT_EQ(GbkToUtf8("ab"), "ab");
  EXPECT_EQ(GbkToUtf8("\x80"
                      "a"),
            "?a");
  EXPECT_EQ(GbkToUtf8("a\xC4"), "a?");  // a lead byte without its trail byte
}

TEST(Gbk, CharacterWidths) {
  EXPECT_EQ(Utf8Chars("a你b").size(), 3u);
  EXPECT_EQ(GbkWidth("a"), 1);
  EXPECT_EQ(GbkWidth("你"), 2);
  EXPECT_EQ(GbkWidth("😀"), 1);
}

// The remembered round trip gives what decoding and encoding again give, for every byte pair
// after ASCII and before a lone lead byte at the end, and for runs of pairs and ASCII.
TEST(Gbk, RoundTripWithoutConvertingIsTheConversions) {
  for (int lead = 0x80; lead <= 0xFF; ++lead) {
    for (int trail = 0; trail <= 0xFF; ++trail) {
      const std::string gbk = std::string("ab") + static_cast<char>(lead) +
                              static_cast<char>(trail) + "cdefghij" + static_cast<char>(lead);
      const std::string expected = Utf8ToGbk(GbkToUtf8(gbk));
      std::string out = "kept ";
      AppendGbkRoundTrip(out, gbk);
      ASSERT_EQ(Hex(out), Hex("kept " + expected)) << Hex(gbk);
      ASSERT_EQ(GbkRoundTripSame(gbk), expected == gbk) << Hex(gbk);
    }
  }
  const std::string mixed = Utf8ToGbk("count( 0 )( 12 )=庄家    1个\r\n最终分：300金币") + "\xA1";
  std::string out;
  AppendGbkRoundTrip(out, mixed);
  EXPECT_EQ(out, Utf8ToGbk(GbkToUtf8(mixed)));
  EXPECT_FALSE(GbkRoundTripSame(mixed));  // the lone lead byte at the end
  EXPECT_TRUE(GbkRoundTripSame(mixed.substr(0, mixed.size() - 1)));
}

}  // namespace
}  // namespace varlemo
