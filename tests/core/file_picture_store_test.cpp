#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/file_picture_store.h"
#include "core/tiles.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

namespace fs = std::filesystem;

TEST(FilePictureStore, ReadsNumberedAndNamedPictures) {
  const fs::path dir = fs::temp_directory_path() / ("pictures-" + std::to_string(::getpid()));
  fs::create_directories(dir / "gif");
  fs::create_directories(dir / "design");
  std::ofstream(dir / "gif" / "201.png") << "tile";
  std::ofstream(dir / "gif" / "870.jpg") << "frame";
  std::ofstream(dir / "gif" / "20x.png") << "ignored";
  std::ofstream(dir / "gif" / "202.txt") << "ignored";
  std::ofstream(dir / "design" / "table_1024x768.png") << "table";

  FilePictureStore store(dir.string());
  EXPECT_EQ(store.ResourceCount(), 2u);
  ASSERT_TRUE(store.Find("GIF", 201));
  EXPECT_EQ(std::string(store.Find("GIF", 201)->begin(), store.Find("GIF", 201)->end()), "tile");
  EXPECT_TRUE(store.Find("GIF", 870));
  EXPECT_FALSE(store.Find("GIF", 202));
  EXPECT_FALSE(store.Find("BMP", 201));
  EXPECT_TRUE(store.FindDesign("table_1024x768"));
  fs::remove_all(dir);
}

TEST(Pictures, ChangingPicturesLeavesNoFileInTheProgramFolder) {
  testing::TestClient t;
  const fs::path folder = fs::temp_directory_path() / ("program-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  t.platform.programFolder = folder.string();
  for (int image = 0; image < 144; ++image) ShowTilePicture(*t, static_cast<int16_t>(image), 5);
  LoadResPicture(*t.store, t->ui.Pic1, 415);  // a missing id as well
  EXPECT_TRUE(fs::is_empty(folder));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace varlemo
