#include <vector>

#include "gamedata/skill_tables.h"
#include "my_player_test_support.h"
#include "objects/monster_object.h"
#include "platform/crt_random.h"
#include "player_skill_file.h"
#include "support/object_finder_port_fake.h"
#include "support/own_vitals_port_fake.h"
#include "support/recording_sound_player.h"
#include "support/scratch_dir.h"

namespace vaelmoor::test {
namespace {

// The local player with an own state of 1000 hit points and 100 mana, its first frame's movement
// report already out; hits and damage are written as the combat code leaves them.
class MyPlayerDamageTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    GetSkillTable().Clear();
    MyCharacterId = 42;
    player_.UpdateAction();
    sent_.sent.clear();
  }
  void TearDown() override {
    GetSkillTable().Clear();
    MyPlayerTest::TearDown();
  }

  // The frame that handles a new damage value.
  void Damage(int32_t value) {
    player_.SetLockState(value);
    player_.UpdateAction();
  }
  void Hit(int32_t damage) {
    player_.m_nHitState = 2;
    player_.m_nHitDamage = damage;
    player_.UpdateAction();
  }
  std::vector<std::vector<uint8_t>> Of(char to, uint16_t type) const {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& s : sent_.sent)
      if (s.to == to && GetLe16(s.bytes.data() + 2) == type) out.push_back(s.bytes);
    return out;
  }
  static int32_t I32(const std::vector<uint8_t>& m, size_t at) {
    return static_cast<int32_t>(GetLe32(m.data() + at));
  }
  // The reduction skill 61104 learned in the first list at level 5, its table at `percent`.
  void LearnReduction(double percent) {
    LoadSkill(61104, 4, percent, 0, 0.0);
    vitals_.first_list[3] = {61104, 5};
  }

  OwnVitalsPortFake vitals_;
  ObjectFinderPortFake finder_;
};

TEST_F(MyPlayerDamageTest, TheReductionSkillCutsTheDamage) {
  struct Case {
    double percent;
    int32_t damage;
    bool guard;
    int32_t reported;
    int32_t hpLoss;
  };
  const Case cases[] = {
      {30.0, 100, false, 70, 70}, {60.0, 1, false, 1, 1},      {150.0, 10, false, -1, 0},
      {150.0, 10, true, -2, 0},   {0.0, 100, false, 100, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.percent << " " << c.damage);
    GetSkillTable().Clear();
    LearnReduction(c.percent);
    vitals_.hp = 1000;
    player_.m_bFullGuardB = c.guard ? 1 : 0;
    sent_.sent.clear();
    Damage(c.damage);
    EXPECT_EQ(vitals_.hp, 1000 - c.hpLoss);
    const auto peers = Of('b', 45);
    ASSERT_EQ(peers.size(), 1u);
    EXPECT_EQ(I32(peers[0], 16), c.reported);
    EXPECT_EQ(I32(peers[0], 12), 42);
    ASSERT_EQ(Of('r', 45).size(), 1u);
    const auto server = Of('f', 70);
    ASSERT_EQ(server.size(), 1u);
    EXPECT_EQ(I32(server[0], 12), c.hpLoss);
    EXPECT_EQ(server[0][29], 0);
    EXPECT_EQ(player_.m_nSentDamage, c.reported);
    player_.SetLockState(0);
    player_.UpdateAction();
  }
}

// A reduction skill listed later in the list is not the one that counts, and a missing record
// reduces nothing.
TEST_F(MyPlayerDamageTest, TheFirstListedReductionSkillCountsAndAMissingRecordReducesNothing) {
  LoadSkill(61104, 4, 30.0, 0, 0.0);
  vitals_.first_list[1] = {62104, 5};  // no record
  vitals_.first_list[4] = {61104, 5};
  Damage(100);
  EXPECT_EQ(vitals_.hp, 900);
}

TEST_F(MyPlayerDamageTest, TheManaShieldPaysAtMostTheManaLeft) {
  LoadSkill(10311, 4, 40.0, 0, 0.0);
  vitals_.learned[10311] = {3, 0};
  player_.m_bManaShield = 1;
  vitals_.mana = 10;
  Damage(100);
  EXPECT_EQ(vitals_.hp, 910);
  EXPECT_EQ(vitals_.mana, 10);
  // With mana enough the shield takes its 40 % off the loss; the mana itself is not lowered.
  vitals_.mana = 500;
  Damage(50);
  EXPECT_EQ(vitals_.hp, 880);
  // A side code turns the shield off for damage.
  player_.m_cSideCode = 1;
  Damage(60);
  EXPECT_EQ(vitals_.hp, 820);
}

