#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/picture_store.h"
#include "link/client.h"
#include "platform/headless/headless_platform.h"
#include "support/port_recorder.h"

namespace varlemo::testing {

// Bytes standing for the picture of a resource id in the test store.
std::vector<uint8_t> FakePictureBytes(long id);

// A store holding a small fake picture for every id the client asks for, less the absent ones.
std::unique_ptr<MemoryPictureStore> MakeTestStore();

// A whole client in memory on the headless backend, with the tile images, command buttons and
// the seats' avatars, labels and ready marks loaded unless the test leaves growing them to the
// table layout. It is wired as the program wires it, and the ports through which the link
// reaches the layers above are recorded.
struct TestClient {
  explicit TestClient(bool growTileImages = true);
  headless::HeadlessPlatform platform;
  std::unique_ptr<MemoryPictureStore> store;
  std::unique_ptr<Client> client;
  PortRecorder ports;

  Client& operator*() { return *client; }
  Client* operator->() { return client.get(); }
  TableState& state() { return client->state; }
  // The resource id shown by a tile image.
  int TileResource(int image) { return client->ui.MJ_Image(image).picture.resourceId; }
};

}  // namespace varlemo::testing
