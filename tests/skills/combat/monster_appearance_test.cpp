/*
 * Writes server messages field by field at byte offsets and checks how the damage number, stats,
 * list and spawn handlers apply them. The first two act on a monster already placed, looked up by
 * server id. The list and spawn handlers have the stage create monsters, so a test first registers
 * the kind with KnowKind and afterwards finds the result by server id, since the stage picks the
 * slot. Created monsters start at alpha 0 and fade in, which decides when they can be targeted.
 */
#include "skills/combat/monster_appearance.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>

#include "combat_test_fixture.h"
#include "resources/resource_test_files.h"
#include "stage/nearest_target_hit_tests.h"
#include "support/recording_sound_player.h"
#include "world/map_data.h"
#include "world/project_file.h"

namespace vaelmoor::test {
namespace {

// A monster kind with a type record whose sprites the scene has, so the stage can create it.
class MonsterAppearanceTest : public CombatTest {
 protected:
  void SetUp() override {
    CombatTest::SetUp();
    stage_->StageStarted = 1;
  }
  // The kind's type record in the scene's cache, with the fixture's sprite and motions.
  void KnowKind(int32_t kind) {
    const std::string stem = "/Data/OBJ/Monster/k" + std::to_string(kind);
    std::filesystem::create_directories("Data/OBJ/Monster");
    // The file goes below the working directory, hence the leading dot, while the record and the
    // second argument use the path without it.
    WriteTestSprite("." + stem + ".spr", stem + ".spr");
    WriteTestMotion("." + stem + ".mot", stem + ".mot", 19);
    auto record = std::make_unique<MonsterTypeRecord>();
    record->typeId = kind;
    // The stem is plain ASCII, so copying it char by char into a UTF-16 string keeps the text.
    record->spriteFile.Assign(std::u16string(stem.begin(), stem.end()) + u".spr");
    record->motionFile.Assign(std::u16string(stem.begin(), stem.end()) + u".mot");
    // Records are held by pointer, so they keep their address when a second kind makes the vector
    // grow.
    g_pProject->monsterTypes.push_back(std::move(record));
    g_pProject->monsterTypeCount = static_cast<int32_t>(g_pProject->monsterTypes.size());
  }
};

TEST_F(MonsterAppearanceTest, DamageNumberOfALeftFacingMonster) {
  jObject_Monster& monster = Monster(4, 14, 1000301, 300.0, 400.0);
  monster.direction = -1;
  monster.layer = 2;
  FieldMsg67 m;
  m.Init();
  // Offset 12 carries the server id 14. The slot is 4, so a lookup by slot would miss the monster.
  m.SetU32(12, 14);
  m.SetU32(16, 321);
  OnMonsterDamageNumber(*stage_, m);
  ASSERT_EQ(numbers_.numbers.size(), 1u);
  const auto& n = numbers_.numbers[0];
  EXPECT_EQ(n.kind, 0);
  EXPECT_EQ(n.value, 321);
  // For a monster at (300, 400) facing left the number starts 20 to its right and 90 above it,
  // then drifts right and up, away from where it faces.
  EXPECT_EQ(n.x, 320);
  EXPECT_EQ(n.y, 310);
  EXPECT_EQ(n.layer, 2);
  EXPECT_EQ(n.dx, 8.0f);
  EXPECT_EQ(n.dy, -8.0f);
  // Facing right: left of it, drifting left.
  monster.direction = 1;
  OnMonsterDamageNumber(*stage_, m);
  EXPECT_EQ(numbers_.numbers[1].x, 280);
  EXPECT_EQ(numbers_.numbers[1].dx, -8.0f);
}

TEST_F(MonsterAppearanceTest, StatsChangeOnlyTheNamedMonster) {
  jObject_Monster& monster = Monster(0, 9, 1000301);
  FieldMsg405 m;
  m.Init();
  m.SetU32(12, 9);
  m.SetU16(16, 11);
  m.SetU16(18, 22);
  m.SetU16(20, 33);
  m.SetU32(24, 44);
  OnMonsterStats(*stage_, m);
  EXPECT_EQ(monster.techPower, 11);
  EXPECT_EQ(monster.listWord, 22);
  EXPECT_EQ(monster.attack, 33);
  EXPECT_EQ(monster.listValue, 44);
  // No monster has id 10, so the changed 99 must go nowhere and the attack stays 33.
  m.SetU32(12, 10);
  m.SetU16(20, 99);
  OnMonsterStats(*stage_, m);
  EXPECT_EQ(monster.attack, 33);
}

// One entry i of a list message.
struct ListEntrySpec {
  int32_t kind;
  int16_t id;
  int8_t msg;
  float speed;
  uint8_t side = 0;
  uint8_t move_kind = 0;
};

// Lies outside the counts that tests send on purpose, so -3, 0 and 5000 can all be passed as they
// are.
constexpr int32_t kEntryCount = INT32_MIN;  // the count of the entries given

// The message holds parallel arrays of fifty entries: entry i lies at base + i, 2 * i or 4 * i for
// fields of 1, 2 or 4 bytes. Entry 2 has its id at 316 + 4 = 320 and its kind at 1516 + 8 = 1524.
// A 51st entry would run into the next array, as 166 + 50 = 216 is where the move kinds begin. The
// count is independent of the entries, so it can disagree with them.
std::unique_ptr<FieldMsg66> ListMessage(const std::vector<ListEntrySpec>& entries,
                                        int32_t count = kEntryCount) {
  auto m = std::make_unique<FieldMsg66>();
  m->Init();
  m->SetU32(12, static_cast<uint32_t>(count != kEntryCount ? count
                                                           : static_cast<int32_t>(entries.size())));
  for (size_t i = 0; i < entries.size(); ++i) {
    const ListEntrySpec& e = entries[i];
    m->SetU8(16 + i, static_cast<uint8_t>(e.msg));
    m->SetU8(166 + i, 1);
    m->SetU8(216 + i, e.move_kind);
    m->SetU16(316 + 2 * i, static_cast<uint16_t>(e.id));
    // Entries share one place, (200, 300), and the same hp, so tests tell them apart by id.
    m->SetU16(416 + 2 * i, 200);
    m->SetU16(516 + 2 * i, 300);
    m->SetU32(1516 + 4 * i, static_cast<uint32_t>(e.kind));
    m->SetF32(1716 + 4 * i, e.speed);
    m->SetU32(2016 + 4 * i, 70);
    m->SetU32(2216 + 4 * i, 90);
    m->SetU8(2466 + i, e.side);
    m->SetU8(2516 + i, 2);
  }
  return m;
}

// Returns the first live monster with the id, or null. It would not notice a duplicate.
jObject_Monster* FindMonster(int32_t id) {
  for (jObject_Monster& m : g_pProject->monsters)
    if (m.inUse != 0 && m.serverId == id) return &m;
  return nullptr;
}

TEST_F(MonsterAppearanceTest, ListEntriesTakeTheirFinalActionAndFadeIn) {
  KnowKind(1000301);
  KnowKind(1000037);
  const auto m = ListMessage({{1000301, 20, 10, 0.0f},
                              {1000301, 21, 10, 2.5f},
                              {1000037, 22, 0, 0.0f, 6},
                              {1000301, 23, 3, 0.0f}});
  OnMonsterList(*stage_, *m);
  // Message 10 ends in action 9 at speed 0 but in action 1 at speed 2.5. Kind 1000037 with side 6
  // ends in action 6, and an attack, message 3, ends in action 0.
  const struct {
    int32_t id;
    int32_t action;
  } expected[] = {{20, 9}, {21, 1}, {22, 6}, {23, 0}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.id);
    jObject_Monster* monster = FindMonster(e.id);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetMotion(), e.action);
    EXPECT_EQ(monster->fading, 1);
    EXPECT_EQ(monster->alpha, 0.0f);
    EXPECT_EQ(monster->fadeStep, 10.0f);
    EXPECT_EQ(monster->hp, 70);
    EXPECT_EQ(monster->maxHp, 90);
    EXPECT_EQ(monster->GetModeByte(), 1);
    // No floor line here: where the message says, on layer 1.
    EXPECT_EQ(monster->GetX(), 200.0);
    EXPECT_EQ(monster->GetY(), 300.0);
    EXPECT_EQ(monster->layer, 1);
  }
}

