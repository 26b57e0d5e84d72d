/*
 * An abstract link whose SendMessage returns an int result or nothing.
 */
#pragma once

#include <optional>
#include <string>

namespace varlemo {

class LobbyLink {
 public:
  virtual ~LobbyLink() = default;
  virtual std::optional<int> SendMessage(const std::string& caption, int message) = 0;
};

}  // namespace varlemo
