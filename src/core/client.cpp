#include "core/client.h"

namespace varlemo {

Client::Client(Platform& p, const PictureStore& store)
    : platform(p), pictures(store), Winsock1(p.CreateTcpClient()) {
  InitImageTables(images, state.ScaleX);
}

Client::~Client() = default;

}  // namespace varlemo
