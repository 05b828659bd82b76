// The movement step of the key pass: the jump's strength, the skill long jump with its MP cost
// and report, the walking speed of the preview stage and the windows walking closes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/launch_forms.h"
#include "gui/gui_control.h"
#include "net/wire_bytes.h"
#include "objects/object_fixtures.h"
#include "platform/input_keys.h"
#include "stage_link_fixture.h"
#include "support/string_table_fixture.h"

namespace vaelmoor::test {
namespace {

class MovementKeysTest : public StageLinkTest {
 protected:
  void SetUp() override {
    StageLinkTest::SetUp();
    player_.motionSet = motions_.get();
    player_.inUse = 1;
    player_.SetAction(0);
  }
  void TearDown() override {
    TestServerMode = 0;
    stage_->PreviewRunMode = 0;
    StageLinkTest::TearDown();
  }
  // The first-form jump skill 2 at `level` in skill tab 0, and the skill table's record whose
  // per-level MP cost is 15 at every level.
  void LearnJumpSkill(int8_t level) {
    std::vector<uint8_t> file;
    AddSkillField(file, u"1");
    for (const char16_t* v :
         {u"3", u"-20", u"30", u"4", u"2", u"Jump", u"1", u"7", u"0", u"0", u"0", u"1", u"15"})
      AddSkillField(file, v);
    for (int i = 0; i < 40; ++i) AddSkillField(file, u"15");
    file.insert(file.end(), 256, 0);
    for (const char16_t* v : {u"1", u"15", u"16", u"0", u"18", u"19", u"20"})
      AddSkillField(file, v);
    WriteBytes("M000011.spr", file);
    ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
    info_->skillTab0[0].id = 2;
    info_->skillTab0[0].level = level;
  }
  std::vector<std::vector<uint8_t>> Sent118() {
    std::vector<std::vector<uint8_t>> out;
    for (auto& m : Sent())
      if (GetLe16(m.data() + 2) == 118) out.push_back(m);
    return out;
  }

  std::unique_ptr<jMotionSet> motions_ = MakeUniformMotionSet(32);
  StringTableFixture texts_{{1062004, 1073109}};
};

// The plain jump rises with the own character's jump strength, which the character's
// information message sets.
TEST_F(MovementKeysTest, TheJumpRisesWithTheOwnJumpStrength) {
  struct Case {
    uint8_t input;
    float speed;
  };
  for (const Case c : {Case{1, -24.0f}, Case{2, -22.0f}, Case{3, -20.0f}, Case{0, -7.0f}}) {
    player_.SetAction(0);
    player_.m_airState = 0;
    player_.SetSpeed(0.0f);
    info_->moveInputs = {c.input, c.input};
    Press({DIK_UP});
    EXPECT_EQ(player_.speed, c.speed) << int{c.input};
    EXPECT_EQ(player_.m_airState, 1) << int{c.input};
    EXPECT_EQ(player_.GetMotion(), 5) << int{c.input};
  }
}

TEST_F(MovementKeysTest, UpWithRightHeldJumpsWithoutChangingTheWalk) {
  player_.moveSpeed = 0.0f;
  Press({DIK_UP, DIK_RIGHT});
  EXPECT_EQ(player_.m_airState, 1);
  EXPECT_EQ(player_.moveSpeed, 0.0f);
}

TEST_F(MovementKeysTest, ThePreviewStageRunsAtNineWhileItsRunModeIsSet) {
  GetStageState().CurrentTheme = 0;
  info_->moveInputs = {2, 2};
  for (const uint8_t run : {uint8_t{1}, uint8_t{0}}) {
    stage_->PreviewRunMode = run;
    player_.SetAction(0);
    player_.moveSpeed = 0.0f;
    Press({DIK_RIGHT});
    EXPECT_EQ(player_.moveSpeed, run != 0 ? 9.0f : 3.6f) << int{run};
    EXPECT_EQ(player_.GetDirection(), 1);
  }
}

TEST_F(MovementKeysTest, StartingToWalkClosesTheDialogueAndTheRewardWindow) {
  CGUIDialog& npc = AddDialog(40000, true);
  npc.AddTextButton(16014, 0, 0, u"next", 0, nullptr);
  CGUIControl* next = npc.GetControlById(16014);
  ASSERT_NE(next, nullptr);
  CGUIDialog& reward = AddDialog(16010, true);

  // Both arrows held stop the player and close nothing.
  next->mouseOver = 1;
  Press({DIK_LEFT, DIK_RIGHT});
  EXPECT_EQ(npc.visible, 1);
  EXPECT_EQ(reward.visible, 1);
  EXPECT_EQ(next->mouseOver, 1);

  Press({DIK_LEFT});
  EXPECT_EQ(npc.visible, 0);
  EXPECT_EQ(reward.visible, 0);
  EXPECT_EQ(next->mouseOver, 0);
  EXPECT_EQ(player_.GetDirection(), -1);

  // The next button loses its mark also while the dialogue is already hidden.
  next->mouseOver = 1;
  Press({DIK_RIGHT});
  EXPECT_EQ(next->mouseOver, 0);
}

TEST_F(MovementKeysTest, TheSkillLongJumpPaysItsCostAndReportsTheUse) {
  struct Case {
    int8_t level;
    float speed;
  };
  for (const Case c : {Case{1, -27.0f}, Case{4, -33.0f}, Case{5, -36.0f}, Case{6, -37.0f},
                       Case{7, -38.0f}, Case{8, -41.0f}}) {
    ASSERT_NO_FATAL_FAILURE(LearnJumpSkill(c.level));
    info_->mp = 100;
    player_.SetAction(0);
    player_.m_airState = 0;
    player_.SetSpeed(0.0f);
    Press({DIK_LCONTROL, DIK_UP});
    EXPECT_EQ(player_.speed, c.speed) << int{c.level};
    EXPECT_EQ(player_.m_airState, 2) << int{c.level};
    EXPECT_EQ(info_->mp, 85) << int{c.level};
    const auto sent = Sent118();
    ASSERT_EQ(sent.size(), 1u) << int{c.level};
    EXPECT_EQ(sent[0][12], 0);  // tab 0
    EXPECT_EQ(sent[0][13], 0);  // index 0
    EXPECT_EQ(sent[0][14], static_cast<uint8_t>(c.level));
    EXPECT_EQ(sent[0][15], 7);  // the record's kind byte
  }
}

TEST_F(MovementKeysTest, WithoutEnoughMpTheSkillLongJumpIsRefusedWithItsNotice) {
  ASSERT_NO_FATAL_FAILURE(LearnJumpSkill(5));
  info_->mp = 10;
  Press({DIK_LCONTROL, DIK_UP});
  EXPECT_EQ(player_.m_airState, 0);
  EXPECT_EQ(player_.speed, 0.0f);
  EXPECT_EQ(info_->mp, 10);
  EXPECT_EQ(Notices(), std::vector<int32_t>{1062004});
  EXPECT_TRUE(Sent118().empty());

  // Any other test-server mode refuses silently.
  MainNoticeLines.count = 0;
  TestServerMode = 2;
  Press({DIK_LCONTROL, DIK_UP});
  EXPECT_EQ(player_.m_airState, 0);
  EXPECT_TRUE(Notices().empty());

  // Without the jump skill nothing happens at all.
  TestServerMode = 0;
  info_->skillTab0[0].id = 0;
  info_->mp = 100;
  Press({DIK_LCONTROL, DIK_UP});
  EXPECT_EQ(player_.m_airState, 0);
  EXPECT_TRUE(Notices().empty());
}

}  // namespace
}  // namespace vaelmoor::test
