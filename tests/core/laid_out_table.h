#pragma once

#include "core/sound.h"

#include <deque>
#include <string>
#include <vector>

#include "core/image_tables.h"
#include "core/random_source.h"
#include "core/table_layout.h"
#include "core/table_panels.h"
#include "support/test_client.h"

namespace varlemo::testing {

constexpr float kReducedScale = 0.78125f;

// A client whose table window has been through both halves of the start-up layout, with
// the table picture sized as start-up sizes it for a screen of that scale.
struct LaidOutTable : TestClient {
  explicit LaidOutTable(float scale = 1.0f) : TestClient(false) {
    state().ScaleX = state().ScaleY = scale;
    InitImageTables(client->images, scale);
    Control& pic1 = client->ui.Pic1;
    pic1.Width = (scale < 1 ? 800 : 1024) * kTwipsPerPixel;
    pic1.Height = (scale < 1 ? 600 : 768) * kTwipsPerPixel;
    InitTableLayout(*client);
    InitTablePanels(*client);
  }
  Control& Tile(long i) { return client->ui.MJ_Image(i); }
};

// Random numbers from a script; seeds are recorded. An empty script gives 0.
class ScriptedRandom : public RandomSource {
 public:
  void Randomize(double seed) override { seeds.push_back(seed); }
  double Rnd() override {
    ++calls;
    if (values.empty()) return 0;
    double v = values.front();
    values.pop_front();
    return v;
  }
  std::deque<double> values;
  std::vector<double> seeds;
  int calls = 0;
};

// The effect sounds the client started, in order, by file name.
inline std::vector<std::string> PlayedSounds(TestClient& t) {
  std::vector<std::string> out;
  for (const headless::SoundEvent& e : t.platform.sound.events)
    if (e.kind == headless::SoundEvent::Play) out.push_back(e.file.substr(e.file.rfind('/') + 1));
  return out;
}

// Switches sound on as start-up does, without the background music.
inline void SoundOnWithoutMusic(TestClient& t) {
  StartSound(*t.client, t->ui.MainForm);
  t.platform.sound.events.clear();
}

}  // namespace varlemo::testing
