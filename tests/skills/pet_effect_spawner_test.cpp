/*
 * Spawns pet effects through SpawnPetEffect and PetEffectSpawner and checks the effect returned,
 * the number in use and the sounds started. The fixture puts pet, owner and local player into a
 * state where a spawn works and is heard; the tests then alter the pet, the map view or the
 * listener and spawn again. The sound recorder keeps what earlier spawns started, so sound checks
 * compare its count before and after a spawn.
 */
#include "skills/pet_effect_spawner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "objects/effect_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "skills/effect_spawn_fixture.h"
#include "support/recording_sound_player.h"

namespace vaelmoor {
namespace {

using test::RecordingSoundPlayer;

// The spawn finds its pet by this owner id: 78 matches no pet's owner and gives null.
constexpr int32_t kOwner = 77;

// Pet slot 3 of the first pool, owned by player 77, at (400, 300) facing left on layer 1; the
// local player stands on it; kinds 4001 and 4500 have sprites.
class PetEffectSpawnerTest : public test::EffectSpawnTest {
 protected:
  void SetUp() override {
    EffectSpawnTest::SetUp();
    LoadEffectPack(45, "data/OBJ/effect/pet_attack", {4001, 4500});
    owner_.SetServerId(kOwner);
    pet_ = &g_pProject->pets[3];
    pet_->inUse = 1;
    pet_->owner = &owner_;
    // Type, level and motion match the first row of the sound table below, so an unchanged pet
    // starts SHT_Attack01.wav. The distance test relies on this and leaves all three alone.
    pet_->typeId = 9210105;
    pet_->level = 5;
    pet_->motion = 6;
    pet_->layer = 1;
    pet_->SetPos(400.0, 300.0);
    pet_->SetDirection(-1);
    own_->SetPos(400.0, 300.0);
  }
  // The pet slot points at owner_, a member that dies with the fixture, so the link is cut here,
  // before the base class tears down.
  void TearDown() override {
    pet_->inUse = 0;
    pet_->owner = nullptr;
    EffectSpawnTest::TearDown();
  }
  jObject_Effect* Spawn(int32_t kind = 4001, int32_t owner = kOwner) {
    return SpawnPetEffect(*stage_, owner, kind, 345);
  }

