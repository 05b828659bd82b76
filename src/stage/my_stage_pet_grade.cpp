/*
 * Applies a pet's new grade from a message to the player's own pet record and to the owner's pet
 * in the scene. Both handlers check the size and then share one path, steered by a GradeSide that
 * picks the notice, the sprite list and the pool. The own record is updated first and does not
 * depend on the scene, so it follows the grade even when no pet object is found. For the scene pet
 * the record and look are looked up before anything is changed; then come its values, its sprite
 * and motions and, in pool A, the decoration.
 */
#include "stage/my_stage_pet_grade.h"

#include <string>

#include "field/field_state.h"
#include "gamedata/item_database.h"
#include "gamedata/pet_data.h"
#include "gamedata/sprite_path_lists.h"
#include "gui/notice_lines.h"
#include "net/wire_bytes.h"
#include "objects/effect_object.h"
#include "objects/pet_object.h"
#include "objects/pet_own_state_port.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_actions.h"
#include "stage/pet_decoration.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

constexpr size_t kMessageBytes = 20;
constexpr int32_t kGradeUpEffect = 2105;
constexpr float kGradeUpGrowth = 0.01f;
constexpr int32_t kPetAList = 0;
constexpr int32_t kPetBList = 1;

struct GradeSide {
  int32_t notice;
  int32_t list;
  bool poolA;
};

// The own record of the side's pet takes the grade and the experience the grade starts at.
void UpdateOwnRecord(const GradeSide& side, int32_t grade) {
  // The notice is shown before the checks, so it appears even when no record can be updated.
  MainNoticeLines.AddLine(StringText(side.notice), 50, 255, 50, 1600);
  if (g_pMyInfoState == nullptr) return;
  OwnPets& pets = g_pMyInfoState->Pets();
  StagePetRecord& own = side.poolA ? pets.ownPetA : pets.ownPetB;
  const PetRecord* record = own.id > 0 ? GetItemDatabase().FindPet(own.id) : nullptr;
  if (record == nullptr) return;
  own.amount = GetCumulativeStepTotal(*record, grade);
  own.level = static_cast<uint8_t>(grade);
}

// The per-grade values a pet reads from its record, as its set-up takes them.
void RefreshGradeValues(jObject_PET& pet, const PetRecord& record, int32_t grade, bool poolA) {
  // Grades count from 1 and the tables from 0. The caller has already limited the grade, so the
  // row is in range.
  const auto row = static_cast<size_t>(grade - 1);
  // In pool A this one value comes from the summoned pet's record when there is a summoned pet; if
  // that record is not found, recordN keeps its old value.
  const PetRecord* n_source = &record;
  if (poolA && GetPetOwnStatePort().SummonedPetId() >= 1) {
    n_source = GetItemDatabase().FindPet(GetPetOwnStatePort().SummonedPetId());
  }
  if (n_source != nullptr) pet.recordN = n_source->levelNtoU[0][row];
  pet.moveKind = static_cast<uint8_t>(record.levelNtoU[7][row] & 0xFF);
  pet.SetMaxHp(record.levelK[row]);
  pet.SetStaminaMax(record.levelL[row]);
  pet.exp = 0;
  pet.expNeeded = record.levelJ[row];
  if (!poolA) {
    pet.displayStatO = record.levelNtoU[1][row];
    pet.displayStatP = record.levelNtoU[2][row];
  }
}

void ApplyGrade(MyStage& stage, const uint8_t* message, const GradeSide& side) {
  const auto owner = static_cast<int32_t>(GetLe32(message + 12));
  const auto grade = static_cast<int32_t>(GetLe32(message + 16));
  // This must come before any use of the grade, which serves as a table index and is narrowed to a
  // byte.
  if (grade < 1 || grade > kPetLevels) return;
  if (owner == MyCharacterId) UpdateOwnRecord(side, grade);
  if (g_pProject == nullptr) return;
  jObject_PET* pet =
      side.poolA ? g_pProject->FindPetByOwnerId(owner, 0) : g_pProject->FindPetBByOwnerId(owner, 0);
  if (pet == nullptr || pet->inUse == 0) return;
  const PetRecord* record = GetItemDatabase().FindPet(pet->typeId);
  if (record == nullptr) return;
  const auto id = static_cast<uint32_t>(pet->typeId);
  const uint8_t kind = record->byteD;
  const SpritePathEntry* look =
      side.poolA ? FindRecord32ByIdKind(id, grade, kind) : FindRecord32ById(id, grade);
  // Nothing on the scene pet has changed yet, so a grade without a look leaves it wholly as it
  // was.
  if (look == nullptr) return;
  pet->SetGradeLevel(grade);
  RefreshGradeValues(*pet, *record, grade, side.poolA);
  if (side.poolA && (stage.Actions().AutoLootA == 0 || stage.Actions().AutoLootA == 255)) {
    if (jObject_Effect* effect = GetSkillEffectSpawnPort().SpawnHitEffect(
            owner, kGradeUpEffect, static_cast<int32_t>(pet->x), static_cast<int32_t>(pet->y), 1, 0,
            0, 1)) {
      effect->growing = 1;
      effect->scaleStep = kGradeUpGrowth;
    }
  }
  const int32_t list_kind = side.poolA ? kind : 0;
  jSprite* sprite =
      g_pProject->GetUnitedSprite(look->stem + u".spr", side.list, grade, owner, list_kind);
  jMotionSet* motions =
      g_pProject->GetUnitedMotion(look->stem + u".mot", side.list, grade, owner, list_kind);
  // Both are swapped or neither, so the pet does not pair a new sprite with old motions. Setting
  // the current motion again applies it to the new motion set.
  if (sprite != nullptr && motions != nullptr) {
    pet->sprite = sprite;
    pet->motionSet = motions;
    pet->SetMotion(pet->GetMotion());
  }
  if (!side.poolA) return;
  PetDecoration deco;
  const auto deco_id = static_cast<uint32_t>(pet->equipItemId);
  if (!ChoosePetDecoration(deco_id, pet->typeId, static_cast<uint8_t>(grade), kind, record->kind,
                           deco))
    return;
  pet->SetEquipLayer(LoadPetDecoSprite(pet->equipItemId, deco.part, deco.variant),
                     GetPetDecoSprite(pet->equipItemId, deco.part, deco.variant));
  // The decoration starts at the pet's own position.
  pet->decorationX = pet->x;
  pet->decorationY = pet->y;
}

}  // namespace

void PetGradeHandler(MyStage& stage, const uint8_t* message, size_t size) {
  // The last field read ends at byte 20; longer messages are accepted and the rest is ignored.
  if (size < kMessageBytes) return;
  ApplyGrade(stage, message, GradeSide{1113055, kPetAList, true});
}

void PetBGradeHandler(MyStage& stage, const uint8_t* message, size_t size) {
  if (size < kMessageBytes) return;
  ApplyGrade(stage, message, GradeSide{1113091, kPetBList, false});
}

}  // namespace vaelmoor
