#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <system_error>

namespace varlemo {

// Writes the file's new bytes into a file beside it ("<file>.new-<process>-<n>") and renames
// that over it, so that neither a reader nor a kill in the middle ever leaves half a file.
// The file keeps its permissions; one that may not be written stays as it is. Files beside it
// that a killed writer left behind are removed first, and a name that is taken is never
// reused. The new bytes are the pieces one after the other. An empty error code when the file
// was written.
std::error_code WriteFileBeside(const std::string& path,
                                std::initializer_list<std::string_view> pieces);

}  // namespace varlemo
