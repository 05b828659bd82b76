/*
 * Drives single skill uses through the frame that surrounds the skill cases: a head that may
 * refuse the use, the reset of old targets, the damage rolls, the case and a common end. How far a
 * use came is read mostly from the game-master lines, R with the roll and then D with the damage;
 * a refusal in the head shows neither. A performed skill can leave an action pending on the
 * player, so a test that performs again must end it before it expects a new roll. The last two
 * tests check the id and weapon tables without a stage.
 */
#include "skills/skill_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "core/app_globals.h"
#include "gamedata/skill_tables.h"
#include "gui/gui_state.h"
#include "objects/seance_object.h"
#include "skills/skill_case.h"
#include "skills/skill_case_frame.h"
#include "skills/skills_test_fixture.h"
#include "stage/my_stage_combat.h"
#include "state/own_combat.h"
#include "state/own_pockets.h"
#include "state/skill_data.h"
#include "support/dialog_rules_port_fake.h"
#include "support/notice_lines_record.h"
#include "support/string_table_fixture.h"
#include "world/map_view.h"

namespace vaelmoor {
namespace {

using test::NoticeRecords;

// Four distinct values, so that the number in a roll line tells which weapon was rolled: 100 for
// the main one, 300 for the second.
constexpr int32_t kRollA = 100;
constexpr int32_t kRollB = 200;
constexpr int32_t kSubRollA = 300;
constexpr int32_t kSubRollB = 400;

class SkillFrameTest : public test::SkillsTest {
 protected:
  void SetUp() override {
    SkillsTest::SetUp();
    ResetGuiState();
    g_pProject->loaded = 1;
    g_pProject->mapView = std::make_unique<jMapView>();
    own_->SetServerId(kOwnId);
    MyInfoState& info = InstallOwnInfo();
    // Each range's minimum equals its maximum, so every roll is known.
    const int32_t rolls[4] = {kRollA, kRollB, kSubRollA, kSubRollB};
    // The attack values lie in pairs of minimum and maximum: entries 0 to 3 belong to the main
    // weapon, 4 to 7 to the second. For i = 2, entries 4 and 5 both become 300.
    for (size_t i = 0; i < 4; ++i)
      info.Combat().attack[i * 2] = info.Combat().attack[i * 2 + 1] = rolls[i];
    // The account level is global and outlives the test, so it is kept here and put back in
    // TearDown. Level 1 makes the game-master lines appear, which most checks rely on.
    saved_level_ = AccountLevel.load();
    AccountLevel = 1;
    record_.skillId = skill_.id = 2012;
    skill_.level = 1;
  }
  void TearDown() override {
    AccountLevel = saved_level_;
    ResetGuiState();
    SkillsTest::TearDown();
  }

  bool Perform(int32_t tab = 1, bool summon = false) {
    return SkillFrame::PerformSkill(*stage_, skill_, record_, tab, 0, summon);
  }
  // The player's update ends the action a perform left pending, so the next use may roll again.
  void EndPendingAction() {
    SkillActState(*own_) = 0;
    own_->SetSkillStep(0);
  }
  // Slot 0 holds the main weapon and slot 21 the second; item 0 leaves a slot empty. The own state
  // must be installed first, as SetUp does.
  void UseWeapons(int32_t mainItem, int32_t secondItem) {
    g_pMyInfoState->Pockets().equipment[0].itemId = mainItem;
    g_pMyInfoState->Pockets().equipment[21].itemId = secondItem;
  }
  // The game-master lines shown, without their markers.
  static std::vector<std::u16string> GmLines() {
    std::vector<std::u16string> out;
    for (const test::NoticeRecord& r : NoticeRecords()) {
      const size_t at = r.text.find(u"[GM]");
      if (at == std::u16string::npos) continue;
      std::u16string text = r.text.substr(at + 4);
      // Cuts at the next bracket after the marker, so "[GM]R100[" gives "R100". Without another
      // bracket the rest of the line is kept.
      text = text.substr(0, text.find(u'['));
      out.push_back(text);
    }
    return out;
  }
  // The spirit counts as the player's through its owner and its in-use flag. Without this call a
  // summon command finds no spirit and takes the normal path.
  jObject_Seance& OwnSpirit() {
    jObject_Seance& spirit = g_pProject->seances[0];
    spirit.inUse = 1;
    spirit.owner = own_;
    return spirit;
  }

