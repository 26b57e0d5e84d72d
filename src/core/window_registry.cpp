/*
 * Owns the windows opened at run time in opening order and calls the optional listeners as each
 * window opens and closes.
 */
#include "core/window_registry.h"

#include <algorithm>

namespace varlemo {

WindowRegistry::~WindowRegistry() {
  // These are emptied here, before windows_ is destroyed, so the listeners' captured objects are
  // released before the windows.
  onOpened = nullptr;
  onClosing = nullptr;
}

Form& WindowRegistry::Add(std::unique_ptr<Form> window) {
  // The reference is taken before the move; the Form itself does not move, so the reference stays
  // valid.
  Form& added = *window;
  windows_.push_back(std::move(window));
  if (onOpened) onOpened(added);
  return added;
}

void WindowRegistry::Remove(Form& window) {
  const auto held =
      std::find_if(windows_.begin(), windows_.end(),
                   [&](const std::unique_ptr<Form>& w) { return w.get() == &window; });
  if (held == windows_.end()) return;
  window.Unload();
  if (onClosing) onClosing(window);
  // Found again: the unload handlers may have opened or closed other windows.
  std::erase_if(windows_, [&](const std::unique_ptr<Form>& w) { return w.get() == &window; });
}

std::vector<Form*> WindowRegistry::Windows() const {
  std::vector<Form*> all;
  for (const std::unique_ptr<Form>& w : windows_) all.push_back(w.get());
  return all;
}

Form* WindowRegistry::FindByTag(const std::string& tag) const {
  for (const std::unique_ptr<Form>& w : windows_)
    if (w->Tag == tag) return w.get();
  return nullptr;
}

std::vector<Form*> WindowRegistry::WithCaption(const std::string& caption) const {
  std::vector<Form*> found;
  for (const std::unique_ptr<Form>& w : windows_)
    if (std::string(w->Caption) == caption) found.push_back(w.get());
  return found;
}

}  // namespace varlemo
