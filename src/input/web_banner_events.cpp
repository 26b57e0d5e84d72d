/*
 * Places and shows the banner browser over the Bird picture once a page loads; the BannerFailed
 * flag keeps it hidden for the rest of the run after any navigation error.
 */
#include "input/web_banner_events.h"

#include "link/client.h"
#include "platform/int_math.h"

namespace varlemo {
namespace {

// The browser sits this many pixels inside the banner place's corner.
constexpr double kInset = 2;

}  // namespace

void WebBrowser1_DocumentComplete(Client& client) {
  if (client.state.login.BannerFailed != 0) return;
  Control& browser = client.ui.WebBrowser1;
  const Control& bird = client.ui.Bird;
  browser.Top = bird.Top + kInset;
  browser.Left = bird.Left + kInset;
  // In front, so the table's other pictures do not cover the page.
  browser.BringToFront();
  browser.Visible = true;
}

void WebBrowser1_NavigateError(Client& client) {
  client.ui.WebBrowser1.Visible = false;
  client.state.login.BannerFailed = kTrue;
}

void InstallWebBannerEvents(Client& client) {
  Client* c = &client;
  WebBanner& banner = client.platform.Banner();
  banner.onDocumentComplete = [c] { WebBrowser1_DocumentComplete(*c); };
  banner.onNavigateError = [c] { WebBrowser1_NavigateError(*c); };
}

}  // namespace varlemo
