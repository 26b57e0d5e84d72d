#include "media/chat_filter.h"

#include "core/client.h"

namespace varlemo {

// The word list is not part of the client yet: without the hook the text stays as it is.
std::string FilterChat(Client& client, const std::string& text) {
  return client.hooks.filterChat ? client.hooks.filterChat(client, text) : text;
}

}  // namespace varlemo