// A listed monster is live once created, so the nearest-target search takes it when it has
// faded in.
TEST_F(MonsterAppearanceTest, AListedMonsterIsANearestTargetOnceFadedIn) {
  KnowKind(1000301);
  OnMonsterList(*stage_, *ListMessage({{1000301, 20, 0, 0.0f}}));
  jObject_Monster* monster = FindMonster(20);
  ASSERT_NE(monster, nullptr);
  EXPECT_EQ(monster->active, 1);
  ASSERT_NE(g_pProject->mapView, nullptr);
  g_pProject->loaded = 1;
  own_->SetDirection(-1);  // the monster at (200, 300) lies left of the own (400, 300)
  EXPECT_EQ(HitTestNearestMonsters(own_, 300, 0, 50, -50), 0) << "still fading in";
  // Sets the end of the fade by hand; nothing else changes between the two searches, so alpha
  // alone makes the difference.
  monster->alpha = 255.0f;
  ASSERT_EQ(HitTestNearestMonsters(own_, 300, 0, 50, -50), 1);
  EXPECT_EQ(own_->m_targetKind, 2);
  EXPECT_EQ(own_->m_targetIds[0], 20);
}

TEST_F(MonsterAppearanceTest, ListEntriesStandOnAFloorLineWithinReach) {
  KnowKind(1000301);
  // A floor line of layer 2 at row 298 under x = 200: within y - 7 to y + 1 of the message's 300.
  jMapData grid;
  ASSERT_TRUE(grid.Create(64, 64));
  // Cells are 32 wide and high. x = 200 is column 6, offset 8, and y = 298 is row 9, offset 10, so
  // the line lies at 9 * 32 + 10 = 298.
  grid.GetCell(2, 200 / 32, 298 / 32)->floorHeight[200 % 32] = 298 % 32;
  g_pProject->mapView->mapData = &grid;
  OnMonsterList(*stage_, *ListMessage({{1000301, 20, 0, 0.0f}, {1000301, 21, 0, 0.0f, 0, 3}}));
  jObject_Monster* walker = FindMonster(20);
  jObject_Monster* flier = FindMonster(21);
  // The grid is a local that the map view only borrows. It is detached before the asserts, since a
  // failing one returns at once and would leave the view with a dangling pointer.
  g_pProject->mapView->mapData = nullptr;
  ASSERT_NE(walker, nullptr);
  ASSERT_NE(flier, nullptr);
  // A walker stands one above its line, 298 - 1, and takes the line's layer.
  EXPECT_EQ(walker->GetY(), 297.0);
  EXPECT_EQ(walker->layer, 2);
  // An airborne monster keeps the message's place.
  EXPECT_EQ(flier->GetY(), 300.0);
  EXPECT_EQ(flier->layer, 1);
}

