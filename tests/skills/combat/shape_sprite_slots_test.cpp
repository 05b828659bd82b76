// The shape slots of the monster and pet forms: both files load into the slot's one pair, which
// a later load reads again; slot 11 and slots past 17 load nothing; a missing file answers false.
#include "skills/combat/shape_sprite_slots.h"

#include <gtest/gtest.h>

#include "resources/resource_test_files.h"
#include "support/scratch_dir.h"

namespace vaelmoor::test {
namespace {

class ShapeSpriteSlotsTest : public ScratchDirTest {
 protected:
  ShapeSpriteSlots slots_;
  jSprite* sprite_ = nullptr;
  jMotionSet* motions_ = nullptr;
};

TEST_F(ShapeSpriteSlotsTest, AFormLoadsBothFilesIntoItsSlotAndReadsThemAgainLater) {
  WriteTestSprite("Data/OBJ/Monster/M000201.spr", "beetle");
  WriteTestMotion("Data/OBJ/Monster/M000202.mot", "beetle walk", 12);
  ASSERT_TRUE(slots_.LoadObjectSpriteFiles(u"./Data/OBJ/Monster/M000201",
                                           u"./Data/OBJ/Monster/M000202", 2, &sprite_, &motions_));
  ASSERT_NE(sprite_, nullptr);
  ASSERT_NE(motions_, nullptr);
  EXPECT_EQ(std::u16string(sprite_->name.c_str()), u"beetle");
  EXPECT_EQ(motions_->motionCount, 12);
  // The same slot again: the same pair, with what the files hold now.
  WriteTestMotion("Data/OBJ/Monster/M000202.mot", "beetle walk", 5);
  jSprite* again = nullptr;
  jMotionSet* againMotions = nullptr;
  ASSERT_TRUE(slots_.LoadObjectSpriteFiles(
      u"./Data/OBJ/Monster/M000201", u"./Data/OBJ/Monster/M000202", 2, &again, &againMotions));
  EXPECT_EQ(again, sprite_);
  EXPECT_EQ(againMotions, motions_);
  EXPECT_EQ(motions_->motionCount, 5);
  // Another slot has a pair of its own.
  ASSERT_TRUE(slots_.LoadObjectSpriteFiles(
      u"./Data/OBJ/Monster/M000201", u"./Data/OBJ/Monster/M000202", 12, &again, &againMotions));
  EXPECT_NE(again, sprite_);
}

TEST_F(ShapeSpriteSlotsTest, SlotsOutsideTheFormsLoadNothingAndMissingFilesAnswerFalse) {
  for (const int32_t slot : {0, 11, 18, -1}) {
    SCOPED_TRACE(slot);
    EXPECT_TRUE(slots_.LoadObjectSpriteFiles(u"./none", u"./none", slot, &sprite_, &motions_));
    EXPECT_EQ(sprite_, nullptr);
    EXPECT_EQ(motions_, nullptr);
  }
  EXPECT_FALSE(slots_.LoadObjectSpriteFiles(u"./Data/OBJ/Monster/M000201",
                                            u"./Data/OBJ/Monster/M000202", 3, &sprite_, &motions_));
  WriteTestSprite("Data/OBJ/Monster/M006801.spr", "crab");
  EXPECT_FALSE(slots_.LoadObjectSpriteFiles(u"./Data/OBJ/Monster/M006801",
                                            u"./Data/OBJ/Monster/M006802", 3, &sprite_, &motions_))
      << "the motion file is missing";
  EXPECT_EQ(sprite_, nullptr);
}

}  // namespace
}  // namespace vaelmoor::test
