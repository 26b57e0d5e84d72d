/*
 * Tests FilePictureStore, which serves picture bytes from a folder's gif and design subfolders:
 * numbered files are found by kind and id, and named ones through FindDesign. A file's bytes are
 * kept from the first lookup on. Any entry that is not a non-empty regular file within
 * kMaxPictureFileBytes is logged through the callback and treated as missing. A last test checks
 * that showing tile pictures writes nothing into the program folder.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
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
  // A stem that is not all digits and a .txt extension are skipped, so ResourceCount sees only the
  // two numbered pictures, 201.png and 870.jpg.
  std::ofstream(dir / "gif" / "20x.png") << "ignored";
  std::ofstream(dir / "gif" / "202.txt") << "ignored";
  std::ofstream(dir / "design" / "table_1024x768.png") << "table";
  // A large picture with every byte value in it comes back whole.
  std::vector<uint8_t> large(300000);
  // 7 is odd, so i * 7 runs through all 256 byte values, zero included; the i / 256 term shifts
  // the pattern in each block so it does not simply repeat.
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<uint8_t>(i * 7 + i / 256);
  std::ofstream(dir / "gif" / "870.jpg", std::ios::binary)
      .write(reinterpret_cast<const char*>(large.data()),
             static_cast<std::streamsize>(large.size()));

  FilePictureStore store(dir.string());
  EXPECT_EQ(store.ResourceCount(), 2u);
  // The kind is asked for as "GIF" although the folder is named gif.
  ASSERT_TRUE(store.Find("GIF", 201));
  EXPECT_EQ(std::string(store.Find("GIF", 201)->begin(), store.Find("GIF", 201)->end()), "tile");
  ASSERT_TRUE(store.Find("GIF", 870));
  EXPECT_EQ(*store.Find("GIF", 870), large);
  // Read once, when first asked for: later the same bytes, whatever the file does.
  std::ofstream(dir / "gif" / "201.png") << "changed";
  // After the rewrite, both lookups still compare equal and still read "tile", so the file is not
  // read again.
  EXPECT_EQ(store.Find("GIF", 201), store.Find("GIF", 201));
  EXPECT_EQ(std::string(store.Find("GIF", 201)->begin(), store.Find("GIF", 201)->end()), "tile");
  EXPECT_FALSE(store.Find("GIF", 202));
  // No folder matches the BMP kind, so even an id that exists under gif is not found.
  EXPECT_FALSE(store.Find("BMP", 201));
  EXPECT_TRUE(store.FindDesign("table_1024x768"));
  fs::remove_all(dir);
}

// A picture's name with anything but a small regular file under it: a missing picture, one
// log line naming the file, and the store is made at once all the same.
TEST(FilePictureStore, AnythingButASmallRegularFileIsAMissingPicture) {
  const fs::path dir = fs::temp_directory_path() / ("broken-" + std::to_string(::getpid()));
  fs::create_directories(dir / "gif" / "202.png");  // a directory
  fs::create_directories(dir / "design");
  std::ofstream(dir / "gif" / "201.png") << "tile";
  // These are named pipes; the log below shows the store reports them as a FIFO instead of using
  // them.
  ASSERT_EQ(mkfifo((dir / "gif" / "203.png").c_str(), 0600), 0);
  ASSERT_EQ(mkfifo((dir / "design" / "table_1024x768.png").c_str(), 0600), 0);
  auto sized = [](const fs::path& p, uintmax_t size) {
    std::ofstream{p};
    fs::resize_file(p, size);  // sparse: no disk is used
  };
  // One byte over the limit is refused, while 206 at exactly kMaxPictureFileBytes is found; the
  // log gives the limit as 16777216 bytes.
  sized(dir / "gif" / "204.png", kMaxPictureFileBytes + 1);
  sized(dir / "gif" / "205.png", 0);
  sized(dir / "gif" / "206.png", kMaxPictureFileBytes);

  std::vector<std::string> logs;
  FilePictureStore store(dir.string(), [&](const std::string& line) { logs.push_back(line); });
  EXPECT_EQ(store.ResourceCount(), 2u);
  EXPECT_TRUE(store.Find("GIF", 201));
  EXPECT_TRUE(store.Find("GIF", 206));
  for (long id : {202, 203, 204, 205}) EXPECT_FALSE(store.Find("GIF", id)) << id;
  EXPECT_FALSE(store.FindDesign("table_1024x768"));
  // Sorted so that the comparison does not depend on the order in which files are listed.
  std::sort(logs.begin(), logs.end());
  const std::string gif = (dir / "gif").string() + "/";
  EXPECT_EQ(logs,
            (std::vector<std::string>{
                "picture " + (dir / "design").string() + "/table_1024x768.png not used: a FIFO",
                "picture " + gif + "202.png not used: a directory",
                "picture " + gif + "203.png not used: a FIFO",
                "picture " + gif + "204.png not used: larger than 16777216 bytes",
                "picture " + gif + "205.png not used: empty",
            }));
  fs::remove_all(dir);
}

TEST(Pictures, ChangingPicturesLeavesNoFileInTheProgramFolder) {
  testing::TestClient t;
  const fs::path folder = fs::temp_directory_path() / ("program-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  t.platform.programFolder = folder.string();
  // Shows every image number from 0 to 143 and loads a missing id; none of this may leave a file
  // in programFolder.
  for (int image = 0; image < 144; ++image) ShowTilePicture(*t, static_cast<int16_t>(image), 5);
  LoadResPicture(*t.store, t->ui.Pic1, 415);  // a missing id as well
  EXPECT_TRUE(fs::is_empty(folder));
  fs::remove_all(folder);
}

}  // namespace
}  // namespace varlemo
