// The stage's value globals: the free-warp window's saved places.
#include "stage/stage_state.h"

#include <gtest/gtest.h>

#include <string>

namespace vaelmoor {
namespace {

class StageStateTest : public ::testing::Test {
 protected:
  // GetStageState hands out shared state, so it is reset before and after a test; a place left
  // behind would shift the next test's indices.
  StageStateTest() { ResetStageState(); }
  ~StageStateTest() override { ResetStageState(); }
  // Appends at FreeWarpCount and then raises it. The copy writes no NUL, so the label must be
  // shorter than the array and the slot's array already zeroed.
  static void Save(StageState& s, uint16_t theme, const std::u16string& label) {
    SavedWarpPoint& p = s.FreeWarpPoints[static_cast<size_t>(s.FreeWarpCount++)];
    p.theme = theme;
    p.stage = 1;
    p.x = 10;
    p.y = 20;
    std::copy(label.begin(), label.end(), p.label.begin());
  }
};

TEST_F(StageStateTest, RemovingTheFirstOfThreeMovesTheOthersDownAndEmptiesTheLast) {
  StageState& s = GetStageState();
  Save(s, 5, u"Ford");
  Save(s, 6, u"Hill");
  Save(s, 7, u"Mire");
  RemoveWarpPoint(s, 0);
  EXPECT_EQ(s.FreeWarpCount, 2);
  EXPECT_EQ(s.FreeWarpPoints[0].theme, 6);
  EXPECT_EQ(std::u16string(s.FreeWarpPoints[0].label.data()), u"Hill");
  EXPECT_EQ(s.FreeWarpPoints[1].theme, 7);
  // Slot 2 now lies past the count of 2, yet it must be emptied too: 65535 marks no theme or
  // stage.
  const SavedWarpPoint& last = s.FreeWarpPoints[2];
  EXPECT_EQ(last.theme, 65535);
  EXPECT_EQ(last.stage, 65535);
  EXPECT_EQ(last.x, 0);
  EXPECT_EQ(last.y, 0);
  EXPECT_EQ(last.label[0], 0);
}

TEST_F(StageStateTest, AnIndexPastThePlacesRemovesNothing) {
  StageState& s = GetStageState();
  Save(s, 5, u"Ford");
  // With one place saved, 1 is the first index past it and 65535 the largest the type holds.
  for (uint16_t index : {3, 1, 65535}) {
    RemoveWarpPoint(s, index);
    EXPECT_EQ(s.FreeWarpCount, 1) << index;
    EXPECT_EQ(s.FreeWarpPoints[0].theme, 5) << index;
  }
  RemoveWarpPoint(s, 0);
  RemoveWarpPoint(s, 0);  // none left: the count stays at 0
  EXPECT_EQ(s.FreeWarpCount, 0);
}

}  // namespace
}  // namespace vaelmoor
