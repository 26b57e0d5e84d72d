#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace varlemo {

// The windows made at run time, several from one design (the speech bubbles), in the order
// they opened. Whatever shows windows hears of each one as it opens and before it goes.
class WindowRegistry {
 public:
  WindowRegistry() = default;
  WindowRegistry(const WindowRegistry&) = delete;
  WindowRegistry& operator=(const WindowRegistry&) = delete;
  ~WindowRegistry();

  // Takes the window and tells onOpened.
  Form& Add(std::unique_ptr<Form> window);
  // Unloads the window, tells onClosing and destroys it; a window not held here is left alone.
  void Remove(Form& window);
  // The open windows, oldest first.
  std::vector<Form*> Windows() const;
  // The first open window with the tag, or none.
  Form* FindByTag(const std::string& tag) const;
  // The open windows whose caption is the text.
  std::vector<Form*> WithCaption(const std::string& caption) const;

  std::function<void(Form&)> onOpened;
  std::function<void(Form&)> onClosing;

 private:
  std::vector<std::unique_ptr<Form>> windows_;
};

}  // namespace varlemo
