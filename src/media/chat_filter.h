#pragma once

#include <string>

namespace varlemo {

class Client;

// The text with the banned words removed.
std::string FilterChat(Client& client, const std::string& text);

}  // namespace varlemo
