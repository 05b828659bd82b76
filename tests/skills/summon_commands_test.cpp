/*
 * Runs the spirit's commands and checks what they leave on the spirit, in the stage's damage and
 * in the recorded hit tests. Command() goes straight into the summon step, while two tests enter
 * through SkillFrame::PerformSkill to cover the way there. A spirit whose actionId is not 0
 * refuses a command, and a performed command can leave it busy, so tests that run several clear
 * the field in between. Fakes supply the card slot and the zone rules.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gui/free_warp_ids.h"
#include "gui/gui_manager.h"
#include "objects/monster_object.h"
#include "objects/seance_object.h"
#include "platform/crt_random.h"
#include "skills/skill_case_fixture.h"
#include "skills/skill_case_frame.h"
#include "skills/skill_frame.h"
#include "stage/four_choice_dialog.h"
#include "stage/my_stage.h"
#include "stage/my_stage_combat.h"
#include "stage/my_stage_windows_data.h"
#include "state/own_combat.h"
#include "support/pet_mode_rules_port_fake.h"
#include "support/seance_ports_fake.h"
#include "support/string_table_fixture.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

using Call = test::TargetTestPortFake::Call;

// The local player's spirit in pool slot 0, of grade 5, with the learned command at level 5;
// value 1 = 3.5 and value 2 = 2.5 (steps 3 and 2, ranges 175 and 125).
class SummonCommandsTest : public test::SkillCaseTest {
 protected:
  void SetUp() override {
    SkillCaseTest::SetUp();
    g_pProject->loaded = 1;
    g_pProject->mapView = std::make_unique<jMapView>();
    g_pProject->mapView->worldRect = Rect{0, 0, 4000, 4000};
    own_->SetServerId(kOwnId);
    spirit_ = &g_pProject->seances[0];
    spirit_->inUse = 1;
    spirit_->owner = own_;
    spirit_->ownerId = kOwnId;
    spirit_->recordLevel = 5;
    info_->Combat().attack[1] = 9;  // the first attack minimum
    SetValue(0, 42.9f);
    // The fraction tells two roundings apart: the step is cut to 3, while the range multiplies
    // first, 3.5 x 50 = 175 and not 150.
    SetValue(1, 3.5f);
    SetValue(2, 2.5f);
    SetValue(3, 77.8f);
    // A marker that shows afterwards whether a command wrote the damage at all.
    stage_->Combat().m_nSkillDamage = -7;
    // A fixed seed makes the rolls the same on each run.
    CrtSrand(1);
  }
  // Drops the map view made in SetUp before the base teardown runs, and only while there is a
  // project to hold it.
  void TearDown() override {
    if (g_pProject != nullptr) g_pProject->mapView.reset();
    SkillCaseTest::TearDown();
  }

  // The command straight into the summon step, as the frame hands it over.
  bool Command(int32_t id) {
    skill_.id = record_.skillId = id;
    // Cleared first, so that the returned flag belongs to this call and not to an earlier one.
    stage_->Combat().m_bSkillPerformed = false;
    SkillCaseFrame frame{*stage_, *own_, *info_, skill_, record_};
    frame.commandSummon = true;
    frame.spirit = spirit_;
    PerformSummonCommand(frame, *spirit_);
    return stage_->Combat().m_bSkillPerformed;
  }
  // The equipped card slot's value, so that the card value is `slot + 1`.
  void CardSlot(int32_t value) { stage_port_.card_value = value; }

  // Gives the slot a monster that the area pick accepts: active, visible and opaque. A second call
  // for the same slot writes these fields again but leaves dying and motion as they were.
  jObject_Monster& Monster(int32_t slot, int32_t serverId, double x = 300.0, double y = 200.0) {
    jObject_Monster& m = *g_pProject->GetMonster(slot);
    m.inUse = 1;
    m.active = 1;
    m.visible = 1;
    m.alpha = 255.0f;
    m.serverId = serverId;
    m.SetPos(x, y);
    return m;
  }

  test::SeanceStagePortFake stage_port_;
  test::PetModeRulesPortFake rules_;
  jObject_Seance* spirit_ = nullptr;
};

TEST_F(SummonCommandsTest, MembersWriteTheirActionAndRunTheirTests) {
  struct Case {
    int32_t id;
    int32_t cardSlot;
    uint16_t effectA, effectB;
    uint8_t relay, actKind;
    int32_t actState;
    uint8_t step;
    std::vector<Call> calls;
  };
  // The first number is the range: value 2 gives 125 and value 1 gives 175. The last one is 0 in
  // the near tests and 2 in the wide ones.
  const Call nearM{"SummonHitTestMonsters", 125, 3, 100, -70, -1, 0};
  const Call nearP{"SummonHitTestPlayers", 125, 3, 100, -70, -1, 0};
  const Call nearM1{"SummonHitTestMonsters", 175, 3, 100, -70, -1, 0};
  const Call nearP1{"SummonHitTestPlayers", 175, 3, 100, -70, -1, 0};
  const Call wideM{"SummonHitTestMonsters", 175, 3, 300, -80, -1, 2};
  const Call wideP{"SummonHitTestPlayers", 175, 3, 300, -80, -1, 2};
  // Rows that share an id show the choice by card value: 91002 gets 8002 at slot 4, which is value
  // 5, and 8003 at slot 5, which is value 6.
  const Case cases[] = {
      {91001, 0, 8001, 0, 1, 2, 1, 2, {nearM, nearP}},
      {91002, 4, 8002, 0, 1, 1, 1, 2, {}},
      {91002, 5, 8003, 0, 1, 1, 1, 2, {}},
      // An empty card slot (-1) is card value 0.
      {91004, -1, 8006, 8005, 1, 2, 1, 3, {wideM, wideP}},
      {91004, 5, 8007, 0, 2, 1, 2, 3, {}},
      {91006, 9, 8011, 0, 2, 0, 1, 0, {}},
      {91009, 0, 8017, 0, 1, 2, 1, 3, {nearM1, nearP1}},
      {91009, 5, 8019, 0, 1, 2, 2, 3, {nearM1, nearP1}},
      {91015, 0, 8026, 0, 1, 2, 1, 3, {wideM, wideP}},
      {91016, 5, 8029, 0, 1, 1, 1, 3, {}},
      {91017, 5, 8031, 0, 1, 2, 1, 3, {wideM, wideP}},
      {91018, 0, 8032, 0, 1, 1, 1, 3, {wideM, wideP}},
  };
  for (const Case& c : cases) {
    // The row before left its act state here, and a busy spirit would refuse this one.
    spirit_->actionId = 0;
    tests_.calls.clear();
    CardSlot(c.cardSlot);
    const std::string what = std::to_string(c.id) + " card slot " + std::to_string(c.cardSlot);
    EXPECT_TRUE(Command(c.id)) << what;
    EXPECT_EQ(spirit_->relayKind, c.effectA) << what;
    EXPECT_EQ(spirit_->secondEffectKind, c.effectB) << what;
    EXPECT_EQ(spirit_->relayMode, c.relay) << what;
    EXPECT_EQ(spirit_->effectMode, c.actKind) << what;
    EXPECT_EQ(spirit_->m_bySummonActKind, c.actKind) << what;
    EXPECT_EQ(spirit_->actionId, c.actState) << what;
    EXPECT_EQ(spirit_->skillLevel, c.step) << what;
    EXPECT_EQ(spirit_->effectState, 3) << what;  // the record's most targets
    EXPECT_EQ(spirit_->effectSkillId, c.id) << what;
    EXPECT_EQ(spirit_->effectSkillFlag, kLevel) << what;
    EXPECT_EQ(tests_.calls, c.calls) << what;
  }
}

TEST_F(SummonCommandsTest, WherePlayersMayBeFoughtTheSpiritRunsThePlayerTests) {
  AllowPlayerFights();
  Command(91001);
  // The comma expression frees the spirit and then yields 91015, all before Command runs.
  Command((spirit_->actionId = 0, 91015));
  // One test takes the place of the monster and player pair. For 91001 the last number also turns
  // from 0 to 1, while 91015 keeps its 2.
  EXPECT_EQ(tests_.calls, (std::vector<Call>{{"SummonHitTestPvPB", 125, 3, 100, -70, -1, 1},
                                             {"SummonHitTestPvP", 175, 3, 300, -80, -1, 2}}));
}

TEST_F(SummonCommandsTest, GradeFormRollsAboveTheAttackMinimumOnlyBelowTheSpiritsGrade) {
  // Minimum 9: n = trunc(0.9) is 0, taken as 1, so exactly 9 + 0 + 1.
  EXPECT_TRUE(Command(91001));
  EXPECT_EQ(stage_->Combat().m_nSkillDamage, 10);
  EXPECT_EQ(spirit_->actionValue, 10);

  // With 100 the spread is trunc(10.0) = 10, so a roll adds 0 to 9 and then 1, which gives 101 to
  // 110.
  info_->Combat().attack[1] = 100;
  for (int i = 0; i < 20; ++i) {
    spirit_->actionId = 0;
    Command(91001);
    EXPECT_GE(stage_->Combat().m_nSkillDamage, 101);
    EXPECT_LE(stage_->Combat().m_nSkillDamage, 110);
  }

  // A spirit of the character's grade, or one whose grade byte reads negative: value 0.
  for (const uint8_t grade : {uint8_t{0}, uint8_t{0xFF}}) {
    // 0xFF has to be read as -1; as 255 it would lie above the character's grade and cause a roll.
    // The damage is then value 0, with 42.9 cut to 42.
    spirit_->recordLevel = grade;
    spirit_->actionId = 0;
    Command(91001);
    EXPECT_EQ(stage_->Combat().m_nSkillDamage, 42) << int{grade};
  }
}

TEST_F(SummonCommandsTest, FactorFormAndTheCommandsWithoutDamage) {
  // Equal entries leave the roll no spread. Value 0 works as a percentage here, and the product
  // 21.45 is cut to 21.
  info_->Combat().attack[2] = info_->Combat().attack[3] = 50;  // the second roll is 50
  Command(91017);
  EXPECT_EQ(stage_->Combat().m_nSkillDamage, 21);  // 50 x 0.429
  EXPECT_EQ(spirit_->actionValue, 21);
  EXPECT_FLOAT_EQ(spirit_->effectFloat, 77.0f);

  spirit_->actionId = 0;
  // The 99 shows that a command without damage clears the spirit's own value, although the stage's
  // damage is not touched.
  spirit_->actionValue = 99;
  stage_->Combat().m_nSkillDamage = -7;
  EXPECT_TRUE(Command(91003));
  EXPECT_EQ(spirit_->actionValue, 0);
  EXPECT_EQ(stage_->Combat().m_nSkillDamage, -7);  // kept
  EXPECT_EQ(spirit_->skillLevel, 0);
}

TEST_F(SummonCommandsTest, RefusalsLeaveTheSpiritIdle) {
  struct Case {
    const char* what;
    void (*apply)(SkillData&, jObject_Seance&, jObject_MyPlayer&);
    int32_t damageAfter;  // the damage is rolled before the free checks
  };
  // The cool-down is checked before the roll, so the marker -7 stays. The other refusals come
  // after it and leave 10, the one possible result for an attack minimum of 9.
  const Case cases[] = {
      {"cool-down", [](SkillData& s, jObject_Seance&, jObject_MyPlayer&) { s.timerA = 1; }, -7},
      {"spirit busy", [](SkillData&, jObject_Seance& sp, jObject_MyPlayer&) { sp.actionId = 2; },
       10},
      {"act state 2", [](SkillData&, jObject_Seance&, jObject_MyPlayer& p) { p.m_airState = 2; },
       10},
      {"hit state", [](SkillData&, jObject_Seance&, jObject_MyPlayer& p) { p.m_nHitState = 1; },
       10},
      {"locked", [](SkillData&, jObject_Seance&, jObject_MyPlayer& p) { p.SetLockState(1); }, 10},
  };
  for (const Case& c : cases) {
    // Each row spoils one condition, so whatever the row before spoiled is put back first.
    skill_.timerA = 0;
    spirit_->actionId = 0;
    own_->m_airState = 0;
    own_->m_nHitState = 0;
    own_->SetLockState(0);
    stage_->Combat().m_nSkillDamage = -7;
    spirit_->relayKind = 0;
    tests_.calls.clear();
    c.apply(skill_, *spirit_, *own_);
    EXPECT_FALSE(Command(91001)) << c.what;
    EXPECT_EQ(spirit_->relayKind, 0) << c.what;
    EXPECT_TRUE(tests_.calls.empty()) << c.what;
    EXPECT_EQ(stage_->Combat().m_nSkillDamage, c.damageAfter) << c.what;
  }
  // Spirit and player are free again, so this refusal comes from the command id itself.
  spirit_->actionId = 0;
  own_->SetLockState(0);
  EXPECT_FALSE(Command(91012));
}

TEST_F(SummonCommandsTest, AreaPickTakesTenShownLivingMonstersInSlotOrder) {
  // Server ids from 0x100 up do not fit the target list's bytes, which keep the low part: 0x105 is
  // stored as 0x05.
  for (int32_t i = 0; i < 16; ++i) Monster(i, 0x100 + i);
  Monster(0, 0x100).dying = 1;       // dead
  Monster(1, 0x101).motion = 4;      // state 4
  Monster(2, 0x102).alpha = 200.0f;  // faded
  Monster(3, 0x103).visible = 0;
  Monster(4, 0x104, 3000.0, 200.0);  // outside the view
  EXPECT_TRUE(Command(91005));
  // Slots 0 to 4 each fail one condition. Slots 5 to 14 fill the ten entries, so slot 15 would
  // qualify but finds no room.
  const std::array<uint8_t, 10> expected{0x05, 0x06, 0x07, 0x08, 0x09,
                                         0x0A, 0x0B, 0x0C, 0x0D, 0x0E};
  EXPECT_EQ(spirit_->relayTargets, expected);
  EXPECT_EQ(spirit_->relayMode, 2);
}

TEST_F(SummonCommandsTest, AreaPickTakesNoneInAFactionZoneButIsPerformed) {
  // Ids 0 to 11 cannot be mistaken for the 255 that marks an empty entry.
  for (int32_t i = 0; i < 12; ++i) Monster(i, i);
  rules_.faction_zone = true;
  EXPECT_TRUE(Command(91005));
  for (const uint8_t entry : spirit_->relayTargets) EXPECT_EQ(entry, 255);
}

// The effect must land on the spirit, while the target kind and first target of the player, set
// beforehand, come out unchanged.
TEST_F(SummonCommandsTest, TheFramePerformsTheCommandForTheSpiritAndLeavesThePlayer) {
  own_->m_targetKind = 2;
  own_->m_targetIds[0] = 44;
  skill_.id = record_.skillId = 91002;
  EXPECT_TRUE(SkillFrame::PerformSkill(*stage_, skill_, record_, kTab, kIndex, true));
  EXPECT_EQ(spirit_->relayKind, 8002);
  EXPECT_EQ(spirit_->effectMode, 1);
  EXPECT_EQ(own_->m_targetKind, 2);
  EXPECT_EQ(own_->m_targetIds[0], 44);
}

// Command 91014 opens the spirit's four-choice window in place of the stage's old one and
// folds the free-warp list the bag opened.
TEST_F(SummonCommandsTest, TheChoiceCommandOpensANewFourChoiceWindow) {
  test::StringTableFixture texts{{1112080, 1112081, 1112082, 1112083}};
  CGUIDialog warps;
  warps.id = kFreeWarpDialogId;
  warps.SetVisible(1);
  GUIManager.dialogList.Add(&warps);
  // This refers to the stage's own pointer, so after the command it shows the window that replaced
  // the old one.
  std::unique_ptr<FourChoiceDialog>& holder = stage_->WindowsData().AttachedPanel;
  holder = std::make_unique<FourChoiceDialog>();
  holder->Init();
  // Marks the old window; a choice of 0 afterwards tells the new one from it.
  holder->choice = 3;
  skill_.id = record_.skillId = 91014;
  EXPECT_TRUE(SkillFrame::PerformSkill(*stage_, skill_, record_, kTab, kIndex, true));
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(warps.visible, 0);
  EXPECT_EQ(holder->dialog.id, 50501u);
  EXPECT_EQ(holder->dialog.visible, 1);
  EXPECT_EQ(holder->choice, 0);
  EXPECT_EQ(holder->texts[3], u"T1112083");
  EXPECT_GE(GUIManager.dialogList.IndexOf(&holder->dialog), 0);
  EXPECT_EQ(spirit_->relayKind, 8023);
  holder.reset();
  // The list was given the address of a local dialog, so the entry must go before the test
  // returns. The index is looked up here because the command has added a window since.
  GUIManager.dialogList.Remove(GUIManager.dialogList.IndexOf(&warps));
}

}  // namespace
}  // namespace vaelmoor
