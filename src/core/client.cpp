#include "core/client.h"

#include "link/link_events.h"

namespace varlemo {

Client::Client(Platform& p, const PictureStore& store)
    : platform(p), pictures(store), Winsock1(p.CreateTcpClient()) {
  InitImageTables(images, state.ScaleX);
  InstallLinkEvents(*this);
}

Client::~Client() = default;

}  // namespace varlemo
