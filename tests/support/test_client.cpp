#include "support/test_client.h"

#include "wiring/wire_client.h"

namespace varlemo::testing {

// For example, id 7 gives the bytes of "picture 7", so each picture can be told apart.
std::vector<uint8_t> FakePictureBytes(long id) {
  std::string text = "picture " + std::to_string(id);
  return {text.begin(), text.end()};
}

std::unique_ptr<MemoryPictureStore> MakeTestStore() {
  auto store = std::make_unique<MemoryPictureStore>();
  // Ids 101 to 875 are stored except 159, 160 and 411–434, where 418–420 and 429–431 are still
  // stored. So 415 is absent and 419 is present.
  for (long id = 101; id <= 875; ++id) {
    const bool drawnInGap = (id >= 418 && id <= 420) || (id >= 429 && id <= 431);
    const bool absent = id == 159 || id == 160 || (id >= 411 && id <= 434 && !drawnInGap);
    if (!absent) store->Add("GIF", id, FakePictureBytes(id));
  }
  return store;
}

TestClient::TestClient(bool growTileImages)
    : store(MakeTestStore()), client(std::make_unique<Client>(platform, *store)) {
  if (growTileImages) {
    for (int i = 1; i < 144; ++i) client->ui.MJ_Image.Load(i);
    for (int i = 1; i < 9; ++i) client->ui.AnNiu.Load(i);
    TableControls& ui = client->ui;
    for (int i = 1; i <= 3; ++i)
      for (ControlArray<>* seatControls : {&ui.Tou, &ui.Nid, &ui.Cash, &ui.Level, &ui.OK})
        seatControls->Load(i);
  }
  // Wiring comes before the recorder so that Install wraps the dispatcher WireClient connected.
  WireClient(*client);
  ports.Install(*client);
}

}  // namespace varlemo::testing
