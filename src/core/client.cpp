/*
 * Builds the client on a platform and a picture store: the TCP client comes from the platform,
 * then the image tables, design pictures and link events.
 */
#include "core/client.h"

#include "core/table_design.h"
#include "link/link_events.h"

namespace varlemo {

Client::Client(Platform& p, const PictureStore& store)
    : platform(p), pictures(store), Winsock1(p.CreateTcpClient()) {
  InitImageTables(images, state.ScaleX);
  LoadTableDesignPictures(pictures, ui);
  InstallLinkEvents(*this);
}

Client::~Client() = default;

}  // namespace varlemo
