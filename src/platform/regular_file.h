#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace varlemo {

// The whole content of a regular file of at most maxBytes. Nothing else is read and nothing
// waits: a directory, a FIFO, a device or a socket under the name, a file over the limit or
// one that cannot be opened gives nothing, and `why` says which.
std::optional<std::vector<uint8_t>> ReadRegularFile(const std::string& path, size_t maxBytes,
                                                    std::string* why);

// Writes the bytes to a new file in `folder` under the first of nameFor(1), nameFor(2), ...
// nameFor(maxTries) that no file has: nothing is ever replaced, and the file shows under its
// name only once it is whole. Returns the name taken; nothing, with `why`, when no file was
// written (and none is left behind).
std::optional<std::string> WriteNewFile(const std::string& folder,
                                        const std::function<std::string(int)>& nameFor,
                                        int maxTries, const std::vector<uint8_t>& bytes,
                                        std::string* why);

// The size of a file that ReadRegularFile would read now, from its kind and size alone (it
// is not opened); nothing when it would not, and `why` says why.
std::optional<size_t> ReadableFileSize(const std::string& path, size_t maxBytes, std::string* why);

}  // namespace varlemo