TEST_F(MyPlayerDamageTest, KillingDamageDiesWithoutADamageReport) {
  vitals_.hp = 5;
  Damage(5);
  EXPECT_EQ(vitals_.hp, 0);
  EXPECT_EQ(vitals_.mana, 1);
  EXPECT_EQ(player_.m_dead, 1);
  EXPECT_EQ(stage_.death_flags, 1);
  EXPECT_TRUE(Of('b', 45).empty());
  EXPECT_TRUE(Of('f', 70).empty());
  // The death itself goes out in the next frame's dead branch.
  player_.UpdateAction();
  EXPECT_EQ(Of('b', 47).size(), 1u);
  // Dead, a further hit kills nobody again, and the hit points stay at 0.
  Damage(7);
  EXPECT_EQ(stage_.death_flags, 1);
  EXPECT_EQ(vitals_.hp, 0);
}

// Hit points and damage near the ends of their range do not wrap to a living character: the
// values a hostile peer's relay sent once.
TEST_F(MyPlayerDamageTest, HugeDamageOnHugelyNegativeHitPointsStillKills) {
  vitals_.hp = -2098297055;
  Damage(345598002);
  EXPECT_EQ(vitals_.hp, 0);
  EXPECT_EQ(player_.m_dead, 1);
}

TEST_F(MyPlayerDamageTest, DeathPlaysTheVoicesDeathSound) {
  ScratchDir dir;
  RecordingSoundPlayer sound{"sound/Cha_Effect/Cha_death_1.wav",
                             "sound/Cha_Effect/Cha_death_2.wav"};
  for (const uint8_t female : {0, 1}) {
    player_.m_dead = 0;
    player_.m_bFemaleVoice = female;
    vitals_.hp = 3;
    Damage(player_.GetLockState() + 10);
    ASSERT_EQ(player_.m_dead, 1);
    ASSERT_FALSE(sound.Started().empty());
    EXPECT_EQ(sound.Started().back().id, female != 0 ? 14 : 15);
  }
}

TEST_F(MyPlayerDamageTest, TheNoDeathByteKeepsTheCharacterAlive) {
  vitals_.hp = 5;
  player_.m_bNoDeath = 1;
  Damage(50);
  EXPECT_EQ(player_.m_dead, 0);
  EXPECT_EQ(Of('b', 45).size(), 1u);
}

TEST_F(MyPlayerDamageTest, AnImmunityBuffAbsorbsEverything) {
  stage_.shown_icons = {32606};
  Damage(300);
  EXPECT_EQ(vitals_.hp, 1000);
  ASSERT_EQ(Of('b', 45).size(), 1u);
  EXPECT_EQ(I32(Of('b', 45)[0], 16), -2);
  EXPECT_EQ(I32(Of('f', 70)[0], 12), 0);
}

// A damage value of 0 after another is a change: reported with 0.
TEST_F(MyPlayerDamageTest, ZeroAfterADamageIsReported) {
  Damage(20);
  sent_.sent.clear();
  Damage(0);
  ASSERT_EQ(Of('b', 45).size(), 1u);
  EXPECT_EQ(I32(Of('b', 45)[0], 16), 0);
  EXPECT_EQ(I32(Of('f', 70)[0], 12), 0);
  // The same value again is not handled again.
  player_.UpdateAction();
  EXPECT_EQ(Of('b', 45).size(), 1u);
}

// A damage of 0 skips the immunities and the reduction but not the rest: a character whose hit
// points are gone dies on it, and an immunity buff leaves the 0 as it is.
TEST_F(MyPlayerDamageTest, ZeroDamageStillRunsTheDeathTest) {
  stage_.shown_icons = {32606};
  Damage(20);
  sent_.sent.clear();
  Damage(0);
  ASSERT_EQ(Of('b', 45).size(), 1u);
  EXPECT_EQ(I32(Of('b', 45)[0], 16), 0) << "not absorbed";
  EXPECT_EQ(player_.m_dead, 0);

  Damage(20);
  vitals_.hp = 0;  // lost elsewhere since
  Damage(0);
  EXPECT_EQ(player_.m_dead, 1);
  EXPECT_EQ(stage_.death_flags, 1);
}

