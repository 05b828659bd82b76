/*
 * Drives the local player through frames in which it is damaged or hit, and checks what absorbs or
 * reports the loss: a map event, a guarding pet, an element roll or the death reports. Each test
 * sets up fakes for the map, events, channel, vitals and inventory, puts a value on the player and
 * runs one UpdateAction. Results are read from the hit points in the vitals fake, the pet in the
 * pools and the recorded messages. Tables and the pet are shared state, so the fixture rebuilds
 * them around each test, and the table-driven tests reset what the previous row changed.
 */
#include <vector>

#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/skill_tables.h"
#include "my_player_test_support.h"
#include "objects/pet_object.h"
#include "support/channel_change_port_fake.h"
#include "support/event_map_port_fake.h"
#include "support/map_location_port_fake.h"
#include "support/object_finder_port_fake.h"
#include "support/own_vitals_port_fake.h"
#include "support/property_inventory_port_fake.h"

namespace vaelmoor::test {
namespace {

constexpr int32_t kPetItem = 9210031;

// The local player (character 42) with an own state of 1000 hit points, on an ordinary map, its
// first frame's reports out; a pet of level 3 whose record shares half of the damage at that
// level stands ready in the scene, not yet guarding.
class MyPlayerProtectionsTest : public MyPlayerTest {
 protected:
  void SetUp() override {
    MyPlayerTest::SetUp();
    GetSkillTable().Clear();
    // Must equal pet_owner_id below, or the pet in the scene would not belong to the local
    // character.
    MyCharacterId = 42;
    PetRecord record;
    record.id = kPetItem;
    // Every level gets its own share, so a wrong index shows: for a damage of 50, the neighbours
    // of level 3 would give the pet 10 or 20 instead of 25.
    for (int i = 0; i < kPetLevels; ++i) record.levelV[i] = 0.1f * static_cast<float>(i + 1);
    // Level n is stored at index n - 1, so this is the entry for level 3.
    record.levelV[2] = 0.5f;
    GetItemDatabase().pets.Append(record);
    pools_.pet.Reset();
    pools_.pet.inUse = 1;
    pools_.pet.owner = &player_;
    pools_.pet.level = 3;
    pools_.pet.mode = 1;
    pools_.pet_owner_id = 42;
    pools_.has_pet = true;
    vitals_.pet_item_id = kPetItem;
    player_.UpdateAction();
    sent_.sent.clear();
  }
  // The skill table and game data outlive the fixture; without the reset the pet record would
  // still be there for the next test.
  void TearDown() override {
    ResetGameDataState();
    GetSkillTable().Clear();
    MyPlayerTest::TearDown();
  }

  void Damage(int32_t value) {
    player_.SetLockState(value);
    player_.UpdateAction();
  }
  // A damage value unlike the last one, so that the frame handles it.
  int32_t Fresh(int32_t base) {
    // Alternates between base + 1 and base: with 40 the calls yield 41, 40, 41. Neighbouring
    // values differ only while the base stays the same.
    ++fresh_;
    return base + fresh_ % 2;
  }
  void Hit(int32_t damage) {
    player_.m_nHitState = 2;
    player_.m_nHitDamage = damage;
    player_.UpdateAction();
  }
  // Picks messages by recipient letter and by the little-endian type at offset 2, in sending
  // order. The result holds copies, so clearing sent_ later does not touch it.
  std::vector<std::vector<uint8_t>> Of(char to, uint16_t type) const {
    std::vector<std::vector<uint8_t>> out;
    for (const auto& s : sent_.sent)
      if (s.to == to && GetLe16(s.bytes.data() + 2) == type) out.push_back(s.bytes);
    return out;
  }
  // Signed, because a report carries -2 in place of an amount when the player itself loses
  // nothing. The offset is not checked; callers first assert that the message exists.
  static int32_t I32(const std::vector<uint8_t>& m, size_t at) {
    return static_cast<int32_t>(GetLe32(m.data() + at));
  }
  void Map(int32_t theme, int32_t stage) {
    map_.theme = theme;
    map_.stage = stage;
  }

