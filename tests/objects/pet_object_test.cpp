/*
 * Checks how a pet gets its values and where it stands, from setup and bonuses through reset to
 * placement and equipment. The fixture puts two pet records into the global item database and
 * gives the pet an owner, a sprite, motions and a fake for the own player's state. Setup reads the
 * record at the pet's level, so a test sets the level first. Teardown resets the database and
 * MyCharacterId, which would otherwise carry over into the next test.
 */
#include "objects/pet_object.h"

#include <gtest/gtest.h>

#include <memory>

#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "objects/object_fixtures.h"
#include "objects/player_object.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/pet_own_state_port_fake.h"

namespace vaelmoor {
namespace {

constexpr int32_t kObjectPetId = 9210031;

class PetObjectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PetRecord rec;
    rec.id = kObjectPetId;
    rec.petIndex = 3;
    rec.byteD = 2;
    // Each column has its own starting value and grows by one per level, so a result shows both
    // where it was read and at which level: 102 is levelK at index 2, that is level 3.
    for (int i = 0; i < kPetLevels; ++i) {
      rec.levelK[i] = 100 + i;       // hit points
      rec.levelL[i] = 200 + i;       // stamina
      rec.levelJ[i] = 300 + i;       // experience needed
      rec.levelNtoU[0][i] = 10 + i;  // defence
      rec.levelNtoU[1][i] = 20 + i;  // O
      rec.levelNtoU[2][i] = 30 + i;  // P
      rec.levelNtoU[7][i] = 0x0301;  // U: low byte 1, walking
    }
    GetItemDatabase().pets.Append(rec);
    PetRecord summoned;
    summoned.id = 9210041;
    for (int i = 0; i < kPetLevels; ++i) summoned.levelNtoU[0][i] = 70 + i;
    GetItemDatabase().pets.Append(summoned);

    pet_.typeId = kObjectPetId;
    // The pet holds raw pointers; the fixture's unique_ptrs own both objects and, being declared
    // before pet_, are destroyed after it.
    pet_.sprite = sprite_.get();
    pet_.motionSet = motions_.get();
    owner_.serverId = 500;
  }
  void TearDown() override {
    ResetGameDataState();
    MyCharacterId = 0;
  }

  std::unique_ptr<jSprite> sprite_ = test::MakeSprite({{40, 64}, {30, 90}}, nullptr);
  std::unique_ptr<jMotionSet> motions_ = test::MakeUniformMotionSet(8);
  test::PetOwnStatePortFake own_;
  jObject_Player owner_;
  jObject_PET pet_;
};

TEST_F(PetObjectTest, GradeLevelIsKeptWithinOneToTen) {
  // The limit has to be applied before the value is narrowed to uint8_t: -5 cut to a byte first is
  // 251 and would end as 10, not 1. Setup reads its tables at level - 1, so a stored 0 would index
  // before their start.
  const struct {
    int32_t given;
    uint8_t stored;
  } cases[] = {{-5, 1}, {0, 1}, {1, 1}, {6, 6}, {10, 10}, {11, 10}, {1000, 10}};
  for (const auto& c : cases) {
    pet_.SetGradeLevel(c.given);
    EXPECT_EQ(pet_.level, c.stored) << c.given;
  }
}

TEST_F(PetObjectTest, BonusesUnpackFromTheTop) {
  // Going down from the top, the fields start at bits 23, 17, 11, 5 and 0. So 1 << 5 lands in
  // bonus4 and the plain 1 in bonus5, while the two fields between stay 0.
  pet_.UnpackBonuses((1 << 23) | (1 << 5) | 1);
  EXPECT_EQ(pet_.bonus1, 1);
  EXPECT_EQ(pet_.bonus2, 0);
  EXPECT_EQ(pet_.bonus3, 0);
  EXPECT_EQ(pet_.bonus4, 1);
  EXPECT_EQ(pet_.bonus5, 1);

  // Field widths 9, 6, 6, 6, 5; the top field keeps its sign.
  pet_.UnpackBonuses(static_cast<int32_t>(0xFF800000u) | (63 << 17) | (5 << 11) | (62 << 5) | 31);
  EXPECT_EQ(pet_.bonus1, -1);
  EXPECT_EQ(pet_.bonus2, 63);
  EXPECT_EQ(pet_.bonus3, 5);
  EXPECT_EQ(pet_.bonus4, 62);
  EXPECT_EQ(pet_.bonus5, 31);
}