TEST_F(MyPlayerDamageTest, TheDamageReportCarriesTheHitAndTheOptions) {
  player_.m_hitByMonsterId = 9;
  player_.m_hitByKind = 3424;
  player_.m_nHitSource = 77;
  player_.m_nHitParam = 5;
  player_.m_bHitEffect = 66;  // no server report
  player_.m_nBonusSkillId = 123;
  player_.m_nBonusDamage = 4;
  player_.m_procEnabled = {1, 0, 1};
  player_.m_procFlags = {3, 4, 0};
  vitals_.hit_word = 0x1234;
  vitals_.attack_roll = 321;
  Damage(40);
  const auto peers = Of('b', 45);
  ASSERT_EQ(peers.size(), 1u);
  const auto& m = peers[0];
  EXPECT_EQ(GetLe16(m.data() + 20), 0x1234);
  EXPECT_EQ(m[22], 66);
  EXPECT_EQ(I32(m, 24), 5);
  EXPECT_EQ(m[32], 2);
  EXPECT_EQ(I32(m, 36), 77);
  EXPECT_LT(I32(m, 44), 100);
  EXPECT_EQ(I32(m, 48), 321);
  EXPECT_EQ(I32(m, 56), 123);
  EXPECT_EQ(I32(m, 60), 4);
  EXPECT_EQ(m[64], 3);
  EXPECT_EQ(m[65], 0);
  EXPECT_EQ(m[66], 0);
  EXPECT_TRUE(Of('f', 70).empty());
  // The report clears what it carried.
  EXPECT_EQ(player_.m_hitByMonsterId, -1);
  EXPECT_EQ(player_.m_nHitSource, -1);
  EXPECT_EQ(player_.m_nBonusDamage, 0);
  EXPECT_EQ(player_.m_nBonusSkillId, -1);
  EXPECT_EQ(player_.m_bHitEffect, 0);
  // Without a proc the attack roll keeps its defaults.
  player_.m_procFlags = {0, 0, 0};
  sent_.sent.clear();
  Damage(41);
  EXPECT_EQ(I32(Of('b', 45)[0], 44), 100);
  EXPECT_EQ(I32(Of('b', 45)[0], 48), 0);
  EXPECT_EQ(I32(Of('b', 45)[0], 56), -1);
}

TEST_F(MyPlayerDamageTest, AHitIsDefendedAndReportedToTheServer) {
  player_.m_nHitSource = 11;
  player_.m_nBonusDamage = 5;
  player_.m_nBonusSkillId = 900;
  player_.m_bSideA = 7;
  player_.m_nHitExtraB = 13;
  Hit(60);
  EXPECT_EQ(vitals_.hp, 940);
  const auto peers = Of('b', 44);
  ASSERT_EQ(peers.size(), 1u);
  ASSERT_EQ(peers[0].size(), 60u);
  EXPECT_EQ(peers[0][16], 2);
  EXPECT_EQ(I32(peers[0], 20), 60);
  EXPECT_EQ(I32(peers[0], 28), 11);
  EXPECT_EQ(I32(peers[0], 40), 900);
  EXPECT_EQ(I32(peers[0], 44), 5);
  EXPECT_EQ(peers[0][49], 7);
  EXPECT_EQ(I32(peers[0], 56), 13);
  ASSERT_EQ(Of('r', 44).size(), 1u);
  EXPECT_EQ(I32(Of('r', 44)[0], 8), 42);
  const auto server = Of('f', 70);
  ASSERT_EQ(server.size(), 1u);
  EXPECT_EQ(I32(server[0], 12), 65);
  EXPECT_EQ(I32(server[0], 20), 11);
  EXPECT_EQ(I32(server[0], 24), -1);
  EXPECT_EQ(server[0][29], 1);
  EXPECT_EQ(player_.m_nSentHitState, 2);
  EXPECT_EQ(player_.m_nBonusDamage, 0);
  EXPECT_EQ(player_.m_nHitSource, -1);
}

TEST_F(MyPlayerDamageTest, AnotherHitStateIsAPlainDefence) {
  player_.m_nHitSource = 11;
  player_.m_nBonusDamage = 5;
  player_.m_nHitState = 1;
  player_.m_nHitDamage = 30;
  player_.UpdateAction();
  EXPECT_EQ(vitals_.hp, 1000);
  const auto peers = Of('b', 44);
  ASSERT_EQ(peers.size(), 1u);
  EXPECT_EQ(peers[0][16], 1);
  EXPECT_EQ(I32(peers[0], 28), -1);
  EXPECT_EQ(peers[0][36], 1);
  EXPECT_EQ(I32(peers[0], 40), -1);
  EXPECT_EQ(I32(peers[0], 44), 0);
  EXPECT_TRUE(Of('f', 70).empty());
}