  jObject_Player owner_;
  jObject_PET* pet_ = nullptr;
};

TEST_F(PetEffectSpawnerTest, TheEffectStandsAtThePetWithItsOwnersMarks) {
  jObject_Effect* e = Spawn();
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->typeId, 4001);
  EXPECT_DOUBLE_EQ(e->GetX(), 400.0);
  EXPECT_DOUBLE_EQ(e->GetY(), 300.0);
  EXPECT_EQ(e->GetDirection(), -1);
  EXPECT_EQ(e->serverId, kOwner);
  EXPECT_EQ(e->layer, 1);
  EXPECT_EQ(e->attackPower, 345);
  EXPECT_EQ(e->fromMonster, 4);
  // Kinds 4001 and 4500 are the two ends of the accepted band; their neighbours 4000 and 4501 give
  // null in the next test.
  EXPECT_NE(Spawn(4500), nullptr);
}

TEST_F(PetEffectSpawnerTest, NothingIsMadeOutsideTheBandOrWithoutThePet) {
  for (const int32_t kind : {0, 4000, 4501, 5001}) EXPECT_EQ(Spawn(kind), nullptr) << kind;
  EXPECT_EQ(Spawn(4001, 78), nullptr) << "another owner";
  // Each condition is put back before the next one is broken, so a null result has one cause. The
  // map view is not restored and therefore comes last.
  pet_->inUse = 0;
  EXPECT_EQ(Spawn(), nullptr) << "a pet not in use";
  pet_->inUse = 1;
  pet_->owner = nullptr;
  EXPECT_EQ(Spawn(), nullptr) << "a pet without owner";
  pet_->owner = &owner_;
  g_pProject->mapView.reset();
  EXPECT_EQ(Spawn(), nullptr) << "no map view";
  // A refused spawn must not leave a pool slot taken, hence the count of 0 after all these calls.
  EXPECT_EQ(EffectsInUse(), 0);
  EXPECT_EQ(GetPetEffectPort().SpawnPetEffect(kOwner, 4001, 1), nullptr) << "the null port";
}

TEST_F(PetEffectSpawnerTest, TheSoundFollowsTheTypeTheLevelAndTheMotion) {
  struct Row {
    int32_t type;
    uint8_t level;
    int32_t motion;
    int32_t slot;  // 0: silent
    const char* file;
  };
  // The same type can be heard or silent by level and motion: 9210105 plays at level 5 with motion
  // 6 but not at level 6, while 9212031 is silent at level 5 with motion 6 and plays at level 6
  // with motion 7.
  const Row rows[] = {
      {9210105, 5, 6, 831, "SHT_Attack01.wav"},
      {9210105, 6, 6, 0, nullptr},
      {9210105, 6, 7, 0, nullptr},
      {9212031, 5, 6, 0, nullptr},
      {9212031, 6, 7, 837, "LHT_AttackS01.wav"},
      {9210031, 6, 6, 0, nullptr},
      {9210031, 6, 7, 55, "LP_AttackS01.wav"},
      {9210912, 1, 7, 822, "SD_Attack02.wav"},
      {9210108, 10, 6, 836, "LHT_Attack01.wav"},
      {9210136, 2, 7, 862, "SFEL_Attack2.wav"},
      {9210011, 5, 5, 0, nullptr},
      {9210100, 5, 6, 0, nullptr},
      {9210111, 5, 6, 841, "salra_s_Attack01.wav"},
  };
  // The player plays only files it can read: write every file of the table.
  RecordingSoundPlayer sounds{};
  for (const Row& r : rows) {
    if (r.file == nullptr) continue;
    const std::filesystem::path path{std::string("sound/PET_Effect/") + r.file};
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << std::string(64, 'x');
  }
  for (const Row& r : rows) {
    pet_->typeId = r.type;
    pet_->level = r.level;
    pet_->motion = r.motion;
    const size_t before = sounds.Started().size();
    ASSERT_NE(Spawn(), nullptr);
    const std::vector<RecordingSoundPlayer::Sound> started = sounds.Started();
    if (r.slot == 0) {
      EXPECT_EQ(started.size(), before)
          << r.type << " level " << int{r.level} << " motion " << r.motion;
      continue;
    }
    // The count is asserted first because back() on an empty vector is undefined.
    ASSERT_EQ(started.size(), before + 1) << r.type << " level " << int{r.level};
    EXPECT_EQ(started.back().id, r.slot) << r.type;
    EXPECT_EQ(started.back().path, std::string("sound/PET_Effect/") + r.file) << r.type;
  }
}

TEST_F(PetEffectSpawnerTest, OnlyANearLocalPlayerHearsAPetInView) {
  RecordingSoundPlayer sounds({"sound/PET_Effect/SHT_Attack01.wav"});
  struct Row {
    double dx, dy;
    bool heard;
  };
  // Both limits are exclusive and measured from the pet at (400, 300): a listener 499 away in x
  // hears it and one 500 away does not; in y, 199 is heard and 200 is not.
  for (const Row r : {Row{500, 0, false}, Row{499, 0, true}, Row{-499.9, 0, true},
                      Row{-500, 0, false}, Row{0, 200, false}, Row{0, -199, true}}) {
    own_->SetPos(400.0 + r.dx, 300.0 + r.dy);
    const size_t before = sounds.Started().size();
    ASSERT_NE(Spawn(), nullptr);
    EXPECT_EQ(sounds.Started().size(), before + (r.heard ? 1 : 0)) << r.dx << ", " << r.dy;
  }
  own_->SetPos(400.0, 300.0);
  // Pet and listener move together, so their distance stays 0 and only the view can silence the
  // sound.
  pet_->SetPos(5000.0, 300.0);
  own_->SetPos(5000.0, 300.0);
  const size_t before = sounds.Started().size();
  ASSERT_NE(Spawn(), nullptr) << "off screen: made, not heard";
  EXPECT_EQ(sounds.Started().size(), before);
  stage_->LocalPlayer = nullptr;
  pet_->SetPos(400.0, 300.0);
  ASSERT_NE(Spawn(), nullptr);
  EXPECT_EQ(sounds.Started().size(), before);
}

TEST_F(PetEffectSpawnerTest, PlainFrameEffectsStandAtTheOriginUntilThePetPlacesThem) {
  LoadEffectPack(46, "data/OBJ/effect/pet_other", {5001, 5200});
  PetEffectSpawner spawner;
  jObject_Effect* e = spawner.SpawnEffectById(5001);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->typeId, 5001);
  EXPECT_EQ(e->GetMotion(), 0);
  EXPECT_DOUBLE_EQ(e->GetX(), 0.0);
  EXPECT_DOUBLE_EQ(e->GetY(), 0.0);
  EXPECT_NE(spawner.SpawnEffectById(5200), nullptr);
  // Kind 4001 has sprites from SetUp and is still refused, so this call keeps a band of its own,
  // 5001 to 5200, besides needing sprites.
  for (const int32_t kind : {0, 5000, 5201, 4001})
    EXPECT_EQ(spawner.SpawnEffectById(kind), nullptr) << kind;
}

}  // namespace
}  // namespace vaelmoor
