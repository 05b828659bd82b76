/*
 * Checks which sound a monster's death or attack plays, from the sound tables through the row
 * lookup to the recorded player. The tables are keyed by ranges of monster types; a death is then
 * told apart by its message kind and an attack by its number. Distance matters as well: out of
 * view most sounds tested here are dropped, yet the state changes that come with them must still
 * happen.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "combat_test_fixture.h"
#include "skills/combat/monster_action.h"
#include "skills/combat/monster_attack_sounds.h"
#include "skills/combat/monster_death_sounds.h"
#include "skills/combat/monster_sound_tables.h"
#include "support/recording_sound_player.h"

namespace vaelmoor::test {
namespace {

class MonsterSoundsTest : public CombatTest {};

// The totals pin both tables, so adding or removing a row means updating them. Ranges include both
// ends: a row from first to last stands for last - first + 1 types, and a row with equal ends for
// one.
TEST_F(MonsterSoundsTest, TheTablesHoldTheirEntriesIdsAndFiles) {
  size_t death_ids = 0;
  std::set<std::string> death_files;
  for (const MonsterDeathSound& e : MonsterDeathSounds()) {
    death_ids += static_cast<size_t>(e.last - e.first + 1);
    death_files.insert(e.file);
    if (e.file2 != nullptr) death_files.insert(e.file2);
  }
  EXPECT_EQ(MonsterDeathSounds().size(), 299u);
  EXPECT_EQ(death_ids, 319u);
  EXPECT_EQ(death_files.size(), 221u);
  std::set<int32_t> keys;
  size_t rows = 0;
  std::set<std::string> attack_files;
  for (const MonsterAttackSound& r : MonsterAttackSounds()) {
    // The set counts a type once however many rows it has, while the sum below counts it again for
    // each row. That is why 521 row entries cover just 313 types.
    for (int32_t t = r.first; t <= r.last; ++t) keys.insert(t);
    rows += static_cast<size_t>(r.last - r.first + 1);
    attack_files.insert(r.file);
  }
  EXPECT_EQ(keys.size(), 313u);
  EXPECT_EQ(rows, 521u);
  EXPECT_EQ(attack_files.size(), 372u);
}

// A type may use one sound for both kinds or a separate one for each, as 1013101 does with 959 and
// 960. One file may also be listed under several ids: 30_1_Death.wav is 914 for one type and 909
// for another.
TEST_F(MonsterSoundsTest, DeathSoundsByTypeAndKind) {
  struct Case {
    int32_t type;
    uint8_t kind;
    int32_t id;  // 0: none
    const char* path;
  };
  const Case cases[] = {
      {1060071, MSG_DIE, 4016, "sound/Mob_Effect/160_4_Death.wav"},
      {1060072, MSG_DIE, 4016, "sound/Mob_Effect/160_4_Death.wav"},
      {1060073, MSG_DIE2, 4016, "sound/Mob_Effect/160_4_Death.wav"},
      {1013101, MSG_DIE, 959, "sound/Mob_Effect/69_Death1.wav"},
      {1013101, MSG_DIE2, 960, "sound/Mob_Effect/69_Death2.wav"},
      {1004002, MSG_DIE, 914, "sound/Mob_Effect/30_1_Death.wav"},
      {1003003, MSG_DIE, 909, "sound/Mob_Effect/30_1_Death.wav"},
      {1060074, MSG_DIE, 0, ""},
      {1000029, MSG_DIE, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    RecordingSoundPlayer sounds({c.path[0] != 0 ? c.path : "sound/none.wav"});
    jObject_Monster& monster = Monster(0, 0, c.type);
    PlayMonsterDeathSound(*stage_, monster, c.kind);
    // The motion is checked before the cases without a sound are left, because a type with no
    // table entry must still play its death motion.
    EXPECT_EQ(monster.GetMotion(), c.kind == MSG_DIE2 ? 10 : 4);
    const auto started = sounds.Started();
    if (c.id == 0) {
      EXPECT_TRUE(started.empty());
      continue;
    }
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].id, c.id);
    EXPECT_EQ(started[0].path, c.path);
  }
}

// The view check may suppress the sound but must not return before the motion is set, or a monster
// dying far away would keep its old motion.
TEST_F(MonsterSoundsTest, ADeathOutOfViewIsSilentButStillActs) {
  RecordingSoundPlayer sounds({"sound/Mob_Effect/160_4_Death.wav"});
  jObject_Monster& monster = Monster(0, 0, 1060071, 1900.0, 1900.0);
  PlayMonsterDeathSound(*stage_, monster, MSG_DIE);
  EXPECT_EQ(monster.GetMotion(), 4);
  EXPECT_TRUE(sounds.Started().empty());
}

// In view the same row is started twice, so two records with the same id are expected and not a
// duplicate to be removed.
TEST_F(MonsterSoundsTest, TheSpinningBossPlaysItsFourthTechniqueFlatAndPositioned) {
  RecordingSoundPlayer sounds({"sound/Mob_Effect/130_2_Attack2.wav"});
  Monster(0, 0, 1013003);
  MonsterActionMsg m = Message(MSG_TECH4, 0);
  OnMonsterAction(*stage_, m);
  const auto started = sounds.Started();
  ASSERT_EQ(started.size(), 2u);
  for (const auto& s : started) {
    EXPECT_EQ(s.id, 1096);
    EXPECT_EQ(s.path, "sound/Mob_Effect/130_2_Attack2.wav");
  }
}

// Type 1005803 has its own row for number 1, while 0 and 7 both end at 1114. Type 1002901 has no
// such fallback: 1 and 2 are found, 3 gives null. Callers therefore have to handle a null row even
// for a type that is in the table.
TEST_F(MonsterSoundsTest, AttackRowsByNumber) {
  struct Case {
    int32_t type;
    int32_t number;
    int32_t id;  // 0: none
  };
  for (const Case& c :
       {Case{1002901, 1, 700}, Case{1002901, 2, 701}, Case{1002901, 3, 0}, Case{1005803, 1, 1113},
        Case{1005803, 0, 1114}, Case{1005803, 7, 1114}, Case{1006005, 2, 791}, Case{1010001, 10, 0},
        Case{1010001, 9, 1044}, Case{1011006, 1, 0}, Case{1007008, 4, 1035}}) {
    SCOPED_TRACE(testing::Message() << c.type << " " << c.number);
    const MonsterAttackSound* row = FindMonsterAttackSound(c.type, c.number);
    if (c.id == 0) {
      EXPECT_EQ(row, nullptr);
    } else {
      ASSERT_NE(row, nullptr);
      EXPECT_EQ(row->soundId, c.id);
    }
  }
}

// The first monster is out of view: nothing plays, yet workFlagE is cleared. The boss stands
// equally far away and is still heard, its row chosen by techNo 3. The record is empty up to then,
// so the single entry belongs to the boss.
TEST_F(MonsterSoundsTest, AnAttackOutOfViewOnlyEndsThePushBackUnlessTheBossIsFlat) {
  RecordingSoundPlayer sounds(
      {"sound/Mob_Effect/03_Attack.wav", "sound/Mob_Effect/160_5_Attack3.wav"});
  jObject_Monster& far = Monster(0, 0, 1000301, 1900.0, 1900.0);
  far.workFlagE = 1;
  PlayMonsterAttackSound(*stage_, far);
  EXPECT_TRUE(sounds.Started().empty());
  EXPECT_EQ(far.workFlagE, 0);
  jObject_Monster& boss = Monster(1, 1, 1016005, 1900.0, 1900.0);
  boss.techNo = 3;
  PlayMonsterAttackSound(*stage_, boss);
  ASSERT_EQ(sounds.Started().size(), 1u);
  EXPECT_EQ(sounds.Started()[0].id, 1144);
}

}  // namespace
}  // namespace vaelmoor::test
