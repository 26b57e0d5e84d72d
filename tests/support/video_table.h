#pragma once

#include <string>
#include <vector>

#include "core/laid_out_table.h"
#include "platform/video_frame.h"
#include "posix/temp_folder.h"

namespace varlemo::testing {

// A laid-out table of "alice" with a program folder of its own, the table window at a known
// place on the screen and the three other seats taken by bob (left), carol (opposite) and
// dave (right).
struct VideoTable : LaidOutTable {
  explicit VideoTable(float scale = 1.0f) : LaidOutTable(scale) {
    platform.programFolder = folder.path;
    client->ui.MainForm.Move(1500, 900, 15360, 11520);
    const char* const names[4] = {"alice", "bob", "carol", "dave"};
    for (long seat = 0; seat <= 3; ++seat) state().custom[seat].userName = names[seat];
    for (long line = 0; line <= 1; ++line) client->ui.Sysmsg(line).items.clear();
    Forget();
  }

  headless::RecordedVideo& Video() { return platform.video; }
  RemoteVideo& Remote() { return client->windows.video; }
  // The recorded component calls that start with the prefix, from the last Forget on.
  std::vector<std::string> Calls(const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& call : Video().calls)
      if (call.starts_with(prefix)) out.push_back(call);
    return out;
  }
  void Forget() {
    Video().calls.clear();
    Video().sentFrames.clear();
  }
  void Run(double seconds) { platform.Loop().RunFor(seconds); }

  posix::TempFolder folder;
};

// A 2 x 2 BMP frame of one shade, so that frames can be told apart.
inline VideoFrame Frame(uint8_t shade) {
  return EncodeBmpFrame({{2, 2}, std::vector<uint8_t>(12, shade)});
}

// The frame a view shows, empty before its first.
inline VideoFrame Shown(const Control& view) {
  return view.picture.data ? *view.picture.data : VideoFrame{};
}

}  // namespace varlemo::testing