TEST_F(PetObjectTest, SetupReadsTheRecordAtThePetsLevel) {
  pet_.SetGradeLevel(3);
  own_.packed_bonus = (2 << 23) | 7;
  ASSERT_TRUE(pet_.SetupFromItem(&owner_, 0));
  EXPECT_EQ(pet_.frameHeight, 64);
  EXPECT_EQ(pet_.kindIndex, 3);
  EXPECT_EQ(pet_.petClass, 2);
  EXPECT_EQ(pet_.moveKind, 1);
  EXPECT_EQ(pet_.recordN, 12);
  EXPECT_EQ(pet_.maxHp, 102);
  EXPECT_EQ(pet_.hp, 102);
  EXPECT_EQ(pet_.staminaMax, 202);
  // Stamina does not start at its maximum as the hit points do: 60 against a staminaMax of 202.
  EXPECT_EQ(pet_.stamina, 60);
  EXPECT_EQ(pet_.expNeeded, 302);
  EXPECT_EQ(pet_.displayStatO, 22);
  EXPECT_EQ(pet_.displayStatP, 32);
  EXPECT_EQ(pet_.bonus1, 2);
  EXPECT_EQ(pet_.bonus5, 7);
  // Setup also writes the first bonus into the shared database record, so it changes state outside
  // the pet.
  EXPECT_EQ(GetItemDatabase().FindPet(kObjectPetId)->unpacked[0], 2);
  EXPECT_EQ(pet_.owner, &owner_);
  EXPECT_EQ(pet_.fadeState, 1);
  EXPECT_FLOAT_EQ(pet_.alpha, 0.0f);
  // Another player's pet leaves the own counters alone.
  EXPECT_EQ(own_.counter_resets, 0);

  MyCharacterId = 500;
  ASSERT_TRUE(pet_.SetupFromItem(&owner_, 0));
  EXPECT_EQ(own_.counter_resets, 1);
}

TEST_F(PetObjectTest, SummonedRecordFlagTakesTheSummonedPetsDefence) {
  // With 1 as second argument, setup takes the defence from the summoned pet's record. Without a
  // summoned pet the earlier 5 survives, not the 10 of the pet's own record; with one, level 1
  // gives 70 + 0.
  pet_.recordN = 5;
  ASSERT_TRUE(pet_.SetupFromItem(&owner_, 1));
  EXPECT_EQ(pet_.recordN, 5);  // no summoned pet: kept

  own_.summoned_pet_id = 9210041;
  ASSERT_TRUE(pet_.SetupFromItem(&owner_, 1));
  EXPECT_EQ(pet_.recordN, 70);
}

TEST_F(PetObjectTest, SetupRefusesWithoutWhatItNeeds) {
  std::unique_ptr<jSprite> imageless = std::make_unique<jSprite>();
  imageless->frameCount = 1;
  imageless->frames = std::make_unique<jSpriteFrame[]>(1);
  std::unique_ptr<jMotionSet> empty = test::MakeMotionSet({});
  std::unique_ptr<jMotionSet> frameless = test::MakeMotionSet({{u"m", {}}});
  struct Case {
    const char* what;
    bool withOwner;
    int32_t type;
    jSprite* sprite;
    jMotionSet* motions;
  };
  const Case cases[] = {
      {"no owner", false, kObjectPetId, sprite_.get(), motions_.get()},
      {"no record", true, 9210099, sprite_.get(), motions_.get()},
      {"no sprite", true, kObjectPetId, nullptr, motions_.get()},
      {"no motion set", true, kObjectPetId, sprite_.get(), nullptr},
      {"no motion", true, kObjectPetId, sprite_.get(), empty.get()},
      {"no frame", true, kObjectPetId, sprite_.get(), frameless.get()},
      {"no image", true, kObjectPetId, imageless.get(), motions_.get()},
  };
  for (const Case& c : cases) {
    // A new pet for each row starts from the defaults. A refused setup must leave these fields
    // alone, so its checks have to come before it writes any of them.
    jObject_PET pet;
    pet.typeId = c.type;
    pet.sprite = c.sprite;
    pet.motionSet = c.motions;
    EXPECT_FALSE(pet.SetupFromItem(c.withOwner ? &owner_ : nullptr, 0)) << c.what;
    EXPECT_EQ(pet.moveKind, 0) << c.what;
    EXPECT_EQ(pet.owner, nullptr) << c.what;
    EXPECT_EQ(pet.fadeState, 0) << c.what;
  }
}

TEST_F(PetObjectTest, ResetKeepsTheRecordValuesAndClearsTheRest) {
  ASSERT_TRUE(pet_.SetupFromItem(&owner_, 0));
  pet_.equipItemId = 4567;
  pet_.UnpackBonuses(1 << 23);
  pet_.targetIds[0] = 9;
  pet_.SetTimer(12);
  pet_.mode = 3;
  // Values from the record, the worn item and the bonuses survive; the owner, targets and timer do
  // not. The cleared value is not always 0: target ids and goalX return to -1, both modes to 1.
  pet_.Reset();
  EXPECT_EQ(pet_.kindIndex, 3);
  EXPECT_EQ(pet_.equipItemId, 4567);
  EXPECT_EQ(pet_.displayStatO, 20);
  EXPECT_EQ(pet_.bonus1, 1);
  EXPECT_EQ(pet_.owner, nullptr);
  EXPECT_EQ(pet_.targetIds[0], -1);
  EXPECT_EQ(pet_.GetTimer(), 0);
  EXPECT_EQ(pet_.mode, 1);
  EXPECT_EQ(pet_.requestedMode, 1);
  EXPECT_EQ(pet_.actionPhase, 4);
  EXPECT_FLOAT_EQ(pet_.goalX, -1.0f);
  EXPECT_EQ(pet_.level, 1);
}