  OwnVitalsPortFake vitals_;
  ObjectFinderPortFake finder_;
  EventMapPortFake events_;
  MapLocationPortFake map_;
  ChannelChangePortFake channel_;
  PropertyInventoryPortFake element_;
  int32_t fresh_ = 0;
};

// The rows vary score, guard byte and stage one after the other. Stages 3 and 11 void the damage,
// 1 and 12 do not, and a score of 1 is too low.
TEST_F(MyPlayerProtectionsTest, TheTradeGroundEventVoidsDamageOnItsFieldWhileItGuards) {
  struct Case {
    const char* what;
    int32_t stage;
    int32_t score;
    bool guard;
    bool voided;
  };
  const Case cases[] = {
      {"score 2", 3, 2, true, true},
      {"score 3", 11, 3, true, true},
      {"score 1", 5, 1, true, false},
      {"no guard byte", 5, 2, false, false},
      {"not a field stage", 1, 2, true, false},
      {"stage 12", 12, 3, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Map(106, c.stage);
    events_.tra_gr_score = c.score;
    events_.tra_gr_guard = c.guard;
    vitals_.hp = 1000;
    sent_.sent.clear();
    const int32_t taken = Fresh(40);
    Damage(taken);
    EXPECT_EQ(vitals_.hp, c.voided ? 1000 : 1000 - taken);
    ASSERT_EQ(Of('b', 45).size(), 1u);
    // Voided damage is still reported, once, with -2 instead of the value taken.
    EXPECT_EQ(I32(Of('b', 45)[0], 16), c.voided ? -2 : taken);
  }
  // A hit is not voided: the immunity holds for damage only.
  Map(106, 5);
  // The same conditions that void damage in the table, so only the kind of attack explains the
  // lost 30 points.
  events_.tra_gr_score = 2;
  events_.tra_gr_guard = true;
  vitals_.hp = 1000;
  Hit(30);
  EXPECT_EQ(vitals_.hp, 970);
}

// Each letter names one rule that can send a report. The rules add up: the last row meets two of
// them and expects two messages.
TEST_F(MyPlayerProtectionsTest, DeathOnAnEventOrWarMapReportsItToTheServerFirst) {
  struct Case {
    const char* what;
    int32_t theme;
    int32_t stage;
    int32_t channel;
    int32_t traGr;
    int32_t fate;
    int32_t chaos;
    int32_t crossServer;
    bool league;
    bool gt;
    size_t reports;
  };
  const Case cases[] = {
      {"ordinary map", 1, 1, 5, 0, 0, 0, 0, false, false, 0},
      {"(a) trade ground", 106, 4, 0, 3, 0, 0, 0, false, false, 1},
      {"(a) trade ground, no event", 106, 4, 0, 1, 0, 0, 0, false, false, 0},
      {"(b) faction theme 15", 15, 21, 0, 0, 0, 0, 0, false, false, 1},
      {"(b) theme 10 with the war on 5", 10, 28, 5, 0, 1, 0, 0, false, false, 1},
      {"(b) theme 10, other channel", 10, 28, 4, 0, 1, 0, 0, false, false, 0},
      {"(b) theme 10, no war", 10, 28, 5, 0, 0, 0, 0, false, false, 0},
      {"(b) stage 29", 15, 29, 0, 0, 0, 0, 0, false, false, 0},
      {"(c) league and gt", 105, 15, 0, 0, 0, 0, 0, true, true, 1},
      {"(c) gt alone", 105, 15, 0, 0, 0, 0, 0, false, true, 0},
      {"(d) chaos theme 15", 15, 46, 0, 0, 0, 0, 0, false, false, 1},
      {"(d) theme 10 with the war on 5", 10, 41, 5, 0, 0, 1, 0, false, false, 1},
      {"(d) theme 10, the other war", 10, 41, 5, 0, 1, 0, 0, false, false, 0},
      {"(e) cross-server war on 8", 1, 1, 8, 0, 0, 0, 1, false, false, 1},
      {"(e) cross-server war on 5", 1, 1, 5, 0, 0, 0, 1, false, false, 0},
      {"(f) league alone", 105, 11, 0, 0, 0, 0, 0, true, false, 1},
      {"(f) league off the gt map", 105, 2, 0, 0, 0, 0, 0, true, false, 0},
      {"(c) and (e)", 105, 20, 8, 0, 0, 0, 1, true, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Map(c.theme, c.stage);
    channel_.currentChannel = c.channel;
    events_.tra_gr_score = c.traGr;
    events_.fate_war = c.fate;
    events_.chaos_war = c.chaos;
    events_.chaos_server_war = c.crossServer;
    events_.pvp_league = c.league;
    events_.gt_enabled = c.gt;
    // The previous row left the character dead; without this the assertion on m_dead below would
    // hold even if the new damage did nothing.
    player_.m_dead = 0;
    player_.m_hitByMonsterId = 12;
    player_.m_nHitSource = 300;
    player_.m_nHitParam = 6;
    // Less than either value Fresh can give here (50 or 51), so each row ends in death.
    vitals_.hp = 30;
    sent_.sent.clear();
    const int32_t value = Fresh(50);
    Damage(value);
    ASSERT_EQ(player_.m_dead, 1);
    const auto reports = Of('f', 70);
    ASSERT_EQ(reports.size(), c.reports);
    for (const auto& r : reports) {
      // The report carries the full damage, not the 30 points that were left.
      EXPECT_EQ(I32(r, 12), value);
      EXPECT_EQ(GetLe16(r.data() + 18), 12);
      EXPECT_EQ(I32(r, 20), 300);
      EXPECT_EQ(I32(r, 24), 6);
      EXPECT_EQ(r[28], 0);
      EXPECT_EQ(r[29], 0);
    }
    EXPECT_TRUE(Of('b', 45).empty());
  }
}

TEST_F(MyPlayerProtectionsTest, AGuardingPetTakesItsShareOfTheDamage) {
  pools_.pet.mode = 2;
  player_.m_hitByMonsterId = 17;
  player_.m_bHitEffect = 5;
  Damage(50);
  EXPECT_EQ(vitals_.hp, 1000);
  EXPECT_EQ(pools_.pet.damageTaken, 25);
  EXPECT_EQ(pools_.pet.hitFlag, 1);
  EXPECT_EQ(pools_.pet.attackerId, 17);
  ASSERT_EQ(Of('b', 45).size(), 1u);
  EXPECT_EQ(I32(Of('b', 45)[0], 16), -2);
  EXPECT_EQ(Of('b', 45)[0][22], 0);  // the hit effect is cleared
  EXPECT_TRUE(Of('f', 70).empty());
  // The full value counts as applied although the pet took 25 and the player nothing.
  EXPECT_EQ(player_.m_nAppliedDamage, 50);

  // A tiny share still costs the pet 1.
  GetItemDatabase().pets.Clear();
  // 51 * 0.001 is about 0.05, which would round to nothing; the pet is charged 1 and the player
  // still loses no points. The old record is cleared first, so only this one can match the item.
  PetRecord small;
  small.id = kPetItem;
  small.levelV[2] = 0.001f;
  GetItemDatabase().pets.Append(small);
  Damage(51);
  EXPECT_EQ(pools_.pet.damageTaken, 1);
  EXPECT_EQ(vitals_.hp, 1000);
}

// A hit is reported as type 44 with its amount at offset 20, where damage uses type 45 and offset
// 16.
TEST_F(MyPlayerProtectionsTest, AGuardingPetTakesAHitWithoutAServerReport) {
  pools_.pet.mode = 2;
  Hit(60);
  EXPECT_EQ(vitals_.hp, 1000);
  EXPECT_EQ(pools_.pet.damageTaken, 30);
  ASSERT_EQ(Of('b', 44).size(), 1u);
  EXPECT_EQ(I32(Of('b', 44)[0], 20), -2);
  EXPECT_TRUE(Of('f', 70).empty());
}

// Each row breaks a single condition for guarding, and the player then pays in full.
TEST_F(MyPlayerProtectionsTest, OnlyTheOwnPetInGuardModeWithARecordGuards) {
  struct Case {
    const char* what;
    uint8_t mode;
    bool inUse;
    int32_t ownerId;
    int32_t petItem;
    uint8_t level;
  };
  jObject_Player stranger;
  stranger.serverId = 43;
  const Case cases[] = {
      {"attack mode", 3, true, 42, kPetItem, 3},
      {"not in use", 2, false, 42, kPetItem, 3},
      {"another owner", 2, true, 43, kPetItem, 3},
      {"no pet item", 2, true, 42, 0, 3},
      {"a level past the record's ten", 2, true, 42, kPetItem, 11},
      {"level 0", 2, true, 42, kPetItem, 0},
  };
  // Counts up from 21 so that no row repeats the damage of the one before.
  int32_t value = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    pools_.pet.mode = c.mode;
    pools_.pet.inUse = c.inUse ? 1 : 0;
    // pet_owner_id stays 42 in all rows, so the refusal for the stranger comes from the owner
    // object alone.
    pools_.pet.owner = c.ownerId == 42 ? static_cast<jObject*>(&player_) : &stranger;
    pools_.pet.level = c.level;
    pools_.pet.damageTaken = 0;
    vitals_.pet_item_id = c.petItem;
    vitals_.hp = 1000;
    Damage(++value);
    EXPECT_EQ(vitals_.hp, 1000 - value);
    EXPECT_EQ(pools_.pet.damageTaken, 0);
  }
}

TEST_F(MyPlayerProtectionsTest, AnElementThatTakesEffectMarksTheReports) {
  vitals_.element = 2;
  vitals_.element_level = 3;
  jObject_Player& attacker = (*pools_.players)[5];
  attacker.inUse = 1;
  attacker.serverId = 77;
  attacker.m_element = 4;
  attacker.m_combat.elementLevel = 2;
  element_.success = true;
  element_.current = 8;
  element_.recorded = 0;
  element_.hit_flags = 0x0113;
  // Matches the attacker's serverId, not its slot 5; this is how the roll gets the attacker's
  // element and level.
  player_.m_nHitSource = 77;
  player_.m_wHitFlags = 0x80;
  Damage(40);
  ASSERT_EQ(element_.rolls.size(), 1u);
  // Own element and level first, then those of the attacker.
  EXPECT_EQ(element_.rolls[0], (std::array<uint8_t, 4>{2, 3, 4, 2}));
  ASSERT_EQ(Of('b', 45).size(), 1u);
  // 0x80 | 0x0113 = 0x0193: the roll's flags are added to those already set.
  EXPECT_EQ(GetLe16(Of('b', 45)[0].data() + 52), 0x0193);  // the 0x80 flag stays
  ASSERT_EQ(Of('f', 70).size(), 1u);
  EXPECT_EQ(Of('f', 70)[0][28], 1);
  EXPECT_EQ(element_.buffs, std::vector<uint8_t>{3});
  EXPECT_EQ(element_.recorded, 8);
  EXPECT_EQ(player_.m_wHitFlags, 0);  // cleared with the report
}

// A missing element or level prevents the roll itself. After a roll, failure or a result equal to
// the recorded one leaves the report unmarked and gives no buff.
TEST_F(MyPlayerProtectionsTest, TheElementRollNeedsAnElementAndANewResult) {
  struct Case {
    const char* what;
    uint8_t element;
    uint8_t level;
    bool success;
    int32_t current;
    int32_t recorded;
    size_t rolls;
    bool marked;
    int32_t recordedAfter;
  };
  const Case cases[] = {
      {"no own element", 0, 3, true, 8, 0, 0, false, 0},
      {"no element level", 2, 0, true, 8, 0, 0, false, 0},
      {"the roll fails", 2, 3, false, 8, 0, 1, false, 0},
      {"the same element again", 2, 3, true, 8, 8, 1, false, 8},
      {"element 4 is never recorded", 2, 3, true, 9, 0, 1, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vitals_.element = c.element;
    vitals_.element_level = c.level;
    element_.success = c.success;
    element_.current = c.current;
    element_.recorded = c.recorded;
    element_.hit_flags = 0x0104;
    element_.rolls.clear();
    element_.buffs.clear();
    sent_.sent.clear();
    Damage(Fresh(40));
    EXPECT_EQ(element_.rolls.size(), c.rolls);
    // The server report goes out in every row; only its byte 28 tells whether the element took
    // effect.
    ASSERT_EQ(Of('f', 70).size(), 1u);
    EXPECT_EQ(Of('f', 70)[0][28], c.marked ? 1 : 0);
    EXPECT_EQ(element_.buffs.size(), c.marked ? 1u : 0u);
    EXPECT_EQ(element_.recorded, c.recordedAfter);
  }
  // An attacker not among the players rolls against no element.
  vitals_.element = 1;
  vitals_.element_level = 1;
  element_.rolls.clear();
  // No player has this id, so the attacker's half of the roll is 0, 0, but the roll still takes
  // place.
  player_.m_nHitSource = 555;
  Damage(33);
  ASSERT_EQ(element_.rolls.size(), 1u);
  EXPECT_EQ(element_.rolls[0], (std::array<uint8_t, 4>{1, 1, 0, 0}));
}

}  // namespace
}  // namespace vaelmoor::test
