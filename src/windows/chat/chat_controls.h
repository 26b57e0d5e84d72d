#pragma once

#include <functional>
#include <string>

#include "platform/controls.h"
#include "windows/window_design.h"

namespace varlemo {

// Which list of the phrase window: the text phrases or the voice phrases.
enum class PhraseList { Text, Voice };

// What the chat windows hand on. WireClient fills it; unfilled, it does nothing (the filter
// then leaves a line as it is).
struct ChatPorts {
  // A phrase of the list was double-clicked: it goes to the table as a chat line.
  std::function<void(PhraseList list)> sendPhrase = [](PhraseList) {};
  // An incoming chat line with the banned words taken out (chat_filter.h).
  std::function<std::string(const std::string& line)> filterChat = [](const std::string& line) {
    return line;
  };
};

// The chat log window: a borderless panel with the log list and a title strip that hides it.
// Its places are twips of the design.
struct ChatLogWindow : Form {
  ChatLogWindow() : Form("Talk") {
    Caption = "聊天";
    BackColor = 0xE0E0E0;
    ForeColor = 0xC00000;
    Width = 4800;
    Height = 2700;
    Text1.SetContainer(this);
    Text1.Move(120, 240, 4575, 2370);
    Text1.ForeColor = ForeColor;
    Label1.SetContainer(this);
    Label1.Move(120, 0, 4575, 255);
    Label1.BackTransparent = true;
  }
  Control Text1{ControlKind::ListBox, "Text1"};  // the log, oldest line first
  Control Label1{ControlKind::Label, "Label1"};  // the title strip
};

// The canned-phrase window: text phrases (List1) and voice phrases (List2) in one place,
// one of them shown, and a title strip that hides the window.
struct PhraseWindow : Form {
  PhraseWindow() : Form("huifu") {
    Width = 4785;
    Height = 2700;
    Label1.SetContainer(this);
    Label1.Move(120, 0, 4575, 255);
    Label1.BackTransparent = true;
    for (Control* list : {&List1, &List2}) {
      list->SetContainer(this);
      list->Move(120, 270, 4575, 2310);
      list->BackColor = 0xFFFFC0;
      list->font = Font{"华文新魏", 14.25};
    }
    List2.ToolTipText = "双击后发送你想说的话";
  }
  Control Label1{ControlKind::Label, "Label1"};  // the title strip
  Control List1{ControlKind::ListBox, "List1"};  // text phrases
  Control List2{ControlKind::ListBox, "List2"};  // voice phrases
};

// The chat log Talk and the phrase window huifu. Referring to a window loads it (its onLoad
// runs once) without showing it.
struct ChatWindows {
  ChatLogWindow Talk;  // the chat log
  PhraseWindow huifu;  // the canned phrases
  ChatPorts ports;
};

}  // namespace varlemo
