#pragma once

#include "platform/controls.h"

namespace varlemo {

// The chat log window Talk and the phrase window huifu with the lists the link code uses.
// Referring to a window loads it (its onLoad runs once) without showing it.
struct ChatWindows {
  Form Talk{"Talk"};
  Control Text1{ControlKind::ListBox, "Text1"};  // the chat log
  Form huifu{"huifu"};
  Control List1{ControlKind::ListBox, "List1"};  // text phrases
  Control List2{ControlKind::ListBox, "List2"};  // voice phrases

  ChatWindows() {
    Text1.SetContainer(&Talk);
    List1.SetContainer(&huifu);
    List2.SetContainer(&huifu);
  }
};

// Loads a window on first use.
inline Form& Loaded(Form& form) {
  if (!form.loaded) {
    form.loaded = true;
    if (form.onLoad) form.onLoad();
  }
  return form;
}

}  // namespace varlemo
