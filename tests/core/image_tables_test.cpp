/*
 * Checks the resource-id tables InitImageTables fills at full and reduced scale, and that
 * LoadResPicture leaves a control's picture unchanged when an id is missing from the store.
 */
#include <gtest/gtest.h>

#include "core/image_tables.h"
#include "core/picture_store.h"
#include "support/test_client.h"

namespace varlemo {
namespace {

TEST(ImageTables, EdgeEntriesAtBothScales) {
  ImageTables full, small;
  InitImageTables(full, 1.0f);
  InitImageTables(small, 0.78125f);
  EXPECT_EQ(full.ResButton[2], "103");
  // Only some entries depend on scale: button 2 is 103 at full scale and 381 at 0.78125, while
  // buttons 0 and 1 stay 101 and 102.
  EXPECT_EQ(small.ResButton[2], "381");
  EXPECT_EQ(small.ResButton[0], "101");
  EXPECT_EQ(small.ResButton[1], "102");
  EXPECT_EQ(small.ResButton[19], "398");
  EXPECT_EQ(full.ResTile[0], "201");
  EXPECT_EQ(full.ResTile[179], "380");
  EXPECT_EQ(full.ResTile[180], "501");
  EXPECT_EQ(full.ResTile[224], "545");
  EXPECT_EQ(full.ResAvatar[9], "200");
  EXPECT_EQ(full.ResAvatar[10], "401");
  EXPECT_EQ(full.ResSpeak[0], "418");
  EXPECT_EQ(full.ResVideoFrame[5], "875");
  EXPECT_EQ(full.ResToolbar[12], "862");
  // ResId throws ClientError for text that is not all digits.
  EXPECT_THROW(ResId("12x"), ClientError);
}

TEST(SaveResGif, MissingIdFailsAndLeavesThePicture) {
  auto store = testing::MakeTestStore();
  Control image(ControlKind::Image, "img");
  EXPECT_TRUE(LoadResPicture(*store, image, 201));
  EXPECT_EQ(image.picture.resourceId, 201);
  // Each missing id returns false, and the control keeps 201, the last picture that loaded.
  for (long missing : {415L, 159L, 160L, 0L, 9999L}) {
    EXPECT_FALSE(LoadResPicture(*store, image, missing)) << missing;
    EXPECT_EQ(image.picture.resourceId, 201);
  }
}

}  // namespace
}  // namespace varlemo