TEST_F(PetObjectTest, TimerSlotsUseThePetsOwnCountdown) {
  pet_.timer = 0;
  pet_.SetTimer(30);
  EXPECT_EQ(pet_.petTimer, 30);
  EXPECT_EQ(pet_.GetTimer(), 30);
  EXPECT_EQ(pet_.timer, 0);
  EXPECT_TRUE(pet_.Process());
}

TEST_F(PetObjectTest, WarpRequestOnlyStartsFromNone) {
  pet_.RequestWarp();
  EXPECT_EQ(pet_.GetWarpPhase(), 1);
  pet_.warpPhase = 2;
  pet_.RequestWarp();
  EXPECT_EQ(pet_.GetWarpPhase(), 2);
}

TEST_F(PetObjectTest, AFlyingPetIsPlacedBehindItsOwnersBackAndAbove) {
  test::ObjectPoolPortFake pools;
  test::ObjectMapPortFake map;
  owner_.SetPos(500.0, 300.0);
  struct Case {
    int8_t facing;
    uint8_t petClass;
    double x;
  } cases[] = {{1, 1, 440.0}, {-1, 1, 560.0}, {1, 3, 470.0}, {-1, 3, 530.0}};
  // The pet hovers 50 above its owner, 60 behind for class 1 and 30 for class 3: facing 1 gives
  // 500 - 60 = 440, facing -1 gives 500 + 60 = 560.
  for (const Case& c : cases) {
    owner_.SetDirection(c.facing);
    pet_.owner = &owner_;
    pet_.moveKind = 2;
    pet_.petClass = c.petClass;
    pet_.SetPos(0.0, 0.0);
    pet_.PlaceNearOwner();
    EXPECT_DOUBLE_EQ(pet_.GetX(), c.x) << int{c.facing} << " class " << int{c.petClass};
    EXPECT_DOUBLE_EQ(pet_.GetY(), 250.0);
  }
  // A walking pet without floor to step along stays on its owner's point, one pixel up.
  pet_.moveKind = 1;
  pet_.PlaceNearOwner();
  EXPECT_DOUBLE_EQ(pet_.GetX(), 500.0);
  EXPECT_DOUBLE_EQ(pet_.GetY(), 299.0);
  // A pet without an owner, a scene or a map view stays where it is.
  pet_.SetPos(1.0, 2.0);
  // Flying again, since that placement needs no floor: if the map view or scene check let the call
  // through, the pet would move to 530, 250 with the facing and class left from the last case.
  pet_.moveKind = 2;
  map.has_map_view = false;
  pet_.PlaceNearOwner();
  map.has_map_view = true;
  pools.scene = false;
  pet_.PlaceNearOwner();
  pools.scene = true;
  pet_.owner = nullptr;
  pet_.PlaceNearOwner();
  EXPECT_DOUBLE_EQ(pet_.GetX(), 1.0);
  EXPECT_DOUBLE_EQ(pet_.GetY(), 2.0);
}

TEST_F(PetObjectTest, TheWornEquipmentAddsItsHitPointBonus) {
  ItemRecord<15> armour{};
  const uint32_t id = 9220011;
  // The id sits in bytes 0 to 3, low byte first, and the bonus in bytes 72 and 73 in the same
  // order: 0x2C + 0x01 * 256 = 300, and 120 + 300 = 420.
  for (int i = 0; i < 4; ++i) armour.bytes[i] = static_cast<uint8_t>(id >> (8 * i));
  armour.bytes[72] = 0x2C;  // 300
  armour.bytes[73] = 0x01;
  armour.UpdateName();
  ASSERT_TRUE(GetItemDatabase().Section<15>().Append(armour));
  pet_.maxHp = 120;
  pet_.equipItemId = 9220011;
  EXPECT_EQ(pet_.GetMaxHpWithEquip(), 420);
  // The bonus is unsigned: 0xFFFF adds 65535.
  const uint32_t big = 9220013;
  for (int i = 0; i < 4; ++i) armour.bytes[i] = static_cast<uint8_t>(big >> (8 * i));
  armour.bytes[72] = 0xFF;
  armour.bytes[73] = 0xFF;
  armour.UpdateName();
  ASSERT_TRUE(GetItemDatabase().Section<15>().Append(armour));
  pet_.equipItemId = 9220013;
  EXPECT_EQ(pet_.GetMaxHpWithEquip(), 120 + 65535);
  // Another item id, an id outside the pet equipment band or none: maxHp alone.
  pet_.equipItemId = 9220012;
  EXPECT_EQ(pet_.GetMaxHpWithEquip(), 120);
  pet_.equipItemId = 0;
  EXPECT_EQ(pet_.GetMaxHpWithEquip(), 120);
}

}  // namespace
}  // namespace vaelmoor
