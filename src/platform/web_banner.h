#pragma once

#include <functional>
#include <string>

namespace varlemo {

// The web banner shown in `WebBrowser1`: it loads an address and reports the outcome.
class WebBanner {
 public:
  virtual ~WebBanner() = default;
  virtual void Navigate(const std::string& url) = 0;
  // The size of the place the page shows in, in the table's pixels: the pages navigated from
  // now on are laid out and drawn at it.
  virtual void SetViewSize(double width, double height) = 0;
  std::function<void()> onDocumentComplete;
  std::function<void()> onNavigateError;
};

// A banner whose page never finishes loading: neither event ever comes.
class NeverLoadingBanner : public WebBanner {
 public:
  void Navigate(const std::string&) override {}
  void SetViewSize(double, double) override {}
};

}  // namespace varlemo
