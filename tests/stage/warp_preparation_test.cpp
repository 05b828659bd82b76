// The stage's timed text: the tutorial NPC's speech entry, and nothing for a null text.
#include "stage/warp_preparation.h"

#include <gtest/gtest.h>

#include <string>

#include "objects/npc_object.h"
#include "stage_test_fixture.h"
#include "world/scene_project.h"

namespace vaelmoor::test {
namespace {

class WarpPreparationTest : public StageTest {
 protected:
  void TearDown() override {
    NpcIndex.erase(kTimedTextKey);
    StageTest::TearDown();
  }
};

TEST_F(WarpPreparationTest, TheTimedTextGoesToItsEntryForThreeHundredFrames) {
  jObject_NPC npc;
  SetTimedText(*stage_, u"ignored, no entry yet");
  NpcIndex[kTimedTextKey] = &npc;
  npc.speechAlpha = 0.7f;
  SetTimedText(*stage_, nullptr);
  EXPECT_EQ(npc.speechText[0], 0) << "a null text changes nothing";
  EXPECT_EQ(npc.speechAlpha, 0.7f);
  SetTimedText(*stage_, u"Open the skill window");
  EXPECT_EQ(std::u16string(npc.speechText.data()), u"Open the skill window");
  EXPECT_EQ(npc.speechTicks, 300);
  EXPECT_EQ(npc.speechAlpha, 0.0f);
  // A text longer than the entry holds is cut, terminated.
  const std::u16string longer(npc.speechText.size() + 40, u'a');
  SetTimedText(*stage_, longer.c_str());
  EXPECT_EQ(npc.speechText.back(), 0);
  EXPECT_LT(std::u16string(npc.speechText.data()).size(), npc.speechText.size());
}

}  // namespace
}  // namespace vaelmoor::test