// The counters need the attacking monster; each advances the skill-use serial and reports the
// point 100 px before the monster.
TEST_F(MyPlayerDamageTest, CountersReportTheAttackingMonster) {
  jObject_Monster monster;
  monster.SetPos(500.04, 300.0);
  monster.monsterKey = 0x0BCD;
  monster.hitPointX = 31;
  monster.hitPointY = 32;
  monster.motion = 6;
  finder_.monsters[9] = &monster;
  player_.m_effectKind = 1201;
  player_.m_effectKind2 = 1202;
  LoadSkill(13310, 4, 100.0, 0, 0.0);  // chance 300: always
  vitals_.learned[13310] = {1, 0};
  player_.m_cReflectLevel = 3;
  player_.m_bCounterA = 1;
  player_.m_skillUseSerial = 1000;
  player_.m_hitByMonsterId = 9;
  Hit(20);
  EXPECT_EQ(Of('b', 703).size(), 1u);
  EXPECT_EQ(I32(Of('b', 703)[0], 20), 2734);
  const auto counters = Of('f', 69);
  ASSERT_EQ(counters.size(), 2u);
  EXPECT_EQ(I32(counters[0], 28), 13310);
  EXPECT_EQ(I32(counters[0], 36), 0);  // wrapped from 1000
  EXPECT_EQ(I32(counters[1], 28), 10110);
  EXPECT_EQ(I32(counters[1], 36), 1);
  const auto& c = counters[0];
  EXPECT_EQ(GetLe16(c.data() + 12), 42);
  EXPECT_EQ(GetLe16(c.data() + 14), 9);
  EXPECT_EQ(GetLe16(c.data() + 16), 0x0BCD);
  EXPECT_EQ(GetLe16(c.data() + 24), 400);  // facing right: 100 before
  EXPECT_EQ(GetLe16(c.data() + 42), 31);
  EXPECT_EQ(GetLe16(c.data() + 46), 1201);
  EXPECT_EQ(GetLe16(c.data() + 48), 1202);
  EXPECT_EQ(c[50], 6);

  // Damage rolls the reflect but not counter A; a level outside 1..20 rolls nothing.
  sent_.sent.clear();
  player_.m_hitByMonsterId = 9;
  Damage(10);
  ASSERT_EQ(Of('f', 69).size(), 1u);
  EXPECT_EQ(I32(Of('f', 69)[0], 28), 13310);
  sent_.sent.clear();
  player_.m_cReflectLevel = 21;
  player_.m_hitByMonsterId = 9;
  Damage(11);
  EXPECT_TRUE(Of('f', 69).empty());
  // Without the monster no counter is rolled.
  player_.m_cReflectLevel = 3;
  Hit(12);
  EXPECT_TRUE(Of('f', 69).empty());
}

TEST_F(MyPlayerDamageTest, TheCounterSkillRollsItsChance) {
  jObject_Monster monster;
  finder_.monsters[9] = &monster;
  player_.m_cCounterLevel = 2;
  // Chance 0 fires only on a roll of 0. The report seeds the roll with the frame's time stamp,
  // so the frames pick stamps whose first roll is 0 and 1.
  LoadSkill(33203, 4, 0.0, 0, 0.0);
  uint32_t zero = 0;
  uint32_t one = 0;
  for (uint32_t seed = 1; seed < 100000 && (zero == 0 || one == 0); ++seed) {
    CrtSrand(seed);
    const int32_t roll = CrtRand() % 100;
    if (roll == 0 && zero == 0) zero = seed;
    if (roll == 1 && one == 0) one = seed;
  }
  ASSERT_NE(zero, 0u);
  ASSERT_NE(one, 0u);
  for (const auto& [stamp, fires] : {std::pair{zero, true}, std::pair{one, false}}) {
    player_.tickTime = stamp;
    player_.m_hitByMonsterId = 9;
    sent_.sent.clear();
    Damage(player_.GetLockState() + 1);
    EXPECT_EQ(Of('f', 69).size(), fires ? 1u : 0u) << stamp;
  }
}

// The ailment a monster's hit gives goes to the server as the damage's effect kind; the mini-game
// monsters' kinds 66 and 67 are reported to the peers only.
TEST_F(MyPlayerDamageTest, AHitsAilmentIsReportedAsItsEffectKind) {
  player_.SetStanceByte(9);
  Damage(30);
  ASSERT_EQ(Of('b', 45).size(), 1u);
  EXPECT_EQ(Of('b', 45)[0][22], 9);
  ASSERT_EQ(Of('f', 70).size(), 1u);
  EXPECT_EQ(GetLe16(Of('f', 70)[0].data() + 16), 9);
  EXPECT_EQ(player_.m_bHitEffect, 0);  // cleared with the report

  for (const uint8_t kind : {uint8_t{66}, uint8_t{67}}) {
    sent_.sent.clear();
    player_.SetStanceByte(kind);
    Damage(player_.GetLockState() + 1);
    ASSERT_EQ(Of('b', 45).size(), 1u) << int(kind);
    EXPECT_EQ(Of('b', 45)[0][22], kind);
    EXPECT_TRUE(Of('f', 70).empty()) << int(kind);
  }
}

}  // namespace
}  // namespace vaelmoor::test
