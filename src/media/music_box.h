#pragma once

#include <string>

namespace varlemo {

class TableCore;

// The platform's music-box tool: a window of the tool that is up is asked to show itself;
// otherwise the sound stops and the tool starts from the plugin folder two levels above the
// program folder, the account name and the web host in its arguments and the credential on
// its standard input. Without the tool the player is offered its download page.
void StartMusicBox(TableCore& client);

// Whether a search for normal files at `path` finds exactly `fileName`, letter case included.
bool Is_File_Exist(const std::string& path, const std::string& fileName);

}  // namespace varlemo
