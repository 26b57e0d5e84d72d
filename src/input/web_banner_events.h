#pragma once

namespace varlemo {

class Client;

// The web banner over the banner place Bird: the page shows once it has loaded, unless a
// navigation has failed before; any navigation error hides it for the rest of the run.

// A page has loaded: the browser goes 2 pixels inside Bird's corner, in front, and shows.
void WebBrowser1_DocumentComplete(Client& client);
// Loading failed: the browser hides and never shows again.
void WebBrowser1_NavigateError(Client& client);

// Connects the banner's two events.
void InstallWebBannerEvents(Client& client);

}  // namespace varlemo