TEST_F(MonsterAppearanceTest, ListCountIsHeldToTheFiftyEntriesOfTheMessage) {
  KnowKind(1000301);
  std::vector<ListEntrySpec> entries;
  for (int16_t i = 0; i < 50; ++i)
    entries.push_back({1000301, static_cast<int16_t>(100 + i), 0, 0.0f});
  // All fifty entries are filled in, so an empty result is due to the count alone.
  for (int32_t count : {-3, 0}) {
    OnMonsterList(*stage_, *ListMessage(entries, count));
    EXPECT_EQ(FindMonster(100), nullptr) << count;
  }
  // A count past the arrays places the fifty entries the message has, and no more.
  OnMonsterList(*stage_, *ListMessage(entries, 5000));
  int32_t placed = 0;
  for (const jObject_Monster& monster : g_pProject->monsters) placed += monster.inUse;
  EXPECT_EQ(placed, 50);
  // Id 149 is the last entry, 100 + 49, so the limit does not cut one too early.
  EXPECT_NE(FindMonster(149), nullptr);
}

// An entry whose speed is not finite or beyond the limit (2.6e33 in the combat fuzz run) refuses
// the whole list: nothing is placed, also not the entries before it.
TEST_F(MonsterAppearanceTest, AListWithAnUnusableSpeedPlacesNothing) {
  KnowKind(1000301);
  // NaN compares false with any limit, so a plain "greater than" check would let it pass. The
  // negative value needs a check of the magnitude.
  for (float speed : {std::numeric_limits<float>::quiet_NaN(), -2.59615e33f, 1e9f}) {
    SCOPED_TRACE(speed);
    OnMonsterList(*stage_, *ListMessage({{1000301, 20, 0, 1.0f}, {1000301, 21, 0, speed}}));
    EXPECT_EQ(FindMonster(20), nullptr);
    EXPECT_EQ(FindMonster(21), nullptr);
  }
  // The same list with an ordinary speed is accepted, which ties the refusals above to the speed.
  OnMonsterList(*stage_, *ListMessage({{1000301, 20, 0, 1.0f}, {1000301, 21, 0, 2.0f}}));
  EXPECT_NE(FindMonster(21), nullptr);
}

