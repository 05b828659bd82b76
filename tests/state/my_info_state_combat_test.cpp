/*
 * Checks the combat arithmetic of MyInfoState: attack delay, move speeds, values looked up by kind
 * and random damage rolls, with and without the arena's scaling. Tests write the inputs straight
 * into Combat(), Buffs(), Skills() and Character(), then compare the result with exact numbers or
 * with the lowest and highest of many draws. The fixture enters the stage first, because a state
 * that has not done so answers with fixed fallbacks. Stage and player form come from fakes that
 * take effect while they exist, and skill data comes from a file written into a scratch directory.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "gamedata/gamedata_test_files.h"
#include "gamedata/skill_tables.h"
#include "platform/crt_random.h"
#include "platform/platform_state.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_character.h"
#include "state/own_combat.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "support/attack_stage_port_fake.h"
#include "support/player_form_port_fake.h"
#include "support/scratch_dir.h"

namespace vaelmoor {
namespace {

class CombatTest : public test::ScratchDirTest {
 protected:
  CombatTest() {
    // The skill table is global, so the reset keeps skills loaded by an earlier test out of this
    // one.
    ResetGameDataState();
    state_->OnStageEnter();
  }
  void TearDown() override {
    ResetGameDataState();
    ResetPlatformState();
  }

  std::u16string Text(int64_t v) {
    // Decimal digits and the minus sign are ASCII, so widening char by char gives correct UTF-16.
    const std::string s = std::to_string(v);
    return std::u16string(s.begin(), s.end());
  }

  // The skill file with skill 5 alone: its level rows are (kind, value at every level).
  void LoadSkillFive(const std::vector<std::pair<int, std::u16string>>& rows) {
    using test::AddSkillField;
    std::vector<uint8_t> file;
    AddSkillField(file, u"1");
    for (const char16_t* v : {u"1", u"0", u"0", u"0"}) AddSkillField(file, v);
    AddSkillField(file, u"5");
    AddSkillField(file, u"Arena");
    for (const char16_t* v : {u"0", u"0", u"1.0", u"0", u"0"}) AddSkillField(file, v);
    // The row count comes before the rows and must match them, since the reader has nothing else
    // here to tell where they end.
    AddSkillField(file, Text(static_cast<int64_t>(rows.size())));
    for (const auto& [kind, value] : rows) {
      AddSkillField(file, Text(kind));
      // One value for each of the 40 levels, so a test may choose a level in that range and get
      // the same number.
      for (int k = 0; k < 40; ++k) AddSkillField(file, value);
    }
    file.insert(file.end(), 256, 0);
    for (const char16_t* v : {u"0", u"-1", u"-1", u"0", u"0", u"0", u"0"}) AddSkillField(file, v);
    test::WriteBytes("M000011.spr", file);
    // A failed ASSERT returns from this helper alone; the calling test would carry on with an
    // unloaded table.
    ASSERT_TRUE(GetSkillTable().Load(u"M000011.spr"));
    ASSERT_NE(GetSkillTable().Find(5), nullptr);
  }

  // The lowest and highest of many draws.
  template <typename Roll>
  std::pair<uint32_t, uint32_t> Spread(Roll roll) {
    // The starting values are reversed so that the first draw replaces both. The tests expect the
    // exact ends of the range, which 4000 draws reach almost surely for ranges as narrow as the 51
    // values from 50 to 100.
    uint32_t lo = UINT32_MAX, hi = 0;
    for (int i = 0; i < 4000; ++i) {
      const uint32_t v = roll();
      lo = std::min(lo, v);
      hi = std::max(hi, v);
    }
    return {lo, hi};
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
};

TEST_F(CombatTest, AttackDelayFollowsSpeedMinusSlowAndWaitsWhileRunning) {
  MyInfoState& s = *state_;
  struct Case {
    uint8_t speed;
    uint16_t slow;
    int32_t delay;
  };
  // The delay depends on speed minus slow: 2, 3, 4 and 5 give 20, 28, 36 and 44, and the other
  // differences tried here give 80. The first case is 7 - 5 = 2, hence 20.
  for (Case c : {Case{7, 5, 20}, Case{6, 0, 80}, Case{3, 0, 28}, Case{4, 0, 36}, Case{5, 0, 44},
                 Case{1, 0, 80}, Case{0xFE, 0, 80}}) {
    // Clearing the delay is needed in each pass, because the one set by the previous case would
    // refuse the call.
    s.Combat().attackDelay = 0;
    s.Combat().attackSpeed = c.speed;
    s.Buffs().slowValue.value = c.slow;
    EXPECT_TRUE(s.TryRestartDelay());
    EXPECT_EQ(s.Combat().attackDelay, c.delay) << int(c.speed) << "-" << c.slow;
  }
  // A running delay refuses the attack and keeps its count.
  s.Combat().attackDelay = 3;
  EXPECT_FALSE(s.TryRestartDelay());
  EXPECT_EQ(s.Combat().attackDelay, 3);
  test::PlayerFormPortFake form;
  // In the alternate form speed 6 gives 20, where the table above gave 80.
  form.alternate = true;
  s.Combat().attackDelay = 0;
  s.Combat().attackSpeed = 6;
  EXPECT_TRUE(s.TryRestartDelay());
  EXPECT_EQ(s.Combat().attackDelay, 20);
  // This state never entered the stage, so it refuses although no delay is running.
  MyInfoState fresh;
  EXPECT_FALSE(fresh.TryRestartDelay());
}

TEST_F(CombatTest, MoveSpeedsUseTheUnsignedDifferenceOfInputAndSlow) {
  MyInfoState& s = *state_;
  struct Case {
    uint8_t input;
    uint8_t slow;
    float speed;
    float speedB;
  };
  // Differences 1, 2 and 3 give 24, 22 and 20; the rest fall back to 7. For 4 - 5 the unsigned
  // result is huge, so it lands in the fallback too.
  for (Case c : {Case{1, 0, 24.0f, 4.2f}, Case{4, 2, 22.0f, 3.6f}, Case{3, 0, 20.0f, 3.0f},
                 Case{5, 5, 7.0f, 1.0f}, Case{4, 5, 7.0f, 1.0f}, Case{9, 0, 7.0f, 1.0f}}) {
    s.Combat().moveInputs = {c.input, c.input};
    s.Buffs().moveSlowA.value = c.slow;
    s.Buffs().moveSlowB.value = c.slow;
    EXPECT_FLOAT_EQ(s.GetMoveSpeed(), c.speed) << int(c.input) << "-" << int(c.slow);
    EXPECT_FLOAT_EQ(s.GetMoveSpeedB(), c.speedB) << int(c.input) << "-" << int(c.slow);
  }
  MyInfoState fresh;
  fresh.Combat().moveInputs = {1, 1};
  EXPECT_FLOAT_EQ(fresh.GetMoveSpeed(), 7.0f);
  EXPECT_FLOAT_EQ(fresh.GetMoveSpeedB(), 1.0f);
}

TEST_F(CombatTest, ValuesByKindCountersAndSmallQuestions) {
  MyInfoState& s = *state_;
  // Each slot holds its index plus one, so the returned number tells which slot was read: kind 8
  // gives 7, which is index 6. A result of 0 means the kind has no slot.
  for (size_t i = 0; i < s.Combat().kindValues.size(); ++i)
    s.Combat().kindValues[i] = static_cast<int32_t>(i + 1);
  const std::pair<int32_t, int32_t> kinds[] = {{1, 1},   {6, 6},    {8, 7},   {9, 8},
                                               {11, 9},  {999, 10}, {18, 11}, {35, 12},
                                               {28, 13}, {7, 0},    {0, 0},   {10, 0}};
  for (auto [kind, value] : kinds) EXPECT_EQ(s.GetValueByKind(kind), value) << kind;
  const int8_t one[5] = {1, 0, 0, 0, 0};
  const int8_t mixed[5] = {0, 1, 1, 1, -1};
  s.AddWeightedCount(7511051, one);
  EXPECT_EQ(s.Combat().weightedCounters[0], 1000u);
  s.AddWeightedCount(7511066, mixed);
  EXPECT_EQ(s.Combat().weightedCounters[1], 240u * 8);
  // This id leaves counter 0 at the 1000 that the first call put there.
  s.AddWeightedCount(7511052, one);
  EXPECT_EQ(s.Combat().weightedCounters[0], 1000u);
  s.Stats().auxMax = 5;
  s.Stats().auxCurrent = 5;
  EXPECT_TRUE(s.IsStatAtMost());
  s.Stats().auxCurrent = 4;
  EXPECT_FALSE(s.IsStatAtMost());
  s.Combat().combatValue = 77;
  EXPECT_EQ(s.GetValueForMonsters(), 77);
  EXPECT_FLOAT_EQ(s.GetPassiveRateNone(), 1.0f);
  EXPECT_TRUE(IsId9800011Band(9800011));
  EXPECT_TRUE(IsId9800011Band(9800015));
  // The band is closed at both ends: 9800015 still belongs to it, 9800016 does not.
  EXPECT_FALSE(IsId9800011Band(9800016));
  EXPECT_FALSE(IsId9800011Band(0));
}

TEST_F(CombatTest, PlainRollsDrawBetweenMinimumAndMaximumPlusTheBuffs) {
  MyInfoState& s = *state_;
  // Four pairs, each with the maximum before the minimum, for the plain roll and then B, C and D.
  // In the last pair the width 0xFFFFFFFF - 0 + 1 wraps to 0 in 32 bits.
  s.Combat().attack = {120, 100, 60, 60, 10, 5, 0xFFFFFFFFu, 0};
  EXPECT_EQ(Spread([&] { return s.RollAttackDamage(0); }), std::make_pair(100u, 120u));
  // The two bonuses add up to 20 and move both ends, from 100..120 to 120..140.
  s.Buffs().slot87.bonus = 15;
  s.Buffs().slot507.bonus = 5;
  EXPECT_EQ(Spread([&] { return s.RollAttackDamage(1); }), std::make_pair(120u, 140u));
  // Equal ends give the minimum plus the bonus; B adds slot 508 and 88.
  s.Buffs().slot508.bonus = 2;
  s.Buffs().slot88.bonus = 3;
  EXPECT_EQ(Spread([&] { return s.RollAttackDamageB(0); }), std::make_pair(65u, 65u));
  // Roll C takes the value fields, not the bonuses: 100 + 1 turns 5..10 into 106..111.
  s.Buffs().slot507.value = 100;
  s.Buffs().slot87.value = 1;
  EXPECT_EQ(Spread([&] { return s.RollAttackDamageC(0); }), std::make_pair(106u, 111u));
  // The whole 32-bit range has no width to divide by: the minimum plus the bonus.
  EXPECT_EQ(s.RollAttackDamageD(0), 0u);
  MyInfoState fresh;
  fresh.Combat().attack = {120, 100, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(fresh.RollAttackDamage(0), 0u);
}

TEST_F(CombatTest, ArenaScalesTheRangeBySkillFiveOnlyWhenEveryConditionHolds) {
  MyInfoState& s = *state_;
  // The values are percentages. Kind 12 turns 100..120 into 150..180, and kind 13 turns the second
  // range, 100..200, into 50..100.
  LoadSkillFive({{12, u"150.0"}, {13, u"50.0"}});
  s.Skills().skillTab0[0] = {.id = 5, .level = 3};
  s.Combat().attack = {120, 100, 200, 100, 0, 0, 0, 0};
  test::AttackStagePortFake stage;
  // Outside the arena, and with pvpScaling 0 inside it, the draw is plain.
  EXPECT_EQ(Spread([&] { return s.RollAttackDamage(1); }), std::make_pair(100u, 120u));
  stage.arena = true;
  EXPECT_EQ(Spread([&] { return s.RollAttackDamage(0); }), std::make_pair(100u, 120u));
  EXPECT_EQ(Spread([&] { return s.RollAttackDamage(1); }), std::make_pair(150u, 180u));
  // With the arena off, being allowed to attack players is enough on its own to scale the draw.
  stage.arena = false;
  stage.can_attack_player = true;
  EXPECT_EQ(Spread([&] { return s.RollAttackDamage(1); }), std::make_pair(150u, 180u));
  // Job 8 does not scale range 1 but scales range 2 by the second entry.
  s.Character().job1 = 8;
  EXPECT_EQ(Spread([&] { return s.RollAttackDamage(1); }), std::make_pair(100u, 120u));
  EXPECT_EQ(Spread([&] { return s.RollAttackDamageB(1); }), std::make_pair(50u, 100u));
  // Without skill 5 among the character's skills the draw is plain.
  s.Character().job1 = 0;
  // The job is back at 0, under which the draw was scaled before, so the plain result is due to
  // the skill id alone.
  s.Skills().skillTab0[0].id = 0;
  EXPECT_EQ(Spread([&] { return s.RollAttackDamage(1); }), std::make_pair(100u, 120u));
}

TEST_F(CombatTest, ScalingWithAWrongKindOrNoPositiveValueStaysPlain) {
  MyInfoState& s = *state_;
  test::AttackStagePortFake stage;
  stage.arena = true;
  s.Combat().attack = {120, 100, 0, 0, 0, 0, 0, 0};
  s.Skills().skillTab0[0] = {.id = 5, .level = 3};
  // Each set spoils one thing: a zero value, a negative value, a kind other than 12, and no rows
  // at all. Had the zero been applied, both ends would have dropped to 0.
  for (const auto& rows : std::vector<std::vector<std::pair<int, std::u16string>>>{
           {{12, u"0"}}, {{12, u"-20"}}, {{11, u"150.0"}}, {}}) {
    // Without the reset, skill 5 of the previous pass would still be in the table when the next
    // file loads.
    ResetGameDataState();
    LoadSkillFive(rows);
    EXPECT_EQ(Spread([&] { return s.RollAttackDamage(1); }), std::make_pair(100u, 120u));
  }
  // A level outside the 40 per-level values is never read.
  ResetGameDataState();
  LoadSkillFive({{12, u"150.0"}});
  // The file is good and the arena is on, so reading a value for level 41 would show up as a
  // changed range.
  s.Skills().skillTab0[0].level = 41;
  EXPECT_EQ(Spread([&] { return s.RollAttackDamage(1); }), std::make_pair(100u, 120u));
}

}  // namespace
}  // namespace vaelmoor
