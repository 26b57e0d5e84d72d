#pragma once

#include <string>

#include "core/table_design.h"
#include "support/test_client.h"
#include "wiring/main_form.h"

namespace varlemo::testing {

// A play-mode lobby line with the fields the tests vary; the others are fixed.
struct LobbyLine {
  std::string user = "alice";
  std::string credential = "s3cr3t-pw";
  std::string host = "127.0.0.1";
  std::string port = "6000";
  std::string room = "一号桌";
  std::string proxyType = "0";
  std::string captionMode = "1";
  std::string lobbyCaption = "Lobby L";
  std::string tableCaption = "Table T";

  std::string Text() const {
    return user + "$" + credential + "$" + host + "$" + port + "$" + room + "$" + proxyType +
           "$10.0.0.9$1080$puser$ppass$" + captionMode + "$" + lobbyCaption + "$" + tableCaption +
           "$";
  }
};

// A client whose table window has been wired (as every test client is) and not yet loaded, on a
// screen of the given size, with the lobby window open under the given caption.
struct MainFormFixture {
  explicit MainFormFixture(ScreenSize screen = {1024, 768},
                           const std::string& line = LobbyLine().Text(),
                           const std::string& lobby = "Lobby L")
      : t(false) {
    // The window design's own pictures, each marked with its name.
    for (const char* name : {"table_1024x768", "table_800x600", "frame_skin", "frame_close_normal",
                             "frame_close_hover", "frame_close_pressed", "frame_minimise_normal",
                             "frame_minimise_hover", "frame_minimise_pressed", "window_icon"}) {
      const std::string text = name;
      t.store->AddDesign(name, {text.begin(), text.end()});
    }
    LoadTableDesignPictures(*t.store, t->ui);
    t.platform.screen = screen;
    t.platform.commandLine = line;
    t.state().login.LobbyCaption.clear();  // as at program start; the command line gives it
    if (!lobby.empty()) t.platform.Lobby().AddWindow(lobby);
  }

  // Runs the load handler; true when it ended the program.
  bool Load() {
    try {
      t->ui.MainForm.Load();
    } catch (const ProgramEnded&) {
      return true;
    }
    return false;
  }
  // Runs the loop for a while; true when the program ended meanwhile.
  bool Run(double seconds) {
    try {
      t.platform.Loop().RunFor(seconds);
    } catch (const ProgramEnded&) {
      return true;
    }
    return false;
  }
  headless::ForeignWindow* Lobby(const std::string& caption = "Lobby L") {
    return t.platform.Lobby().Window(caption);
  }

  TestClient t;
};

}  // namespace varlemo::testing
