#pragma once

#include <cstdint>

#include "field/field_state.h"
#include "gamedata/gamedata_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "net/field_msg_header.h"
#include "objects/object_fixtures.h"
#include "objects/objects_state.h"
#include "objects/pet_object.h"
#include "support/object_map_port_fake.h"
#include "support/object_pool_port_fake.h"
#include "support/object_stage_port_fake.h"
#include "support/particle_emit_port_fake.h"
#include "support/pet_effect_port_fake.h"
#include "support/pet_mode_rules_port_fake.h"
#include "support/pet_own_state_port_fake.h"
#include "support/pet_report_sink_fake.h"
#include "support/shadow_own_state_port_fake.h"

namespace vaelmoor::test {

// A map with one long floor line and an owned pet on it, for the pet behaviour tests. The floor
// of layer 1 runs at row kFloor (its cells are floor cells); pets and owners stand one pixel
// above it. The pet's record has search radius kRadius and pick-up box kBox at every level.
class PetWorldTest : public ::testing::Test {
 protected:
  static constexpr int32_t kFloor = 415;
  static constexpr double kStand = kFloor - 1;
  static constexpr int32_t kPetId = 9210011;
  static constexpr int32_t kRadius = 300;
  static constexpr int32_t kBox = 20;
  static constexpr int32_t kOwnerId = 41;

  void SetUp() override {
    ResetObjectsState();
    MyCharacterId = kOwnerId;
    Floor(1, 0, 2048, kFloor);
    PetRecord record;
    record.id = kPetId;
    for (int i = 0; i < kPetLevels; ++i) {
      record.levelNtoU[3][i] = 2;  // attack speed class: 20 frames
      record.levelNtoU[4][i] = kRadius;
      record.levelNtoU[5][i] = kBox;
    }
    GetItemDatabase().pets.Append(record);
    owner_.serverId = kOwnerId;
    owner_.inUse = 1;
    owner_.layer = 1;
    owner_.SetPos(600.0, kStand);
    pet_.typeId = kPetId;
    pet_.owner = &owner_;
    pet_.inUse = 1;
    pet_.active = 1;
    pet_.layer = 1;
    pet_.motionSet = motions_.get();
    pet_.SetAction(0);
    pet_.SetPos(500.0, kStand);
  }
  void TearDown() override {
    MyCharacterId = 0;
    SendSerial = 1;
    ResetGameDataState();
    ResetObjectsState();
  }
  // A floor line whose cells are floor cells.
  void Floor(int32_t layer, int32_t left, int32_t right, int32_t y) {
    map_.AddFloor(layer, left, right, y);
    for (int32_t x = left & ~31; x < right; x += 32) map_.SetCell(layer, x, y, 1);
  }

  std::unique_ptr<jMotionSet> motions_ = MakeUniformMotionSet(14);
  ObjectMapPortFake map_;
  ObjectPoolPortFake pools_;
  ObjectStagePortFake stage_;
  ParticleEmitPortFake particles_;
  PetEffectPortFake effects_;
  PetModeRulesPortFake rules_;
  PetOwnStatePortFake own_;
  ShadowOwnStatePortFake shadow_;
  jObject owner_;
  jObject_PET pet_;
  PetReportSinkFake sent_{pet_};
};

}  // namespace vaelmoor::test