  // Short formats in place of the real texts: R for the roll line, D for the damage line.
  test::StringTableFixture strings_{{}, {{1015435, "R%d"}, {1015441, "D%d"}}};
  SkillData skill_;
  SkillEntry record_;
  int32_t saved_level_ = 0;
};

TEST_F(SkillFrameTest, HeadRefusalsAreSilent) {
  UseWeapons(8040000, 0);
  struct Case {
    const char* name;
    void (*apply)(MyStage&, jObject_MyPlayer&);
  };
  const Case cases[] = {
      {"busy", [](MyStage&, jObject_MyPlayer& p) { p.m_busy = 1; }},
      {"state 35", [](MyStage&, jObject_MyPlayer& p) { p.m_nCondition = 35; }},
      {"no map", [](MyStage&, jObject_MyPlayer&) { g_pProject->loaded = 0; }},
      {"no player", [](MyStage& s, jObject_MyPlayer&) { s.LocalPlayer = nullptr; }},
  };
  for (const Case& c : cases) {
    ResetGuiState();
    // A mark that the head must leave alone: a refused use may not clear the targets the player
    // already has.
    own_->m_targetKind = 2;
    c.apply(*stage_, *own_);
    // Set beforehand because the flag has to be cleared even when the use is refused; otherwise it
    // would still report the use before.
    stage_->Combat().m_bSkillPerformed = true;
    EXPECT_FALSE(Perform()) << c.name;
    EXPECT_FALSE(stage_->Combat().m_bSkillPerformed) << c.name;
    EXPECT_TRUE(NoticeRecords().empty()) << c.name;
    EXPECT_EQ(own_->m_targetKind, 2) << c.name;
    // Undoes each case, so that the next one is refused for its own reason and not for a leftover
    // one.
    own_->m_busy = 0;
    own_->m_nCondition = 0;
    g_pProject->loaded = 1;
    stage_->LocalPlayer = own_;
  }
}

TEST_F(SkillFrameTest, SummonCommandWithoutCaseResetsTheSpiritAndLeavesThePlayer) {
  UseWeapons(8040000, 0);
  jObject_Seance& spirit = OwnSpirit();
  spirit.targetKind = 2;
  spirit.m_bySummonActKind = 5;
  spirit.effectMode = 5;
  spirit.targetIds = {1, 2, 3, 4, 5, 6};
  own_->m_targetKind = 2;
  own_->m_targetIds[0] = 44;
  own_->m_nSubWeaponShown = 77;
  // Damage left by an earlier use. As a summon command makes no roll and has no case here, this 9
  // passes unchanged to the damage line.
  stage_->Combat().m_nSkillDamage = 9;
  record_.skillId = skill_.id = 91012;

  EXPECT_FALSE(Perform(1, true));
  EXPECT_EQ(spirit.targetKind, 0);
  EXPECT_EQ(spirit.m_bySummonActKind, 0);
  EXPECT_EQ(spirit.effectMode, 0);
  // An empty target slot holds -1, not 0.
  for (const int16_t id : spirit.targetIds) EXPECT_EQ(id, -1);
  EXPECT_EQ(own_->m_targetKind, 2);
  EXPECT_EQ(own_->m_targetIds[0], 44);
  EXPECT_EQ(own_->m_nSubWeaponShown, 77);
  // No roll is made; only the damage line of the common end shows.
  EXPECT_EQ(GmLines(), std::vector<std::u16string>{u"D9"});

  // A skill id under a summon command has no case either.
  skill_.id = 2012;
  // Id 2012 has a case for a normal use, but the summon path must not reach it. The player's
  // target kind staying 2 shows that the normal path, which would clear it, was not taken.
  EXPECT_FALSE(Perform(1, true));
  EXPECT_EQ(own_->m_targetKind, 2);
}

TEST_F(SkillFrameTest, SummonCommandWithoutSpiritTakesTheNormalPath) {
  UseWeapons(8040000, 0);
  own_->m_targetKind = 2;
  // This id does have a case, so the missing spirit is what sends the command down the normal
  // path: the player's targets are cleared and the main weapon is rolled.
  record_.skillId = skill_.id = 91001;
  EXPECT_FALSE(Perform(1, true));
  EXPECT_EQ(own_->m_targetKind, 0);
  for (const int16_t id : own_->m_targetIds) EXPECT_EQ(id, -1);
  EXPECT_EQ(GmLines(), (std::vector<std::u16string>{u"R100", u"D0"}));
}

TEST_F(SkillFrameTest, WeaponKindsTakeEitherSlotAndNeverItemZero) {
  record_.value4 = 16;
  UseWeapons(0, 0);
  EXPECT_FALSE(Perform());
  // No line at all means the head refused the use, before the roll line.
  EXPECT_TRUE(NoticeRecords().empty());

  // The main slot is still empty, so only the second weapon can satisfy kind 16, and its roll of
  // 300 is the one used.
  UseWeapons(0, 18040000);
  Perform();
  EXPECT_EQ(GmLines(), (std::vector<std::u16string>{u"R300", u"D0"}));

  // Kind 0 needs no weapon at all and rolls the main weapon's values.
  ResetGuiState();
  EndPendingAction();
  record_.value4 = 0;
  UseWeapons(0, 0);
  Perform();
  EXPECT_EQ(GmLines(), (std::vector<std::u16string>{u"R100", u"D0"}));
  EXPECT_EQ(own_->m_nSubWeaponShown, 0);
}

TEST_F(SkillFrameTest, SecondWeaponThatFitsGivesItsRollsAndShowsIt) {
  record_.value4 = 5;
  // Kind 5 ends just below item 8040000, so the main weapon misses by one and the second one,
  // 8030001, decides.
  UseWeapons(8040000, 8030001);
  Perform();
  EXPECT_EQ(GmLines(), (std::vector<std::u16string>{u"R300", u"D0"}));
  EXPECT_EQ(own_->m_nSubWeaponShown, 8030001);

  // A look item on the second slot is what shows.
  EndPendingAction();
  g_pMyInfoState->Pockets().equipmentLookIds[21] = 8030777;
  // The lines were not reset, so they still hold the first use; only the shown weapon is checked
  // here.
  Perform();
  EXPECT_EQ(own_->m_nSubWeaponShown, 8030777);

  // Main weapon fitting wins over the second.
  ResetGuiState();
  EndPendingAction();
  UseWeapons(8030002, 8030001);
  Perform();
  EXPECT_EQ(GmLines(), (std::vector<std::u16string>{u"R100", u"D0"}));
  // The look item is still set on the second slot, but a use with the main weapon shows no second
  // weapon, so the field returns to 0.
  EXPECT_EQ(own_->m_nSubWeaponShown, 0);
}

TEST_F(SkillFrameTest, TransformedFormRules) {
  own_->m_soulForm = 1;
  record_.value4 = 6;
  UseWeapons(0, 0);  // any weapon passes in this form
  struct Case {
    int32_t id;
    int32_t tab;
    int32_t granted;
    bool passes;
  };
  // Id 10104 passes only when the selected skill is that same id. Id 2012 needs no such grant but
  // is refused from tab 0.
  const Case cases[] = {
      {10104, 1, 0, false}, {10104, 1, 10104, true}, {2012, 1, 0, true}, {2012, 0, 0, false}};
  for (const Case& c : cases) {
    ResetGuiState();
    skill_.id = c.id;
    g_pMyInfoState->selectedSkillId() = c.granted;
    // The pending action is not ended between cases. That does not matter here, because the roll
    // line appears even when the roll is skipped, and only its presence is tested.
    Perform(c.tab);
    // Passing the head shows the roll line.
    EXPECT_EQ(!GmLines().empty(), c.passes) << c.id << " tab " << c.tab;
  }
}

// A staged skill (its skill step) or an action the cases left pending (its act state, which the
// cases write) keeps the rolls from being made.
TEST_F(SkillFrameTest, RunningStagedSkillOrPendingActionSkipsTheRolls) {
  struct Case {
    const char* name;
    int16_t step;
    int32_t actState;
  };
  for (const Case& c : {Case{"staged skill", 3, 0}, Case{"pending action", 0, 1}}) {
    SCOPED_TRACE(c.name);
    MainNoticeLines = CNoticeLines();
    UseWeapons(8040000, 0);
    own_->SetSkillStep(c.step);
    SkillActState(*own_) = c.actState;
    // The weapon shown is written together with the rolls, so the 5 must survive when they are
    // skipped.
    own_->m_nSubWeaponShown = 5;
    EXPECT_FALSE(Perform());
    // The roll line shows no roll; the case's damage line follows it.
    const std::vector<std::u16string> lines = GmLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], u"R0");
    EXPECT_EQ(own_->m_nSubWeaponShown, 5);
  }
}

