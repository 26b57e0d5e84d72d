#include "gbk_text.h"

#include <gtest/gtest.h>

namespace soundgen {
namespace {

TEST(GbkText, ConvertsBothWays) {
  EXPECT_EQ(Utf8ToGbk("num=红中"), "num=\xBA\xEC\xD6\xD0");
  EXPECT_EQ(GbkToUtf8("num=\xBA\xEC\xD6\xD0"), "num=红中");
  EXPECT_EQ(GbkToUtf8(""), "");
}

TEST(GbkText, RefusesWhatItCannotConvert) {
  EXPECT_THROW(GbkToUtf8("\xBA"), std::runtime_error);              // lead byte without its partner
  EXPECT_THROW(GbkToUtf8("a\xFF\xFF"), std::runtime_error);         // not GBK at all
  EXPECT_THROW(Utf8ToGbk("\xF0\x9F\x98\x80"), std::runtime_error);  // an emoji has no GBK code
  EXPECT_THROW(Utf8ToGbk("\xE7\xBA"), std::runtime_error);          // truncated UTF-8
}

}  // namespace
}  // namespace soundgen
