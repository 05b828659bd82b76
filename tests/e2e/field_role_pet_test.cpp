// The sample character's pet: the world's pet record and files as the client reads them, and
// the pet the field role summons on the client's own stage, falling onto the floor beside its
// owner and following it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "field_role_fixture.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gamedata/sprite_path_lists.h"
#include "objects/pet_object.h"
#include "objects/shadow_own_state_port.h"
#include "platform/virtual_keys.h"
#include "resources/motion_set.h"
#include "state/state_shadow_own_state.h"
#include "support/scratch_dir.h"
#include "world/world_files.h"
#include "world/world_generator.h"
#include "world/world_pet.h"

namespace vaelmoor::world {
namespace {

constexpr double kFloorY = kFieldFloorRow * 32;

// A sprite-list stem ("\Data\OBJ\PET\pet_001_1") as the world's relative file path.
std::filesystem::path StemPath(const std::u16string& stem, const char* extension) {
  std::string path;
  for (char16_t c : stem) path += c == u'\\' ? '/' : static_cast<char>(c);
  while (!path.empty() && path.front() == '/') path.erase(path.begin());
  return path + extension;
}

class WorldPetDataTest : public test::ScratchDirTest {
 protected:
  void TearDown() override {
    GetItemDatabase().pets.Clear();
    PetPathList.clear();
    test::ScratchDirTest::TearDown();
  }
};

// The generated Pet.etb holds the settings' pet as a walking pet of class 1, and the client's
// sprite list names files for it that the world wrote, with a motion for every pet routine.
TEST_F(WorldPetDataTest, TheWorldsPetIsAWalkingRecordWithTheFilesItsListEntryNames) {
  std::string error;
  const auto written = GenerateWorld(".", LaunchForm::kArea, error);
  ASSERT_TRUE(error.empty()) << error;
  const WorldSettings& settings = GetWorldSettings();
  ASSERT_EQ(GetItemDatabase().LoadPetFile(u"zKorea/table/Pet.etb"), 1);
  const PetRecord* record = GetItemDatabase().FindPet(settings.field_pet_id);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(std::u16string(record->name), u"Moss");
  EXPECT_EQ(record->byteD, kWorldPetClass);
  const int32_t row = settings.field_pet_level - 1;
  EXPECT_EQ(record->levelNtoU[7][row] & 0xFF, kWorldPetMoveKind) << "a walking pet";
  EXPECT_EQ(record->levelK[row], kWorldPetHp);
  EXPECT_EQ(record->levelL[row], kWorldPetStamina);
  EXPECT_EQ(record->levelNtoU[0][row], kWorldPetDefence);

  LoadPetSprites();
  for (uint8_t level : {settings.field_pet_level, uint8_t{6}}) {
    const SpritePathEntry* path =
        FindRecord32ByIdKind(static_cast<uint32_t>(settings.field_pet_id), level, record->byteD);
    ASSERT_NE(path, nullptr) << int{level};
    const std::filesystem::path sprite = StemPath(path->stem, ".spr");
    const std::filesystem::path motions = StemPath(path->stem, ".mot");
    EXPECT_TRUE(std::filesystem::exists(sprite)) << sprite;
    ASSERT_TRUE(std::filesystem::exists(motions)) << motions;
    jMotionSet set;
    ASSERT_TRUE(set.Load(motions.u16string()));
    EXPECT_GE(set.motionCount, 14) << "the pet's routines select motions 0 to 13";
  }
}

class FieldRolePetTest : public FieldRoleStageTest {
 protected:
  void SetUp() override {
    FieldRoleStageTest::SetUp();
    for (const WorldFile& file : PetFiles()) ASSERT_TRUE(WriteBytes(file.path, file.bytes));
    ASSERT_TRUE(WriteBytes("table/Pet.etb", PetTableBytes(settings_)));
    ASSERT_EQ(GetItemDatabase().LoadPetFile(u"table/Pet.etb"), 1);
    LoadPetSprites();
    // The pet's jumps take the own character's jump strength, as the state's installer gives it.
    SetShadowOwnStatePort(&own_jump_);
  }
  void TearDown() override {
    SetShadowOwnStatePort(nullptr);
    FieldRoleStageTest::TearDown();
    GetItemDatabase().pets.Clear();
    PetPathList.clear();
  }
  // The own pet once the role's look change made it, or null.
  jObject_PET* OwnPet() const {
    jObject_PET* pet = g_pProject != nullptr ? g_pProject->GetPet(0) : nullptr;
    return pet != nullptr && pet->inUse != 0 ? pet : nullptr;
  }
  // Frames until the pet stands on the floor.
  bool PetLands(jObject_PET& pet, int32_t frames) {
    return Frames(
        [&] { return pet.workFlagD == 0 && pet.speed == 0.0f && std::abs(pet.y - kFloorY) < 2.0; },
        frames);
  }
  StateShadowOwnState own_jump_;
};

// The role's look change summons the own pet: a walking pet of the world's record with the
// character as its owner and gravity on; from beside its owner it falls onto the floor.
TEST_F(FieldRolePetTest, TheSummonedPetFallsOntoTheFloorBesideItsOwner) {
  Enter();
  ASSERT_NE(player_, nullptr);
  ASSERT_TRUE(Frames([&] { return OwnPet() != nullptr; }, 200)) << "no pet was summoned";
  jObject_PET& pet = *OwnPet();
  EXPECT_EQ(pet.typeId, settings_.field_pet_id);
  EXPECT_EQ(pet.owner, player_);
  EXPECT_EQ(pet.moveKind, kWorldPetMoveKind);
  EXPECT_EQ(pet.maxHp, kWorldPetHp);
  EXPECT_EQ(pet.workFlagC, 1) << "gravity is off";
  EXPECT_EQ(pet.petName.view(), std::u16string_view(u"Moss"));
  ASSERT_TRUE(PetLands(pet, 300)) << "the pet never lands; y " << pet.y;
  EXPECT_LT(std::abs(pet.x - player_->x), 170.0) << "the pet stands beside its owner";
}

// The owner walks right, under the platform and past it; the pet walks after it and, once its
// owner stands, stands again within the distance at which a standing pet sets off.
TEST_F(FieldRolePetTest, ThePetFollowsItsOwnerAlongTheFloor) {
  constexpr double kSetsOff = 165.0;  // a standing pet of class 1 starts beyond this
  constexpr double kWalk = 600.0;
  Enter();
  ASSERT_NE(player_, nullptr);
  ASSERT_TRUE(Frames([&] { return OwnPet() != nullptr; }, 200)) << "no pet was summoned";
  jObject_PET& pet = *OwnPet();
  ASSERT_TRUE(PetLands(pet, 300)) << "the pet never lands; y " << pet.y;
  ASSERT_TRUE(Frames([&] { return player_->m_bAirborne == 0; }, 300));
  const double pet_start = pet.x;
  const double start = player_->x;
  for (int i = 0; i < 900 && player_->x < start + kWalk; ++i) Frame({DIK_RIGHT});
  ASSERT_GE(player_->x, start + kWalk) << "the player walks right";
  const bool near = Frames(
      [&] {
        return std::abs(pet.x - player_->x) < kSetsOff && pet.moveMode == 0 && pet.workFlagD == 0 &&
               std::abs(pet.y - kFloorY) < 2.0;
      },
      400);
  EXPECT_TRUE(near) << "pet at " << pet.x << ", " << pet.y << "; owner at " << player_->x;
  EXPECT_GT(pet.x, pet_start + kWalk - kSetsOff) << "the pet walked after its owner";
}

// The owner jumps onto the platform; the pet plans its own jump and lands on the platform
// beside it.
TEST_F(FieldRolePetTest, ThePetJumpsAfterItsOwnerOntoThePlatform) {
  constexpr double kPlatformY = kPlatformRow * 32;
  constexpr double kPlatformLeft = kPlatformFirstColumn * 32;
  constexpr double kPlatformRight = (kPlatformLastColumn + 1) * 32;
  Enter();
  ASSERT_NE(player_, nullptr);
  ASSERT_TRUE(Frames([&] { return OwnPet() != nullptr; }, 200)) << "no pet was summoned";
  jObject_PET& pet = *OwnPet();
  ASSERT_TRUE(PetLands(pet, 300)) << "the pet never lands; y " << pet.y;
  for (int i = 0; i < 600 && player_->x < kPlatformLeft + 64; ++i) Frame({DIK_RIGHT});
  Frame({DIK_RIGHT, DIK_UP});
  bool left_floor = false;
  for (int i = 0; i < 200; ++i) {
    Frame({DIK_RIGHT});
    left_floor = left_floor || player_->y < kFloorY - 2.0;
    if (left_floor && player_->m_bAirborne == 0) break;
  }
  ASSERT_NEAR(player_->y, kPlatformY, 2.0) << "the owner stands on the platform";
  const bool beside = Frames(
      [&] {
        return std::abs(pet.y - kPlatformY) < 2.0 && pet.workFlagD == 0 && pet.x > kPlatformLeft &&
               pet.x < kPlatformRight;
      },
      600);
  EXPECT_TRUE(beside) << "pet at " << pet.x << ", " << pet.y << "; owner at " << player_->x << ", "
                      << player_->y;
}

}  // namespace
}  // namespace vaelmoor::world
