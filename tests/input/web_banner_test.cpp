// The web banner's two events as the program wires them: a loaded page shows over the banner
// place, a navigation error hides it for good.

#include <gtest/gtest.h>

#include "dispatch/dispatch_fixture.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

using testing::DispatchTable;

Frame AcceptedLogin(const std::string& banner) {
  Frame f = testing::ServerFrame(CmdLogin, 1, {0, 8, 0, 1});
  for (size_t k = 0; k < banner.size(); ++k) f[16 + k] = static_cast<uint8_t>(banner[k]);
  return f;
}

struct BannerTable : DispatchTable {
  Control& Browser() { return client->ui.WebBrowser1; }
  const Control& Bird() { return client->ui.Bird; }
  void Complete() { platform.banner.onDocumentComplete(); }
  void Error() { platform.banner.onNavigateError(); }
  bool InFront() {
    const auto& siblings = client->ui.Pic1.Children();
    return !siblings.empty() && siblings.back() == &Browser();
  }
};

TEST(WebBanner, ALoadedPageShowsTwoPixelsInsideTheBannerPlaceInFront) {
  BannerTable t;
  t.Dispatch(AcceptedLogin("http://ads.example/banner"));
  EXPECT_EQ(t.platform.banner.navigated, std::vector<std::string>{"http://ads.example/banner"});
  EXPECT_FALSE(t.Browser().Visible);  // not while the page loads
  t->ui.Bird.Move(900, 650);          // wherever the place is when the page comes
  t->ui.Pic1.Children().front()->BringToFront();
  t.Complete();
  EXPECT_TRUE(t.Browser().Visible);
  EXPECT_DOUBLE_EQ(t.Browser().Left, 902);
  EXPECT_DOUBLE_EQ(t.Browser().Top, 652);
  EXPECT_TRUE(t.InFront());
  EXPECT_EQ(t.state().login.BannerFailed, 0);
}

TEST(WebBanner, AnErrorBeforeThePageKeepsItHiddenForGood) {
  BannerTable t;
  t.Dispatch(AcceptedLogin("http://ads.example/missing"));
  t.Error();
  EXPECT_FALSE(t.Browser().Visible);
  EXPECT_EQ(t.state().login.BannerFailed, kTrue);
  t.Complete();
  EXPECT_FALSE(t.Browser().Visible);
}

// A page that showed goes at the first error; a later login (after a reconnect) navigates
// again, but what completes then stays hidden.
TEST(WebBanner, AnErrorAfterThePageShowedHidesItForGood) {
  BannerTable t;
  t.Dispatch(AcceptedLogin("http://ads.example/banner"));
  t.Complete();
  ASSERT_TRUE(t.Browser().Visible);
  t.Error();
  EXPECT_FALSE(t.Browser().Visible);
  t.state().login.GameStarted = 0;
  t.Dispatch(AcceptedLogin("http://ads.example/banner"));
  EXPECT_EQ(t.platform.banner.navigated.size(), 2u);
  t.Complete();
  EXPECT_FALSE(t.Browser().Visible);
}

}  // namespace
}  // namespace varlemo
