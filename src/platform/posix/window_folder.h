#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace varlemo::posix {

// A socket path may hold at most this many bytes (sun_path less its terminating zero).
constexpr std::size_t kMaxEndpointPath = 107;

// A caption as a file name: UTF-8 bytes outside A-Z a-z 0-9 _ - become %XX (upper-case hex).
std::string EscapeCaption(std::string_view caption);

// The folder that holds every window's socket: $XDG_RUNTIME_DIR/varlemo-windows, or
// <fallbackBase>/varlemo-windows-<uid> without a usable XDG_RUNTIME_DIR.
std::string WindowFolder(const std::string& fallbackBase);

// Checks the folder before use: it must be a real folder owned by this user, and it is made
// private (0700). With create, a missing folder is made. On refusal, why says the reason
// (empty when the folder is simply missing).
bool PrepareWindowFolder(const std::string& folder, bool create, std::string* why);

// The socket path of a window, or nothing when the caption is empty or the path too long.
std::optional<std::string> EndpointPath(const std::string& folder, std::string_view caption);

}  // namespace varlemo::posix
