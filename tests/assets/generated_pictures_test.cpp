#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <filesystem>

#include "core/file_picture_store.h"
#include "core/image_tables.h"
#include "link/client.h"
#include "platform/headless/headless_platform.h"

namespace varlemo {
namespace {

const std::string kPictures = std::string(VARLEMO_BUILD_DIR) + "/bin/pictures";

// The ids the tables name that have no picture: the speech marks (418..420) and the chi
// bubbles (429..431) are drawn in the gap.
bool Absent(long id) {
  const bool drawnInGap = (id >= 418 && id <= 420) || (id >= 429 && id <= 431);
  return id == 159 || id == 160 || (id >= 411 && id <= 434 && !drawnInGap);
}

QImage Decode(const PictureBytes& bytes) {
  return QImage::fromData(bytes->data(), static_cast<int>(bytes->size()));
}

TEST(GeneratedPictures, EveryTableEntryIsPresentOrKnownAbsent) {
  FilePictureStore store(kPictures);
  EXPECT_EQ(store.ResourceCount(), 441u);
  for (float scale : {1.0f, 0.78125f}) {
    ImageTables t;
    InitImageTables(t, scale);
    auto check = [&](const auto& table) {
      for (const std::string& entry : table) {
        const long id = ResId(entry);
        EXPECT_EQ(store.Find("GIF", id) != nullptr, !Absent(id)) << id;
      }
    };
    check(t.ResButton), check(t.ResLogo), check(t.ResTile), check(t.ResOperation);
    check(t.ResDice), check(t.ResWord), check(t.ResAvatar), check(t.ResDialog);
    check(t.ResCompass), check(t.ResSpare1), check(t.ResSpare2), check(t.ResSpeak);
    check(t.ResVideoFrame), check(t.ResToolbar);
  }
}

TEST(GeneratedPictures, PicturesDecodeAtTheirSizes) {
  FilePictureStore store(kPictures);
  struct Case {
    long id;
    int width, height;
  };
  // Video frames are JPEG; tiles, avatars and buttons PNG.
  for (Case c : {Case{870, 175, 138},
                 {871, 276, 215},
                 {872, 434, 341},
                 {873, 137, 108},
                 {874, 216, 168},
                 {875, 339, 266},
                 {191, 85, 90},
                 {410, 85, 90},
                 {130, 70, 29},
                 {133, 70, 29},
                 {134, 64, 26},
                 {137, 64, 26}}) {
    auto bytes = store.Find("GIF", c.id);
    ASSERT_TRUE(bytes) << c.id;
    const QImage image = Decode(bytes);
    ASSERT_FALSE(image.isNull()) << c.id;
    EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.id;
  }
  EXPECT_EQ((*store.Find("GIF", 870))[0], 0xFF);  // a JPEG start-of-image mark
  for (long id = 201; id <= 545; id += 17)
    if (auto bytes = store.Find("GIF", id)) {
      EXPECT_FALSE(Decode(bytes).isNull()) << id;
    }
}

// The bubbles beside the other seats, asked for by their ids: the claims of play mode (chi,
// kong, hu, peng), the side bets, the flower replacements and the run, one per seat.
TEST(GeneratedPictures, EveryBubbleBesideASeatIsDrawn) {
  FilePictureStore store(kPictures);
  for (long first : {429, 435, 438, 441, 444, 447, 453, 456})
    for (long id = first; id < first + 3; ++id) {
      auto bytes = store.Find("GIF", id);
      ASSERT_TRUE(bytes) << id;
      EXPECT_EQ(Decode(bytes).size(), QSize(131, 102)) << id;
    }
}

TEST(GeneratedPictures, EveryDesignPictureTheTableNamesIsDrawn) {
  FilePictureStore store(kPictures);
  headless::HeadlessPlatform platform;
  Client client(platform, store);
  ASSERT_FALSE(client.ui.designPictures.empty());
  for (const auto& d : client.ui.designPictures) {
    auto bytes = store.FindDesign(d.name);
    ASSERT_TRUE(bytes) << d.name;
    EXPECT_FALSE(Decode(bytes).isNull()) << d.name;
  }
  EXPECT_FALSE(client.ui.Pic1.picture.Empty());
}

}  // namespace
}  // namespace varlemo

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
