/*
 * Builds the client from table core, windows and game socket, then installs its link event
 * handlers.
 */
#include "link/client.h"

#include "link/link_events.h"

namespace varlemo {

Client::Client(Platform& p, const PictureStore& store)
    : TableCore(p, store), windows(*this), Winsock1(p.CreateTcpClient()) {
  InstallLinkEvents(*this);
}

Client::~Client() = default;

}  // namespace varlemo
