/*
 * Runs skill use against small skill tables written for each test and checks gauges, timers,
 * outgoing messages, the active skill rate and the soul absorb amount. A test loads a skill,
 * passes its table entry with a SkillData record to ApplySkillUse, and then reads the state back.
 * Sends show up in two places: the ordinary use in the sent118 list of the stage fake, the extra
 * use in sent_ through the send log. Port fakes stand in for the map, the event state and the
 * soul, and their fields choose the branch under test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "gamedata/gamedata_state.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "platform/crt_random.h"
#include "platform/platform_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "state/own_skills.h"
#include "state/own_stats.h"
#include "state/state_sends.h"
#include "state/state_test_items.h"
#include "support/event_map_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/player_form_port_fake.h"
#include "support/scratch_dir.h"
#include "support/skill_use_port_fake.h"
#include "support/soul_absorb_port_fake.h"

namespace vaelmoor {
namespace {

class SkillUseTest : public test::ScratchDirTest {
 protected:
  SkillUseTest() {
    ResetGameDataState();
    state_->OnStageEnter();
    SetStateSendLog(&sent_);
  }
  void TearDown() override {
    // The log holds the address of sent_, so it is detached before that vector is destroyed.
    SetStateSendLog(nullptr);
    ResetGameDataState();
    ResetPlatformState();
  }

  // The result points into the shared skill table, so each new Load is followed by the use of its
  // own pointer. EXPECT is used because ASSERT cannot be used in a function that returns a value.
  const SkillEntry* Load(const test::TestSkill& skill) {
    EXPECT_TRUE(test::LoadTestSkills("M000011.spr", {skill}));
    return GetSkillTable().Find(skill.id);
  }

  std::unique_ptr<MyInfoState> state_ = std::make_unique<MyInfoState>();
  std::vector<std::vector<uint8_t>> sent_;
  test::SkillUsePortFake stage_;
};

TEST_F(SkillUseTest, GaugeCostsAndGainsFollowTheFirstEntryOfTheirKinds) {
  MyInfoState& s = *state_;
  struct Case {
    std::vector<std::pair<int32_t, float>> rows;
    int32_t hp, mp;  // before: hp 300 of 1000, mp 50 of 100
  };
  // Each row is a kind and a value: 0 costs hp, 2 gives hp, 1 costs mp and 3 gives mp. For 100.5
  // the cost is cut to 100, so 300 becomes 200. In the fifth case 50 + 70 is capped at 100 and the
  // later cost of 10 is ignored; applying both would not leave 100.
  const Case cases[] = {
      {{{0, 500.0f}}, 1, 50},                // hp never falls below 1
      {{{0, 100.5f}}, 200, 50},              // truncated cost
      {{{2, 900.0f}}, 1000, 50},             // capped gain
      {{{1, 60.0f}}, 300, 0},                // mp below 1 becomes 0
      {{{3, 70.0f}, {1, 10.0f}}, 300, 100},  // the first of kinds 1 and 3 decides
      {{{5, 1.0f}}, 300, 50},                // no gauge entry
  };
  for (const Case& c : cases) {
    // Every case begins with the same gauges, otherwise the result of one would feed the next.
    s.Stats().hp = 300;
    s.Stats().maxHp = 1000;
    s.Stats().mp = 50;
    s.Stats().maxMp = 100;
    SkillData record{.id = 100, .level = 1};
    const SkillEntry* skill = Load({.id = 100, .rows = c.rows});
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(s.ApplySkillUse(&record, skill, 0, 0, 0));
    EXPECT_EQ(s.Stats().hp, c.hp);
    EXPECT_EQ(s.Stats().mp, c.mp);
  }
}

TEST_F(SkillUseTest, SecondGaugeCostIsFreeOnTheListedMaps) {
  MyInfoState& s = *state_;
  const SkillEntry* skill = Load({.id = 100, .rows = {{1, 30.0f}}});
  test::MapLocationPortFake map;
  test::EventMapPortFake events;
  struct Case {
    int32_t theme, stage;
    bool whisper_map;
    int32_t mp;
  };
  // The cost is 30, so 50 stays 50 where it is free and becomes 20 where it is paid. Stage 95 sits
  // right beside the free stage 96, and the second case also needs the whisper flag from the other
  // fake.
  for (Case c : {Case{1, 96, false, 50}, Case{103, 12, true, 50}, Case{1, 95, false, 20}}) {
    map.theme = c.theme;
    map.stage = c.stage;
    events.whisper_battle = c.whisper_map;
    s.Stats().mp = 50;
    SkillData record{.id = 100, .level = 1};
    s.ApplySkillUse(&record, skill, 0, 0, 0);
    EXPECT_EQ(s.Stats().mp, c.mp) << c.theme << "/" << c.stage;
  }
}

TEST_F(SkillUseTest, TimersMessageAndCoolDown) {
  MyInfoState& s = *state_;
  s.Skills().skillTab0[2] = {.id = 100, .level = 3};
  stage_.option = true;
  const SkillEntry* skill = Load({.id = 100, .sendByte = 7, .coolDown = 1.5f, .rows = {}});
  SkillData& record = s.Skills().skillTab0[2];
  ASSERT_TRUE(s.ApplySkillUse(&record, skill, 0, 2, 0));
  // The cool-down is scaled by 40: 1.5 gives 60. With no kind 19 entry the B timers take the same
  // number as the A timers.
  EXPECT_EQ(record.timerA, 60);
  EXPECT_EQ(record.timerA2, 60);
  EXPECT_EQ(record.timerB, 60);
  EXPECT_EQ(record.timerB2, 60);
  EXPECT_EQ(record.on, 1);
  EXPECT_EQ(record.optionFlag, 1);
  ASSERT_EQ(stage_.sent118.size(), 1u);
  // The index 2 from the call, the level 3 and the send byte 7 follow the first byte in that
  // order.
  EXPECT_EQ(stage_.sent118[0], (std::array<uint8_t, 6>{0, 2, 3, 7, 1, 1}));
  EXPECT_EQ(stage_.cool_down, 120);
  EXPECT_TRUE(sent_.empty());
  // A kind-19 entry sets the cool-down timer from its value; ids 8 to 10 keep the global one.
  stage_.cool_down = -1;
  stage_.option = false;
  const SkillEntry* with19 = Load({.id = 9, .coolDown = 2.0f, .rows = {{19, 3.0f}}});
  SkillData nine{.id = 9, .level = 1};
  s.ApplySkillUse(&nine, with19, 0, 0, 0);
  // The two timers now differ: 3.0 from the kind 19 row gives 120, and the skill's own 2.0 gives
  // 80.
  EXPECT_EQ(nine.timerB, 120);
  EXPECT_EQ(nine.timerA, 80);
  EXPECT_EQ(nine.optionFlag, 0);
  // -1 was put in by the test, so finding it again shows that the global cool-down was not written
  // at all.
  EXPECT_EQ(stage_.cool_down, -1);
}

TEST_F(SkillUseTest, ExtraUseSendsMessage581WithTheCardAndTheSkill) {
  MyInfoState& s = *state_;
  stage_.card = 0x01020304;
  const SkillEntry* skill = Load({.id = 321, .sendByte = 9, .coolDown = 0.0f, .rows = {}});
  SkillData record{.id = 321, .level = 1};
  const uint32_t serial = SendSerial.load();
  // A serial that is plainly not 0 makes the later check for 0 meaningful. The old value goes back
  // before the first ASSERT, which could leave the test early.
  SendSerial = 0x0A0B0C0D;
  const bool used = s.ApplySkillUse(&record, skill, 1, 4, 1);
  SendSerial = serial;
  ASSERT_TRUE(used);
  EXPECT_TRUE(stage_.sent118.empty());
  ASSERT_EQ(sent_.size(), 1u);
  const std::vector<uint8_t>& m = sent_[0];
  ASSERT_EQ(m.size(), 24u);
  EXPECT_EQ(GetLe16(m.data() + 2), 581);
  EXPECT_EQ(GetLe16(m.data() + 4), 24);
  EXPECT_EQ(GetLe32(m.data() + 8), 0u) << "the card's use goes with serial 0, as the card window's";
  EXPECT_EQ(GetLe32(m.data() + 12), 0x01020304u);
  EXPECT_EQ(GetLe32(m.data() + 16), 321u);
  EXPECT_EQ(m[20], 9);
  // The OR of the three bytes is 0 only when each of them is 0.
  EXPECT_EQ(m[21] | m[22] | m[23], 0);
}

// A missing record, a missing skill and a state that never entered its stage are each refused
// before the record is switched on or a message leaves.
TEST_F(SkillUseTest, RefusedWithoutStateOrPointers) {
  const SkillEntry* skill = Load({.id = 100, .rows = {}});
  SkillData record{.id = 100};
  EXPECT_FALSE(state_->ApplySkillUse(nullptr, skill, 0, 0, 0));
  EXPECT_FALSE(state_->ApplySkillUse(&record, nullptr, 0, 0, 0));
  MyInfoState fresh;
  EXPECT_FALSE(fresh.ApplySkillUse(&record, skill, 0, 0, 0));
  EXPECT_EQ(record.on, 0);
  EXPECT_TRUE(stage_.sent118.empty());
}

TEST_F(SkillUseTest, ActiveRateMultipliesTheQualifyingSwitchedOnSkillsOfTabOne) {
  MyInfoState& s = *state_;
  // Skill 501 needs a class 1 weapon and 502 has class 0, which fits both weapons used here. 503
  // fails by its group and 504 by its job, so their factor of 3 must never appear.
  ASSERT_TRUE(test::LoadTestSkills(
      "M000011.spr",
      {{.id = 501, .job = 1, .group = 10110, .weaponClass = 1, .rows = {{25, 200.0f}}},
       {.id = 502, .job = 1, .group = 13211, .weaponClass = 0, .rows = {{25, 150.0f}}},
       {.id = 503, .job = 1, .group = 99999, .rows = {{25, 300.0f}}},
       {.id = 504, .job = 2, .group = 13211, .rows = {{25, 300.0f}}}}));
  EXPECT_FLOAT_EQ(s.GetActiveSkillRate(0), 0.5f);  // nothing qualifies
  s.Character().job1 = 1;
  s.Pockets().equipment[0].itemId = 8015000;  // class 1 weapon of job 1
  for (int i = 0; i < 4; ++i)
    s.Skills().skillTab1[static_cast<size_t>(i)] = {.id = 501 + i, .level = 1, .on = 1};
  // Argument 0 starts from 0.5 and argument 1 from 1.0; each qualifying kind 25 value multiplies
  // it as a percentage, here 200 and 150.
  EXPECT_FLOAT_EQ(s.GetActiveSkillRate(0), 0.5f * 2.0f * 1.5f);
  EXPECT_FLOAT_EQ(s.GetActiveSkillRate(1), 1.5f);  // 10110 is not in the flagged list
  // A weapon of the other class drops skill 501; a switched-off record counts nothing.
  s.Pockets().equipment[0].itemId = 8025000;
  // Only skill 502 is left: 0.5 * 1.5 = 0.75.
  EXPECT_FLOAT_EQ(s.GetActiveSkillRate(0), 0.75f);
  s.Skills().skillTab1[1].on = 0;
  EXPECT_FLOAT_EQ(s.GetActiveSkillRate(0), 0.5f);
  MyInfoState fresh;
  EXPECT_FLOAT_EQ(fresh.GetActiveSkillRate(1), 1.0f);
}

TEST_F(SkillUseTest, SoulAbsorbNeedsThePlayerTheSoulLayoutAndASoulSlot) {
  MyInfoState& s = *state_;
  test::SoulAbsorbPortFake soul;
  test::MapLocationPortFake map;
  map.theme = 7;
  soul.exists = false;
  EXPECT_EQ(s.ComputeSoulAbsorb(1000), 0);
  // The fake's starting amount is still there, so without a player the method returns before it
  // resets the outputs. The later refusals do write amount 0 and kind -1.
  EXPECT_EQ(soul.amount, 12345);  // no player: nothing touched
  soul.exists = true;
  EXPECT_EQ(s.ComputeSoulAbsorb(1000), 0);  // layout 0
  EXPECT_EQ(soul.amount, 0);
  EXPECT_EQ(soul.kind, -1);
  s.Skills().altSkillLayout = 1;
  soul.has_slot = false;
  EXPECT_EQ(s.ComputeSoulAbsorb(1000), 0);
  soul.has_slot = true;
  soul.slot_kind = 2;
  // Theme value 0: always; 1000 x 0.05 = 50, x 0.17 = 8.
  EXPECT_EQ(s.ComputeSoulAbsorb(1000), 8);
  EXPECT_EQ(soul.amount, 8);
  EXPECT_EQ(soul.kind, 6);
  soul.option = true;  // 1000 x 0.1 = 100 -> 17
  EXPECT_EQ(s.ComputeSoulAbsorb(1000), 17);
  // The theme's own kind always absorbs; another kind only on a draw of 19 or less.
  soul.theme_values[7] = 2;
  EXPECT_EQ(s.ComputeSoulAbsorb(1000), 17);
  soul.theme_values[7] = 3;
  int absorbed = 0;
  // The draw is random, so the test accepts a wide band, from just over 10 to just under 33
  // percent of 400 tries, instead of an exact count.
  for (int i = 0; i < 400; ++i) absorbed += s.ComputeSoulAbsorb(1000) > 0 ? 1 : 0;
  EXPECT_GT(absorbed, 40);
  EXPECT_LT(absorbed, 130);
  soul.theme_values[7] = -1;
  EXPECT_EQ(s.ComputeSoulAbsorb(1000), 0);
  // Theme value 0 absorbs without a draw, so the 0 expected next can come only from the negative
  // amount.
  soul.theme_values[7] = 0;
  EXPECT_EQ(s.ComputeSoulAbsorb(-1000), 0);  // a negative amount becomes 0
}

}  // namespace
}  // namespace vaelmoor
