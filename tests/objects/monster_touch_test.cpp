/*
 * Tests what happens when a monster touches the local player, through TouchLocalPlayer. A touch
 * first passes a row of gates; then an armed event may take it over, and otherwise
 * serverJudgesContact decides between a report to the server and a hit worked out locally from
 * evasion, damage, guard, ailments and procs. The lock state carries the result: it starts at
 * kUntouched and changes only when a touch writes a hit value. The return value says whether the
 * monster's update goes on. SetUp rebuilds the whole scene, and table tests call it again for each
 * case.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <set>

#include "field/field_state.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/monster_object.h"
#include "objects/my_player_object.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "platform/crt_random.h"
#include "support/monster_touch_port_fake.h"
#include "support/object_pool_port_fake.h"

namespace vaelmoor {
namespace {

constexpr int32_t kUntouched = 777;  // a hit value no touch writes

// Public: the table cases reach into the fixture.
class MonsterTouchTest : public ::testing::Test {
 public:
  // Called again by the table tests: every case starts from a fresh scene.
  void SetUp() override {
    // Released first because the assignment below builds the new World before it drops the old
    // one, and two sets of fakes would exist at once.
    world_.reset();
    world_ = std::make_unique<World>();
    ResetObjectsState();
    // Wider than 16 bits on purpose: the report test expects only the low word, 0x2345, while the
    // pet message carries the whole id.
    MyCharacterId = 0x12345;
    SetUpMonster(monster(), 9);
    pools().has_my_player = true;
    jObject_MyPlayer& p = Player();
    p.motionSet = player_motions_.get();
    p.inUse = 1;
    p.active = 1;
    p.SetAction(0);
    // The player stands 50 to the right of the monster at 400. The guard and turning tests depend
    // on which side he is on.
    p.SetPos(450.0, 300.0);
    p.SetDirection(-1);  // facing the monster
    p.SetLockState(kUntouched);
  }
  void TearDown() override {
    ResetObjectsState();
    ResetFieldState();
    world_.reset();
    CrtSrand(1);
  }

  void SetUpMonster(jObject_Monster& m, int32_t serverId) {
    m.motionSet = set_.get();
    m.typeId = 1000100;
    m.serverId = serverId;
    m.inUse = 1;
    m.active = 1;
    m.alpha = 255.0f;
    // The damage ranges below start from this 100 for a plain attack; with a technique number
    // techPower takes its place.
    m.attack = 100;
    m.SetAction(0);
    m.SetPos(400.0, 300.0);
  }
  jObject_MyPlayer& Player() { return pools().my_player; }
  test::ObjectPoolPortFake& pools() { return world_->pools; }
  test::MonsterTouchPortFake& own() { return world_->own; }
  jObject_Monster& monster() { return world_->monster; }
  // One touch after the previous one's timer and guard are cleared again.
  int32_t HitOnce() {
    // A touch leaves the player's timer running, and a running timer is one of the gates, so the
    // next touch would be ignored without this.
    Player().SetTimer(0);
    Player().SetLockState(kUntouched);
    EXPECT_TRUE(monster().TouchLocalPlayer());
    // -1 is a miss, a positive number is the damage, and kUntouched means that no hit value was
    // written, as with a guarded hit.
    return Player().GetLockState();
  }

  std::unique_ptr<jMotionSet> set_ = test::MakeUniformMotionSet(12);
  std::unique_ptr<jMotionSet> player_motions_ = test::MakeUniformMotionSet(32);
  // The monster is the last member, so it is destroyed before the fakes. The motion sets are
  // declared ahead of world_ because its objects point into them.
  struct World {
    test::ObjectPoolPortFake pools;
    test::MonsterTouchPortFake own;
    jObject_Monster monster;
  };
  std::unique_ptr<World> world_;
};

TEST_F(MonsterTouchTest, FailedGateLeavesThePlayerAloneAndTheUpdateGoesOn) {
  struct Case {
    const char* what;
    // The setter receives the fixture rather than a player or monster, because SetUp replaces the
    // World that holds them and an earlier reference would dangle.
    std::function<void(MonsterTouchTest&)> set;
  };
  const Case cases[] = {
      {"far player", [](MonsterTouchTest& t) { t.Player().SetPos(700.0, 300.0); }},
      {"special mode 2", [](MonsterTouchTest& t) { t.own().special_mode = 2; }},
      {"excluded type", [](MonsterTouchTest& t) { t.monster().typeId = 1000033; }},
      {"war side 1 against its own side",
       [](MonsterTouchTest& t) {
         t.own().fate_war = 1;
         t.own().war_side = 1;
         t.monster().typeId = 1000024;
       }},
      {"no overlap", [](MonsterTouchTest& t) { t.own().touching = false; }},
      {"faded monster", [](MonsterTouchTest& t) { t.monster().alpha = 249.0f; }},
      {"inactive monster", [](MonsterTouchTest& t) { t.monster().active = 0; }},
      {"second no-contact byte", [](MonsterTouchTest& t) { t.Player().m_noContact[1] = 1; }},
      {"player timer running", [](MonsterTouchTest& t) { t.Player().SetTimer(5); }},
      {"knocked player", [](MonsterTouchTest& t) { t.Player().workFlagE = 1; }},
      {"player not in use", [](MonsterTouchTest& t) { t.Player().inUse = 0; }},
      {"dead player", [](MonsterTouchTest& t) { t.Player().m_dead = 1; }},
      {"skill 32201", [](MonsterTouchTest& t) { t.Player().SetSkillId(32201); }},
      {"motion 26", [](MonsterTouchTest& t) { t.Player().SetAction(26); }},
      {"skill 32304 with the special flag",
       [](MonsterTouchTest& t) {
         t.Player().SetSkillId(32304);
         t.Player().SetSpecialFlag(1);
       }},
      {"no-hit byte", [](MonsterTouchTest& t) { t.Player().m_noHit = 1; }},
      {"mode code 3", [](MonsterTouchTest& t) { t.Player().m_nModeCode = 3; }},
      {"slot taken", [](MonsterTouchTest& t) { t.Player().m_slotBytes[0] = 2; }},
      {"busy", [](MonsterTouchTest& t) { t.Player().m_busy = 1; }},
      {"restricted contact", [](MonsterTouchTest& t) { t.Player().m_restrictedContact = 1; }},
      {"stage no-contact", [](MonsterTouchTest& t) { t.own().no_contact = true; }},
  };
  for (const Case& c : cases) {
    // The gates come before the choice between server and client, so a failed one must hold back
    // the report as well as the local hit.
    for (uint8_t server : {0, 1}) {
      SetUp();
      monster().serverJudgesContact = server;
      c.set(*this);
      // A closed gate is no reason to end the monster's update, so the result stays true.
      EXPECT_TRUE(monster().TouchLocalPlayer()) << c.what;
      EXPECT_EQ(Player().GetLockState(), kUntouched) << c.what;
      EXPECT_TRUE(own().reports.empty()) << c.what;
    }
  }
}

TEST_F(MonsterTouchTest, ExceptionsToTheGatesStillHit) {
  const std::function<void(MonsterTouchTest&)> cases[] = {
      [](MonsterTouchTest& t) {
        // An ordinary type is already left out at 249, so 10 shows that the type itself lifts the
        // alpha gate.
        t.monster().alpha = 10.0f;
        t.monster().typeId = 1060007;  // drawn faded but still hits
      },
      [](MonsterTouchTest& t) {
        t.own().fate_war = 1;
        t.own().war_side = 0;
        t.monster().typeId = 1000024;  // the other side's monster
      },
      [](MonsterTouchTest& t) {
        t.Player().m_restrictedContact = 1;
        t.monster().typeId = 1060053;
      },
      [](MonsterTouchTest& t) { t.Player().SetSkillId(31304); },  // without the special flag
  };
  for (const auto& set : cases) {
    SetUp();
    set(*this);
    EXPECT_TRUE(monster().TouchLocalPlayer());
    EXPECT_NE(Player().GetLockState(), kUntouched);
  }
}

TEST_F(MonsterTouchTest, SkillsAndBlockingEndTheUpdateOnTheirPaths) {
  struct Case {
    int32_t skill;
    int32_t motion;
    int32_t blocking;
    bool clientPath, serverPath;  // what TouchLocalPlayer returns
  };
  // Skills 13108 and 53402 end the update only where the client judges the hit. Skill 11308 in
  // motion 18 and a blocking id end it on both paths, while 11308 in motion 17 does not. A
  // blocking id of -1 means that nothing is blocking.
  const Case cases[] = {
      {13108, 0, -1, false, true}, {53402, 7, -1, false, true}, {11308, 18, -1, false, false},
      {11308, 17, -1, true, true}, {0, 0, 4, false, false},
  };
  for (const Case& c : cases) {
    for (uint8_t server : {0, 1}) {
      SetUp();
      monster().serverJudgesContact = server;
      Player().SetSkillId(c.skill);
      Player().SetAction(c.motion);
      Player().m_blockingId = c.blocking;
      EXPECT_EQ(monster().TouchLocalPlayer(), server != 0 ? c.serverPath : c.clientPath)
          << c.skill << " in motion " << c.motion << " server " << int{server};
    }
  }
}

TEST_F(MonsterTouchTest, EarlyExitEndsTheMonsterUpdate) {
  Player().SetSkillId(13108);
  // Update passes on the false it gets from TouchLocalPlayer. With server judging the same skill
  // lets it run to its end.
  EXPECT_FALSE(monster().Update());
  monster().serverJudgesContact = 1;
  EXPECT_TRUE(monster().Update());
}

TEST_F(MonsterTouchTest, RidingPlayerIsDismountedFirst) {
  own().riding = true;
  monster().TouchLocalPlayer();
  // One touch toggles once; a second toggle in the same touch would add an entry.
  EXPECT_EQ(own().toggles, std::vector<int32_t>{1});
}

TEST_F(MonsterTouchTest, EvasionDecidesEveryHit) {
  own().evasion = 100;
  // A value that no monster here has as its id, so the check after the loop shows that an evaded
  // hit does not name an attacker.
  Player().m_hitByMonsterId = -5;
  for (int i = 0; i < 200; ++i) EXPECT_EQ(HitOnce(), -1);
  EXPECT_EQ(Player().m_hitByMonsterId, -5);

  own().evasion = 0;
  // Damage is random and no seed is set, so the test repeats the touch and checks bounds instead
  // of one value.
  for (int i = 0; i < 200; ++i) {
    const int32_t value = HitOnce();
    EXPECT_GE(value, 90);  // 100 spread by a tenth
    EXPECT_LE(value, 110);
  }
  EXPECT_EQ(Player().m_hitByMonsterId, 9);
}

TEST_F(MonsterTouchTest, HitThatDoesNotGetThroughIsOneOrMinusOne) {
  // Defence 150 against attack 100 stays negative whatever the spread, so the result is a coin
  // between 1 and a miss. Both must turn up within 100 touches.
  own().defence = 150;
  std::set<int32_t> seen;
  for (int i = 0; i < 100; ++i) seen.insert(HitOnce());
  EXPECT_EQ(seen, (std::set<int32_t>{-1, 1}));
}

TEST_F(MonsterTouchTest, PowerRatesAndBonusesShapeTheHit) {
  struct Case {
    uint16_t techNo;
    int32_t bonus;
    double rate;
    int32_t low, high;
  };
  // The bonus turns 100 into 80, and a tenth either way gives 72 to 88. In the second row the
  // technique's 200 keeps its full range of 180 to 220 under the same bonus code. A rate of 0.5
  // gives 50, so 45 to 55.
  const Case cases[] = {
      {0, 92006, 1.0, 72, 88},     // a fifth off
      {2, 92006, 1.0, 180, 220},   // technique power 200, no bonus for techniques
      {0, 6920003, 1.0, 90, 110},  // the guard's bonus code does nothing here
      {0, 0, 0.5, 45, 55},
  };
  for (const Case& c : cases) {
    SetUp();
    monster().techNo = c.techNo;
    monster().techPower = 200;
    own().bonus_code = c.bonus;
    own().hit_rate = c.rate;
    for (int i = 0; i < 60; ++i) {
      const int32_t value = HitOnce();
      EXPECT_GE(value, c.low) << c.techNo << " " << c.bonus;
      EXPECT_LE(value, c.high) << c.techNo << " " << c.bonus;
    }
  }
}

TEST_F(MonsterTouchTest, UnguardedHitClearsTheGuardAndTurnsThePlayer) {
  struct Case {
    double playerX;
    int8_t facing;
    int32_t guard;
    int8_t turned;
  };
  // The monster is at 400, so a player at 450 has to look left (-1) and one at 350 right (1) to
  // face it. A guard counts only when facing the monster, and an unguarded hit turns the player
  // towards it.
  const Case cases[] = {
      {450.0, 1, 1, -1},  // guarding but facing away
      {350.0, -1, 1, 1},  // guarding but facing away on the other side
      {350.0, 1, 0, 1},   // not guarding
  };
  for (const Case& c : cases) {
    SetUp();
    Player().SetPos(c.playerX, 300.0);
    Player().SetDirection(c.facing);
    Player().m_guardState = c.guard;
    // A non-zero value, so that the check below can see it being cleared together with the guard
    // state.
    Player().m_guardStateNext = 4;
    EXPECT_NE(HitOnce(), kUntouched);
    EXPECT_EQ(Player().m_guardState, 0);
    EXPECT_EQ(Player().m_guardStateNext, 0);
    EXPECT_EQ(Player().GetDirection(), c.turned);
  }
}

TEST_F(MonsterTouchTest, GuardedHitNeverGoesNegative) {
  struct Case {
    const char* what;
    uint16_t techNo;
    int32_t defence;
    int32_t bonus;
    int32_t low, high;
  };
  // The guard rate halves 100 to 50, and the bonus makes that 40, so 36 to 44. A negative result
  // becomes 1 for a plain attack but 0 for a technique. With defence equal to power all rounds
  // give 0, so the spread is taken from what remains after defence; spreading the power itself
  // would let some damage through.
  const Case cases[] = {
      {"half of 100 spread by 5", 0, 0, 0, 45, 55},
      {"negative with the attack", 0, 140, 0, 1, 1},
      {"negative with a technique", 2, 140, 0, 0, 0},
      {"exactly nothing", 2, 100, 0, 0, 0},
      {"bonus code takes a fifth", 0, 0, 6920003, 36, 44},
  };
  for (const Case& c : cases) {
    SetUp();
    monster().techNo = c.techNo;
    monster().techPower = 100;
    own().defence = c.defence;
    own().bonus_code = c.bonus;
    own().guard_rate = 0.5;
    for (int i = 0; i < 40; ++i) {
      // Each guarded touch moves the state on to 2, so it is raised again before every round.
      Player().m_guardState = 1;
      Player().SetDirection(-1);
      EXPECT_EQ(HitOnce(), kUntouched) << c.what;  // the hit value is not written
      EXPECT_GE(Player().m_guardedDamage, c.low) << c.what;
      EXPECT_LE(Player().m_guardedDamage, c.high) << c.what;
      EXPECT_EQ(Player().m_guardState, 2) << c.what;
      EXPECT_EQ(Player().GetDirection(), -1) << c.what;
    }
  }
}

TEST_F(MonsterTouchTest, GuardedHitEvadedTakesNothing) {
  own().evasion = 100;
  Player().m_guardState = 1;
  // Left over from an imagined earlier hit. The evaded touch has to overwrite it with 0, or the
  // old damage would still stand while the guard state moves on to 2.
  Player().m_guardedDamage = 33;
  HitOnce();
  EXPECT_EQ(Player().m_guardedDamage, 0);
  EXPECT_EQ(Player().m_guardState, 2);
}

TEST_F(MonsterTouchTest, AilmentRolls) {
  struct Case {
    const char* what;
    uint8_t ailment;
    uint16_t techNo;
    int32_t resistance;
    bool guardSkill;
    uint8_t immunity;
    uint8_t condition;
    uint8_t stance;  // expected
    int32_t ailmentLevel;
  };
  // Resistance 1000 stops the ailment of a plain attack but not that of a technique. Ailments 2
  // and 12 store the monster's level as their power, 5 and 9 leave 0. With condition 12 the level
  // is stored even though the stance is held.
  const Case cases[] = {
      {"attack ailment kept level", 2, 0, 0, false, 0, 0, 2, 200},
      {"other ailments keep no level", 5, 0, 0, false, 0, 0, 5, 0},
      {"full resistance", 2, 0, 1000, false, 0, 0, 0, 0},
      {"techniques ignore resistance", 9, 3, 1000, false, 0, 0, 9, 0},
      {"guard skill", 2, 0, 0, true, 0, 0, 0, 0},
      {"immune", 2, 0, 0, false, 1, 0, 0, 0},
      {"condition 12 holds the stance", 2, 0, 0, false, 0, 12, 7, 200},
      {"but takes ailment 12", 12, 0, 0, false, 0, 12, 12, 200},
  };
  for (const Case& c : cases) {
    SetUp();
    monster().level = 200;  // L far above 100: the level roll always passes
    monster().attackAilment = c.ailment;
    monster().techNo = c.techNo;
    monster().techPower = 100;
    own().resistance[c.ailment] = c.resistance;
    if (c.guardSkill) own().guarded_ailments.insert(c.ailment);
    own().immunity = c.immunity;
    Player().m_nCondition = c.condition;
    // Differs from 0 and from every ailment in the table. A result of 0 therefore means that the
    // stance was cleared, and 7 that it was left as it was.
    Player().m_bHitEffect = 7;
    HitOnce();
    EXPECT_EQ(Player().m_bHitEffect, c.stance) << c.what;
    EXPECT_EQ(Player().m_nConditionPower, c.ailmentLevel) << c.what;
  }
}

TEST_F(MonsterTouchTest, AilmentNeedsTheLevelMargin) {
  monster().attackAilment = 2;
  monster().level = 10;
  own().own_level = 22;  // L = 0
  // With no margin the level roll must fail on every touch, so one success in 50 would break the
  // test.
  for (int i = 0; i < 50; ++i) {
    HitOnce();
    EXPECT_EQ(Player().m_bHitEffect, 0);
  }
}

TEST_F(MonsterTouchTest, ProcsRollOnlyWhenEnabledAndKnown) {
  Player().m_procEnabled = {1, 1, 0};
  // The 5 shows an untouched flag, as a successful roll writes 1.
  Player().m_procFlags = {5, 5, 5};
  own().skill_values = {{13408, 100.0}, {14408, 100.0}};  // 14208 has no record
  HitOnce();
  // The first proc has a chance of 100 and fires. The second is enabled but has no record for
  // 14208, and the third has a record but is disabled, so both keep 5.
  EXPECT_EQ(Player().m_procFlags, (std::array<uint8_t, 3>{1, 5, 5}));

  own().evasion = 100;  // evaded hits roll them too
  // 0.5 becomes a whole-number chance of 0, which skips the roll and leaves the flag at 5. The
  // third proc is now enabled but has no record.
  own().skill_values = {{13408, 0.5}, {14208, 100.0}};
  Player().m_procFlags = {5, 5, 5};
  Player().m_procEnabled = {1, 1, 1};
  HitOnce();
  EXPECT_EQ(Player().m_procFlags, (std::array<uint8_t, 3>{5, 1, 5}));  // a chance of 0 skips
}

TEST_F(MonsterTouchTest, ServerJudgedTouchReportsWithItsValues) {
  monster().serverJudgesContact = 1;
  monster().spawnNo = 0x0203;
  monster().SetAction(2);
  own().contact_x = 411;
  own().contact_y = 288;
  Player().SetDirection(1);
  Player().SetSkillId(31001);
  Player().m_reportWords = {0x1111, 0x2222};
  EXPECT_TRUE(monster().TouchLocalPlayer());
  ASSERT_EQ(own().reports.size(), 1u);
  const auto& m = own().reports[0];
  // The fields are read at fixed offsets as little-endian values, so these checks pin the layout
  // of the message. Moving a field changes what the server receives.
  EXPECT_EQ(GetLe16(&m[0]), kFieldMsgMarker);
  EXPECT_EQ(GetLe16(&m[2]), 69);
  EXPECT_EQ(GetLe16(&m[4]), 52);
  EXPECT_EQ(GetLe16(&m[12]), 0x2345);
  EXPECT_EQ(GetLe16(&m[14]), 9);
  EXPECT_EQ(GetLe16(&m[16]), 0x0203);
  EXPECT_EQ(static_cast<int32_t>(GetLe32(&m[20])), Player().GetReportValue());
  // The word is the monster's x of 400 moved by 100 in the direction the player faces: 500 for
  // right, and 300 for left in the second report below.
  EXPECT_EQ(GetLe16(&m[24]), 500);
  EXPECT_EQ(GetLe32(&m[28]), 31001u);
  EXPECT_EQ(m[33], 0);
  EXPECT_EQ(GetLe32(&m[36]), 0xFFFFFFFFu);  // the initialiser's default stays
  EXPECT_EQ(GetLe16(&m[42]), 411);
  EXPECT_EQ(GetLe16(&m[44]), 288);
  EXPECT_EQ(GetLe16(&m[46]), 0x1111);
  EXPECT_EQ(GetLe16(&m[48]), 0x2222);
  EXPECT_EQ(m[50], 2);
  EXPECT_EQ(ContactReportCooldown, 40);
  EXPECT_EQ(Player().GetLockState(), kUntouched);  // the server judges the hit

  // The first report started the cooldown at 40, which would suppress the second one.
  ContactReportCooldown = 0;
  Player().SetDirection(-1);
  monster().TouchLocalPlayer();
  ASSERT_EQ(own().reports.size(), 2u);
  EXPECT_EQ(GetLe16(&own().reports[1][24]), 300);
}

TEST_F(MonsterTouchTest, ReportsAtMostOncePerCooldownAcrossMonsters) {
  jObject_Monster other;
  SetUpMonster(other, 10);
  monster().serverJudgesContact = 1;
  other.serverJudgesContact = 1;
  for (int frame = 0; frame < 100; ++frame) {
    // Counted down before the touches: the report of frame 0 sets 40, frame 40 brings it to 0 and
    // may report again in the same frame.
    if (ContactReportCooldown > 0) --ContactReportCooldown;  // the stage's step
    monster().TouchLocalPlayer();
    other.TouchLocalPlayer();
  }
  ASSERT_EQ(own().reports.size(), 3u);  // frames 0, 40 and 80
  // The cooldown is shared by all monsters. The first one is asked first whenever it runs out, so
  // monster 10 gets no report through.
  for (const auto& m : own().reports) EXPECT_EQ(GetLe16(&m[14]), 9);
}

TEST_F(MonsterTouchTest, NoReportInTheMonstersOwnHitMotions) {
  monster().serverJudgesContact = 1;
  for (int32_t motion : {3, 4, 8, 10}) {
    monster().SetAction(motion);
    monster().TouchLocalPlayer();
  }
  EXPECT_TRUE(own().reports.empty());
  // A suppressed report must not start the cooldown, or the touch in motion 9 below would be held
  // back too.
  EXPECT_EQ(ContactReportCooldown, 0);
  monster().SetAction(9);
  monster().TouchLocalPlayer();
  EXPECT_EQ(own().reports.size(), 1u);
}

class MonsterTouchEventTest : public MonsterTouchTest {
 protected:
  void SetUp() override {
    // Has to come first, because it replaces the World and would discard anything set before it.
    // The tests call SetUp again per case and so get the event scene back as well.
    MonsterTouchTest::SetUp();
    own().event_armed = true;
    pools().has_pet = true;
    pools().pet_owner_id = MyCharacterId;
    pools().pet.motionSet = set_.get();
    pools().pet.SetAction(3);
    // The fractions show the difference between the two uses of the position: the event object
    // gets the exact values, the message whole numbers cut to 123 and 456.
    pools().pet.SetPos(123.7, 456.2);
    pools().pet.moveSpeed = 4.0f;
    pools().pet.targetSpeed = 5.0f;
    pools().pet.moveMode = 2;
    jObject_Player& keeper = (*pools().players)[7];
    keeper.inUse = 1;
    keeper.active = 1;
    // The event object is recognised by this id and must be active as well; the test with missing
    // objects changes each in turn and finds no hand-over.
    keeper.serverId = 99999999;
  }
};

TEST_F(MonsterTouchEventTest, ArmedEventHandsThePetToTheEventObject) {
  // The event is handled ahead of the choice between server and client: both runs end alike, and
  // no report is sent.
  for (uint8_t server : {0, 1}) {
    SetUp();
    monster().serverJudgesContact = server;
    EXPECT_TRUE(monster().TouchLocalPlayer());
    EXPECT_EQ(Player().GetLockState(), -1);
    EXPECT_EQ(Player().GetTimer(), 1);
    EXPECT_TRUE(own().reports.empty());
    const jObject_Player& keeper = (*pools().players)[7];
    EXPECT_DOUBLE_EQ(keeper.GetX(), 123.7);
    EXPECT_DOUBLE_EQ(keeper.GetY(), 456.2);
    const jObject_PET& pet = pools().pet;
    // The pet refers to the player slot itself and not to a copy, so that slot must stay in place
    // while the pet belongs to it.
    EXPECT_EQ(pet.owner, &keeper);
    EXPECT_EQ(pet.moveSpeed, 0.0f);
    EXPECT_EQ(pet.targetSpeed, 0.0f);
    EXPECT_EQ(pet.moveMode, 0);
    EXPECT_EQ(pet.GetMotion(), 0);
    // The pet changes hands and stands still; it is not released.
    EXPECT_EQ(pet.inUse, 1);
    ASSERT_EQ(own().pet_moves.size(), 1u);
    const auto& m = own().pet_moves[0];
    EXPECT_EQ(GetLe16(&m[2]), 322);
    EXPECT_EQ(GetLe16(&m[4]), 24);
    EXPECT_EQ(static_cast<int32_t>(GetLe32(&m[12])), MyCharacterId);
    EXPECT_EQ(GetLe32(&m[16]), 123u);
    EXPECT_EQ(GetLe32(&m[20]), 456u);
  }
}

TEST_F(MonsterTouchEventTest, MissingPetOrEventObjectEndsQuietly) {
  const std::function<void(MonsterTouchEventTest&)> cases[] = {
      [](MonsterTouchEventTest& t) { t.pools().has_pet = false; },
      [](MonsterTouchEventTest& t) { (*t.pools().players)[7].active = 0; },
      [](MonsterTouchEventTest& t) { (*t.pools().players)[7].serverId = 5; },
  };
  for (const auto& set : cases) {
    SetUp();
    set(*this);
    EXPECT_TRUE(monster().TouchLocalPlayer());
    // The miss value and the timer are set even if the hand-over cannot take place, so the touch
    // is used up in either case.
    EXPECT_EQ(Player().GetLockState(), -1);
    EXPECT_EQ(Player().GetTimer(), 1);
    EXPECT_TRUE(own().pet_moves.empty());
    // Without both a pet and an event object nothing is changed by halves: no owner is set and no
    // message goes out.
    EXPECT_EQ(pools().pet.owner, nullptr);
  }
}

}  // namespace
}  // namespace vaelmoor