TEST_F(MonsterAppearanceTest, ListIsIgnoredOffTheWarpMap) {
  KnowKind(1000301);
  // The kind is known and the entry valid, so only the differing theme can stop the list.
  GetStageState().WarpTheme = kTheme + 1;
  OnMonsterList(*stage_, *ListMessage({{1000301, 20, 0, 0.0f}}));
  EXPECT_EQ(FindMonster(20), nullptr);
}

TEST_F(MonsterAppearanceTest, AnAttackingListEntryInViewPlaysItsKindsSound) {
  RecordingSoundPlayer sounds({"sound/Mob_Effect/03_Attack.wav"});
  KnowKind(1000301);
  // The attack can be heard only: such an entry ends in action 0, as the list test shows.
  OnMonsterList(*stage_, *ListMessage({{1000301, 20, 3, 0.0f}}));
  const auto started = sounds.Started();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(started[0].id, 200);
}

FieldMsg63 SpawnMessage(int32_t kind, int16_t id, int8_t mode) {
  FieldMsg63 m;
  m.Init();
  m.SetU32(12, static_cast<uint32_t>(kind));
  m.SetU8(16, 7);
  m.SetU8(18, 255);
  m.SetU16(20, 250);
  m.SetU16(22, 320);
  // The one hp field fills both hp and maxHp of the new monster.
  m.SetU32(28, 500);
  m.SetU16(32, static_cast<uint16_t>(id));
  m.SetU8(49, static_cast<uint8_t>(mode));
  return m;
}

TEST_F(MonsterAppearanceTest, SpawnReplacesTheMonsterOfItsIdAndMapsTheMode) {
  KnowKind(1000301);
  struct Case {
    int8_t mode;
    int8_t mode_byte;
  };
  // Modes 3 and 1 become 2 and 0, one less than sent; 7 gives -1, the same as mode 0. The cases
  // share id 31, so from the second on there is an older monster to replace.
  for (const Case& c : {Case{3, 2}, Case{7, -1}, Case{0, -1}, Case{1, 0}}) {
    SCOPED_TRACE(int(c.mode));
    FieldMsg63 m = SpawnMessage(1000301, 31, c.mode);
    OnMonsterSpawn(*stage_, m);
    // Counts over all slots because FindMonster stops at the first match and would hide an old
    // monster left behind.
    int32_t with_id = 0;
    for (const jObject_Monster& monster : g_pProject->monsters)
      with_id += monster.inUse != 0 && monster.serverId == 31 ? 1 : 0;
    EXPECT_EQ(with_id, 1);
    jObject_Monster* monster = FindMonster(31);
    ASSERT_NE(monster, nullptr);
    EXPECT_EQ(monster->GetModeByte(), c.mode_byte);
    EXPECT_EQ(monster->fadeStep, 5.0f);
    EXPECT_EQ(monster->alpha, 0.0f);
    EXPECT_EQ(monster->hp, 500);
    EXPECT_EQ(monster->maxHp, 500);
    EXPECT_EQ(monster->level, 7);
    EXPECT_EQ(monster->GetDirection(), -1);
    EXPECT_EQ(monster->moveSpeed, 0.0f);
  }
}

TEST_F(MonsterAppearanceTest, SpawnOfTheExplodingBossArmsTheAppearDelay) {
  KnowKind(1007002);
  FieldMsg63 m = SpawnMessage(1007002, 3, 0);
  OnMonsterSpawn(*stage_, m);
  // The delay is a shared value and not a field of the monster, so it is read without looking the
  // monster up.
  EXPECT_EQ(MonsterDeathDelay, 100);
}

}  // namespace
}  // namespace vaelmoor::test