TEST_F(SkillFrameTest, GameMasterTextsAreFormatsOnlyThroughTheCheckingFormatter) {
  // Replaces the fixture's formats for the rest of the test. In the first, %s uses up the roll of
  // 100 and prints itself, so nothing is left for %d; in the second, the damage 0 fills the first
  // %d and the other stays as text.
  test::StringTableFixture hostile{{}, {{1015435, "%s%n%d"}, {1015441, "%d%d"}}};
  UseWeapons(8040000, 0);
  Perform();
  // A conversion of the wrong type passes its argument over; one without an argument and %n
  // are written as text.
  EXPECT_EQ(GmLines(), (std::vector<std::u16string>{u"%s%n%d", u"0%d"}));

  // Nothing shows for an account that is not a game master.
  ResetGuiState();
  AccountLevel = 0;
  Perform();
  EXPECT_TRUE(NoticeRecords().empty());
}

TEST(SkillFrameTableTest, ExactlyTheListedIdsHaveACase) {
  struct Case {
    int32_t id;
    bool has;
  };
  // Many ids sit in pairs at the edge of a family, such as 115 and 116 or 63503 and 63504, so a
  // range that grows or shrinks by one is noticed.
  const Case cases[] = {
      {0, false},     {1, true},      {2, false},     {5, false},    {6, true},      {10, true},
      {11, false},    {115, true},    {116, false},   {1001, true},  {1004, false},  {2011, true},
      {2018, false},  {2047, true},   {3048, false},  {10103, true}, {10113, false}, {10610, true},
      {10611, false}, {13105, false}, {13604, false}, {13605, true}, {33510, false}, {33511, true},
      {33512, true},  {40001, true},  {41301, false}, {53501, true}, {53506, false}, {63503, true},
      {63504, false}, {91001, true},  {91012, false}, {91018, true}, {91019, false},
  };
  for (const Case& c : cases) EXPECT_EQ(SkillFrame::HasSkillCase(c.id), c.has) << c.id;
}

TEST(SkillFrameTableTest, WeaponKindRanges) {
  struct Case {
    int32_t kind;
    int32_t item;
    bool fits;
  };
  // The edges are exact: item 8039999 is the last of kind 5 and 8040000 already belongs to kind 6.
  // Kind 0 does not fit item 0, although a skill of kind 0 can be used with empty hands; that
  // exemption is made by the frame and not by this check.
  const Case cases[] = {
      {1, 8010001, true},   {1, 8010000, false},  {5, 8039999, true},    {5, 8040000, false},
      {6, 8040000, true},   {16, 18020000, true}, {16, 18049999, true},  {16, 18030000, false},
      {16, 0, false},       {19, 18089605, true}, {19, 18039606, false}, {25, 17950000, true},
      {28, 17940000, true}, {28, 0, false},       {33, 7929999, true},   {34, 7930000, true},
      {-1, 8089999, true},  {-1, 8090000, false}, {0, 7930000, true},    {0, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SkillFrame::WeaponKindFits(c.kind, c.item), c.fits) << c.kind << " " << c.item;
}

}  // namespace
}  // namespace vaelmoor
