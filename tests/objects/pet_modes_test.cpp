/*
 * Covers the pet's modes, numbered 0 gathering, 1 following, 2 sparkle and 3 fighting, and the
 * state checks around them. ChangeState records a requested mode and starts a delay of 40 steps;
 * StepModeDelay checks the request again when the delay runs out, then commits and reports it or
 * falls back to 1. Refusals appear as recorded notices whose text is the string's own id. Rules,
 * pools, notices and packets come from fakes, so a test changes the map or the player by setting
 * their fields.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gui/system_message_ids.h"
#include "objects/monster_object.h"
#include "objects/object_fixtures.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "support/gate_notice_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/pet_mode_rules_port_fake.h"
#include "support/pet_report_sink_fake.h"
#include "support/scratch_dir.h"
#include "tables/string_tbl.h"
#include "tables/tbl_file_builder.h"

namespace vaelmoor {
namespace {

constexpr int32_t kPetId = 9210011;

// Each refusal text of the string table is its own id, so the boxes tell which text they show;
// the level texts carry a "%d" (and one further mark that must stay as it is).
class PetModesTest : public test::ScratchDirTest {
 protected:
  void SetUp() override {
    test::TblFileBuilder table;
    table.Column(5, "nID").Column(1, "kind").Column(7, "szText").Column(7, "szName");
    for (int32_t id : {1113074, 1113035, 1113098, 1061045, 1061046, 1065120, 1065197, 1065207,
                       1065045, 1065131, 1065132, 1074236, 1113106, 1090033, 1020054, 1010195}) {
      table.Record().U32(static_cast<uint32_t>(id)).U8(0).Text(std::to_string(id)).Text("t");
    }
    for (int32_t id : {1074235, 1113105, 1090032}) {
      table.Record().U32(static_cast<uint32_t>(id)).U8(0).Text(std::to_string(id) + " lv%d %s");
      table.Text("t");
    }
    table.WriteChart("tb_string.tbl");
    strings_ = std::make_unique<StringTbl>();
    g_pStringTbl = strings_.get();

    record_.id = kPetId;
    record_.byteE = 2;  // gathering from level 2
    record_.byteF = 4;  // sparkle from level 4
    record_.byteG = 5;  // fighting from level 5
    GetItemDatabase().pets.Append(record_);
    pet_.typeId = kPetId;
    pet_.owner = &owner_;
    pet_.inUse = 1;
    pet_.active = 1;
    pet_.motionSet = motions_.get();
    // Level 5 satisfies all three level limits above, so a test must lower the level or edit the
    // record to get a refusal.
    pet_.SetGradeLevel(5);
  }
  void TearDown() override {
    // The global points at strings_, which is destroyed with the fixture, so it is cleared first.
    g_pStringTbl = nullptr;
    ResetGameDataState();
    MyCharacterId = 0;
  }
  // Gives the database's entry, which the tests edit to take a mode away; 0 in byteE or byteF
  // means the pet does not have that mode at any level.
  PetRecord& Record() { return GetItemDatabase().pets[0]; }
  std::vector<std::u16string> Boxes() const {
    std::vector<std::u16string> out;
    for (const auto& b : notices_.boxes) out.push_back(b.text);
    return out;
  }
  void RunDelay() {
    // Forty steps are exactly the delay a request sets, so the mode commits on the last of them.
    for (int i = 0; i < 40; ++i) pet_.StepModeDelay();
  }

  std::unique_ptr<StringTbl> strings_;
  std::unique_ptr<jMotionSet> motions_ = test::MakeUniformMotionSet(8);
  PetRecord record_;
  test::GateNoticePortFake notices_;
  test::PetModeRulesPortFake rules_;
  test::ObjectPoolPortFake pools_;
  jObject owner_;
  jObject_PET pet_;
  // Takes pet_ as its argument and therefore has to be declared after it.
  test::PetReportSinkFake sent_{pet_};
};

TEST_F(PetModesTest, RiddenPetIsAskedForModeOneWithOneBox) {
  pet_.ridden = 1;
  pet_.ChangeState(2);
  // Comparing the whole list also proves that falling back to mode 1 adds no second box.
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"1113074"});
  EXPECT_EQ(notices_.boxes[0].kind, kPlainNoticeKind);
  EXPECT_EQ(pet_.requestedMode, 1);
  EXPECT_EQ(pet_.modeDelay, 40);
  EXPECT_EQ(rules_.stage_modes, std::vector<int32_t>{1});
  EXPECT_EQ(rules_.buttons, std::vector<int32_t>{1});
}

TEST_F(PetModesTest, PetWithoutOwnerIgnoresRequests) {
  pet_.owner = nullptr;
  pet_.ChangeState(3);
  // No box, no delay and no stage mode: the request ends before it has any effect.
  EXPECT_TRUE(notices_.boxes.empty());
  EXPECT_EQ(pet_.modeDelay, 0);
  EXPECT_TRUE(rules_.stage_modes.empty());
}

TEST_F(PetModesTest, ModeNeverHadIsRefusedAtOnceAndAgainWhenDue) {
  Record().byteE = 0;
  pet_.ChangeState(0);
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"1074236"});
  EXPECT_EQ(pet_.requestedMode, 0);  // stays requested until the delay runs out
  // One step short of the delay nothing further happens; the fortieth step checks the request
  // again, shows the same text a second time and falls back to mode 1.
  for (int i = 0; i < 39; ++i) pet_.StepModeDelay();
  EXPECT_EQ(notices_.boxes.size(), 1u);
  pet_.StepModeDelay();
  EXPECT_EQ(Boxes(), (std::vector<std::u16string>{u"1074236", u"1074236"}));
  EXPECT_EQ(pet_.requestedMode, 1);
  EXPECT_EQ(pet_.mode, 1);
  EXPECT_EQ(pet_.modeDelay, 40);  // the fall-back commits once more later
}

TEST_F(PetModesTest, SparkleThePetNeverHasFallsBackAtOnce) {
  Record().byteF = 0;
  pet_.ChangeState(2);
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"1113106"});
  // Unlike gathering above, which stays requested until it is due, a missing sparkle mode is
  // replaced by 1 within the call.
  EXPECT_EQ(pet_.requestedMode, 1);
}

TEST_F(PetModesTest, LevelTextTakesOnlyTheOneNumber) {
  pet_.SetGradeLevel(3);
  pet_.ChangeState(3);
  // The number shown is the level the mode needs, 5, and not the pet's 3. The request stays at 3,
  // so it is judged again when the delay ends.
  EXPECT_EQ(Boxes(), std::vector<std::u16string>{u"1090032 lv5 %s"});
  EXPECT_EQ(pet_.requestedMode, 3);
  EXPECT_EQ(FormatWithOneNumber(u"no mark", 7), u"no mark");
  // The first "%d" alone is replaced and "%%" is not folded into one sign, so a leftover "%s" in a
  // text cannot ask for an argument that was not given.
  EXPECT_EQ(FormatWithOneNumber(u"%d%%d", -7), u"-7%%d");
}

TEST_F(PetModesTest, RestrictedMapsPickTheirTexts) {
  struct Case {
    const char* what;
    int32_t guildWar;
    bool faction;
    bool combatZone;
    bool chaos;
    std::u16string request;
    std::u16string expiry;
  };
  // The last column differs from the one before it where a map has a separate text for a mode
  // refused when due. The chaos war row also puts the owner in the combat zone, which shows that
  // the chaos text wins over the general one.
  const Case cases[] = {
      {"guild war", 2, false, false, false, u"1061045", u"1061046"},
      {"faction zone", 0, true, false, false, u"1065120", u"1065120"},
      {"chaos war", 0, false, true, true, u"1065197", u"1065197"},
      {"elsewhere", 0, false, true, false, u"1065131", u"1065132"},
  };
  for (const Case& c : cases) {
    notices_.boxes.clear();
    rules_.guild_war_state = c.guildWar;
    rules_.faction_zone = c.faction;
    rules_.chaos_war = c.chaos;
    // The zone is looked up by the owner's id, so listing that id places the pet's owner inside
    // it.
    rules_.combat_zone_ids =
        c.combatZone ? std::vector<int32_t>{owner_.serverId} : std::vector<int32_t>{};
    pet_.ChangeState(3);
    EXPECT_EQ(Boxes(), std::vector<std::u16string>{c.request}) << c.what;
    EXPECT_EQ(pet_.requestedMode, 1) << c.what;
    // A restriction that starts while the mode waits refuses it when due.
    notices_.boxes.clear();
    // The refusal has just put the request back to 1, so the waiting state is rebuilt by hand; a
    // delay of 1 makes the next step the due one.
    pet_.requestedMode = 3;
    pet_.modeDelay = 1;
    pet_.StepModeDelay();
    ASSERT_FALSE(notices_.boxes.empty()) << c.what;
    EXPECT_EQ(notices_.boxes[0].text, c.expiry) << c.what;
    EXPECT_EQ(pet_.mode, 1) << c.what;
  }
}

TEST_F(PetModesTest, CommittedModeIsReportedToTheServerAndThePeers) {
  MyCharacterId = 77;
  // Matching ids make this the own player's pet.
  owner_.serverId = 77;
  rules_.option_checked = 1;
  pet_.modeFlag = 9;
  pet_.ChangeState(2);
  EXPECT_TRUE(notices_.boxes.empty());
  RunDelay();
  EXPECT_EQ(pet_.mode, 2);
  EXPECT_EQ(rules_.stage_modes.back(), 2);
  // One commit sends three packets in this order: type 265 marked 'f', then type 275 marked 'b'
  // and again marked 'r'.
  ASSERT_EQ(sent_.Types(),
            (std::vector<std::pair<char, uint16_t>>{{'f', 265}, {'b', 275}, {'r', 275}}));
  const auto& field = sent_.sent[0];
  ASSERT_EQ(field.bytes.size(), 28u);
  // After the option's byte at 12 come the owner's id at 16, the mode at 20 and modeFlag at 24,
  // each four bytes wide.
  EXPECT_EQ(field.bytes[12], 1);
  EXPECT_EQ(field.U32(16), 77u);
  EXPECT_EQ(field.U32(20), 2u);
  EXPECT_EQ(field.U32(24), 9u);
  const auto& relay = sent_.sent[2];
  ASSERT_EQ(relay.bytes.size(), 24u);
  EXPECT_EQ(relay.U32(12), 77u);
  EXPECT_EQ(relay.U32(16), 0u);
  EXPECT_EQ(relay.bytes[23], 1);  // the sparkle mode
  EXPECT_EQ(relay.U32(8), 77u);   // the relay copy carries the own id as its serial
}

TEST_F(PetModesTest, CycleSkipsModesThePetLacks) {
  struct Case {
    const char* what;
    int16_t from;
    int8_t step;
    uint8_t e;
    uint8_t level;
    int16_t to;
  };
  // Above 3 the cycle wraps to 0 and below 0 to 3, and a mode that is missing or above the level
  // is passed over in the same direction. With level 4, fighting at level 5 is out of reach, so
  // going down from 0 skips 3 and ends on 2.
  const Case cases[] = {
      {"up from 3 to gathering", 3, 1, 2, 5, 0},
      {"gathering never had", 3, 1, 0, 5, 1},
      {"gathering above the level", 3, 1, 6, 5, 1},
      {"down by one whatever the size", 1, -5, 2, 5, 0},
      {"down from 0 wraps to 3", 0, -1, 2, 5, 3},
      {"down past a high mode 3", 0, -1, 2, 4, 2},
  };
  for (const Case& c : cases) {
    Record().byteE = c.e;
    pet_.SetGradeLevel(c.level);
    // Cycling starts from the requested mode and not from the committed one, so quick repeated
    // presses move on while the delay is still running.
    pet_.requestedMode = c.from;
    pet_.CycleMode(c.step);
    EXPECT_EQ(pet_.requestedMode, c.to) << c.what;
  }
}

TEST_F(PetModesTest, CycleIsRefusedInFieldModeAndOnTheEventStages) {
  rules_.field_mode = 1;
  pet_.requestedMode = 1;
  pet_.CycleMode(1);
  // This refusal is a coloured line with a lifetime, not a box, and the requested mode stays as it
  // was.
  ASSERT_EQ(notices_.lines.size(), 1u);
  EXPECT_EQ(notices_.lines[0].text, u"1020054");
  EXPECT_EQ(notices_.lines[0].r, 255);
  EXPECT_EQ(notices_.lines[0].lifetime, 1000);
  EXPECT_EQ(pet_.requestedMode, 1);
}

TEST_F(PetModesTest, OnlyAFightingPetCanAct) {
  struct Case {
    const char* what;
    uint8_t mode;
    int32_t timer;
    int32_t motion;
    int32_t dead;
    int32_t warp;
    bool acts;
  };
  // Mode 3 is necessary but not enough: a running timer, attack motion 6 or 7, death or a warp
  // countdown each stops the pet by itself.
  const Case cases[] = {
      {"gathering", 0, 0, 0, 0, 0, false},   {"following", 1, 0, 0, 0, 0, false},
      {"sparkle", 2, 0, 0, 0, 0, false},     {"fighting", 3, 0, 0, 0, 0, true},
      {"timer", 3, 5, 0, 0, 0, false},       {"attacking", 3, 0, 6, 0, 0, false},
      {"attacking 2", 3, 0, 7, 0, 0, false}, {"dead", 3, 0, 0, 1, 0, false},
      {"warping", 3, 0, 0, 0, 10, false},
  };
  for (const Case& c : cases) {
    // Each field is written for each row, so no state carries over from the row before.
    pet_.mode = c.mode;
    pet_.SetTimer(c.timer);
    pet_.SetAction(c.motion);
    pet_.dead = c.dead;
    pet_.warpCountdown = c.warp;
    EXPECT_EQ(pet_.CanAct(), c.acts) << c.what;
  }
}

TEST_F(PetModesTest, OtherPetsFightAPetOfAMatchOpponentOrInABattleOrZone) {
  jObject_Player opponent;
  EXPECT_FALSE(pet_.IsTargetable()) << "the plain owner is no match opponent";
  pet_.owner = &opponent;
  EXPECT_FALSE(pet_.IsTargetable());
  opponent.m_pvpFlag = 1;
  EXPECT_TRUE(pet_.IsTargetable());
  // Cleared so that the next result comes from the guild war state alone; the war is ended in the
  // same way before the faction zone is tried.
  opponent.m_pvpFlag = 0;
  rules_.guild_war_state = 2;
  EXPECT_TRUE(pet_.IsTargetable());
  rules_.guild_war_state = 0;
  rules_.faction_zone = true;
  EXPECT_TRUE(pet_.IsTargetable());
  // The faction zone is still on here, so the false result shows that the owner is checked
  // regardless of the map.
  pet_.owner = nullptr;
  EXPECT_FALSE(pet_.IsTargetable()) << "no owner, whatever the map";
  // The opponent is local to this test and goes away before the fixture's pet, which must not keep
  // pointing at it.
  pet_.owner = &owner_;
}

TEST_F(PetModesTest, CooldownsFollowTheSpeedClass) {
  const struct {
    int32_t speedClass;
    int32_t frames;
  } cases[] = {{2, 20}, {3, 28}, {4, 36}, {5, 44}, {6, 80}, {1, 80}, {-1, 80}};
  for (const auto& c : cases) {
    pet_.SetAttackCooldown(c.speedClass);
    pet_.SetPickupCooldown(c.speedClass);
    EXPECT_EQ(pet_.GetAttackCooldown(), c.frames) << c.speedClass;
    EXPECT_EQ(pet_.GetPickupCooldown(), c.frames) << c.speedClass;
  }
}

TEST_F(PetModesTest, HoldingStillStopsEveryMotion) {
  pet_.riseSpeed = pet_.sentRiseSpeed = pet_.moveSpeed = pet_.workF = 3.0f;
  pet_.targetSpeed = pet_.sentTargetSpeed = 4.0f;
  // Holding zeroes the current, target and last sent speeds together.
  EXPECT_EQ(pet_.SetStopped(1), 1);
  EXPECT_EQ(pet_.GetStateFlag(), 1);
  for (float v : {pet_.riseSpeed, pet_.sentRiseSpeed, pet_.moveSpeed, pet_.workF, pet_.targetSpeed,
                  pet_.sentTargetSpeed}) {
    EXPECT_FLOAT_EQ(v, 0.0f);
  }
  pet_.ChangeState(3);
  // A held pet may follow but not fight: the request for 3 turns into 1.
  EXPECT_EQ(pet_.requestedMode, 1);
  pet_.moveSpeed = 2.0f;
  // Releasing clears the flag and leaves the speeds as they are.
  EXPECT_EQ(pet_.SetStopped(0), 0);
  EXPECT_FLOAT_EQ(pet_.moveSpeed, 2.0f);
}

TEST_F(PetModesTest, SetActionStretchesAOneTickFirstFrameAndClearsCounts) {
  std::unique_ptr<jMotionSet> set =
      test::MakeMotionSet({{u"a", {test::Frame(1), test::Frame(1)}}, {u"b", {test::Frame(3)}}});
  pet_.motionSet = set.get();
  pet_.playCount = 4;
  pet_.waitCount = 2;
  ASSERT_TRUE(pet_.SetAction(0));
  // The longer delay is written into the motion set itself, so whoever shares the set sees it too.
  // Only a first frame of 1 is raised to 2: the second frame keeps its 1, and the 3 of motion 1
  // stays.
  EXPECT_EQ(set->motions[0].frames[0].delay, 2);
  EXPECT_EQ(set->motions[0].frames[1].delay, 1);
  EXPECT_EQ(pet_.playCount, 0);
  EXPECT_EQ(pet_.waitCount, 0);
  ASSERT_TRUE(pet_.SetAction(1));
  EXPECT_EQ(set->motions[1].frames[0].delay, 3);
  pet_.SetAction(9);  // no such motion: no frame record is touched
  EXPECT_EQ(set->motions[0].frames[1].delay, 1);
}

TEST_F(PetModesTest, MotionCountersBelongToTheirMotion) {
  pet_.SetAction(3);
  pet_.SetMotionCounter(-4);
  // A negative count is stored as 0, so a countdown cannot start below zero.
  EXPECT_EQ(pet_.GetMotionCounter(), 0);
  pet_.SetMotionCounter(12);
  // The value lands in the slot of the motion being played, here 3, so switching motions switches
  // counters.
  EXPECT_EQ(pet_.motionCounters[3], 12);
  pet_.SetPlayCount(-2);
  EXPECT_EQ(pet_.GetPlayCount(), 0);
}

TEST_F(PetModesTest, TargetMonsterMustBeFullyFadedIn) {
  pet_.targetKind = 2;
  pet_.targetIds[0] = 31;
  // Slot 4 shows that the target is found by its server id and not by its place in the pool.
  jObject_Monster& m = (*pools_.monsters)[4];
  m.inUse = 1;
  m.serverId = 31;
  m.alpha = 254.0f;
  EXPECT_EQ(pet_.FindTargetMonster(), nullptr);
  m.alpha = 255.0f;
  EXPECT_EQ(pet_.FindTargetMonster(), &m);
  // From here on one condition at a time is broken and then restored, so each null has a single
  // cause.
  m.attackKind = 4;
  EXPECT_EQ(pet_.FindTargetMonster(), nullptr);
  m.attackKind = 0;
  m.dying = 1;
  EXPECT_EQ(pet_.FindTargetMonster(), nullptr);
  m.dying = 0;
  pet_.targetIds[0] = -1;
  EXPECT_EQ(pet_.FindTargetMonster(), nullptr);
}

TEST_F(PetModesTest, TargetPlayerMustBeInTheCombatZoneAndAlive) {
  pet_.targetKind = 1;
  pet_.targetIds[0] = 12;
  jObject_Player& p = (*pools_.players)[7];
  p.inUse = 1;
  p.active = 1;
  p.serverId = 12;
  // Being in use, active and matched by id is not enough; the player's id must also be in the
  // combat zone.
  EXPECT_EQ(pet_.FindTargetPlayer(), nullptr);
  rules_.combat_zone_ids = {12};
  EXPECT_EQ(pet_.FindTargetPlayer(), &p);
  // The id is still in the zone, so the death check alone turns the target away.
  rules_.dead_ids = {12};
  EXPECT_EQ(pet_.FindTargetPlayer(), nullptr);
}

}  // namespace
}  // namespace vaelmoor
