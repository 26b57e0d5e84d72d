#include "media/chat_filter.h"

#include "link/client.h"

namespace varlemo {

// The word list is not built yet: the text stays as it is.
std::string FilterChat(Client& /*client*/, const std::string& text) {
  return text;
}

}  // namespace varlemo
