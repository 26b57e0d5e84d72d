#include <gtest/gtest.h>

#include "windows/chat/chat_filter.h"

namespace varlemo {
namespace {

TEST(FilterChat, RemovesEveryBannedWordExactlyInListOrder) {
  const struct {
    const char* text;
    const char* filtered;
  } cases[] = {
      {"你这婊子养的东西", "你这东西"},  // the longer word goes first
      {"婊子婊子", ""},
      {"他妈淫的", "他妈的"},          // what a removal joins is not looked at again
      {"黄色的花很淫荡", "的花很荡"},  // removed inside harmless words too
      {"shit happens, fuck", " happens, "},
      {"Shit SHIT fUCK", "Shit SHIT fUCK"},  // other capitalisations pass
      {"色情他妈的她妈的它妈的", ""},
      {"", ""},
      {"好牌！", "好牌！"},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterChat(c.text), c.filtered) << c.text;
}

}  // namespace
}  // namespace varlemo
