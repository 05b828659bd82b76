// Message 92: a character's equipment, base look, spirit or pets changed.

#include <array>
#include <string>

#include "device/sound_front_ends.h"
#include "field/field_state.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/pet_toy_window_ids.h"
#include "objects/musa_window.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "resources/resource_id_maps.h"
#include "resources/text_codec.h"
#include "stage/character_equipment.h"
#include "stage/character_forms.h"
#include "stage/character_window_avatars.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_riding_data.h"
#include "stage/my_stage_spawning.h"
#include "stage/riding_costume.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// E0..E10 of the message and the show flag that keeps each (0: none).
constexpr std::array<EquipField, 11> kEquip = {{{44, 0},
                                                {36, 0},
                                                {40, 154},
                                                {48, 156},
                                                {16, 0},
                                                {28, 155},
                                                {32, 0},
                                                {20, 178},
                                                {24, 179},
                                                {56, 153},
                                                {64, 160}}};
// Byte offsets of three more 32-bit values. 52 and 60 lie in the gaps kEquip leaves and are not in
// its list, so the masking step is not given the pet ids.
constexpr size_t kPetIdAt = 52;
constexpr size_t kPetBIdAt = 60;
constexpr size_t kBaseLookAt = 68;

// Decodes a fixed-width name field in place; the caller must keep at + width inside the message,
// as 72 + 20 and 117 + 20 do here.
std::u16string Text(const FieldMsg92& m, size_t at, size_t width) {
  return DecodeNameField(reinterpret_cast<const char*>(m.data() + at), width, 0);
}

// Theme and stage must match as a pair: theme 1 with stage 96 or theme 64 with stage 91. Theme 1
// with stage 91 does not count.
bool OnFixedCostumeMap() {
  const StageState& s = GetStageState();
  return (s.CurrentTheme == 1 && s.CurrentStage == 96) ||
         (s.CurrentTheme == 64 && s.CurrentStage == 91);
}

// The fixed costume of the two event maps by body kind.
PlayerEquipIds FixedCostume(uint8_t body_kind) {
  // Kind 1 takes the ids ending in 1; any other value, 0 included, takes those ending in 2. Fields
  // not set below keep the defaults of PlayerEquipIds.
  const bool first = body_kind == 1;
  PlayerEquipIds ids;
  ids.weapon = first ? 8092001 : 8092002;
  ids.dress = first ? 8192001 : 8192002;
  ids.mantle = first ? 8492001 : 8492002;
  ids.hair = first ? 9092001 : 9092002;
  ids.eye = first ? 9192001 : 9192002;
  ids.face = 8792001;
  ids.weaponAccessory = -1;
  return ids;
}

// Only starts the fade and leaves inUse set. The null and unused tests let callers hand over a
// slot or a lookup result unchecked.
void FadeOutCompanion(jObject_PET* pet) {
  if (pet == nullptr || pet->inUse == 0) return;
  pet->fadeState = 2;
  pet->fadeValue = 255.0f;
}

// The same for a spirit, whose fade starts from 170 instead of 255.
void FadeOutCompanion(jObject_Seance* spirit) {
  if (spirit == nullptr || spirit->inUse == 0) return;
  spirit->fadeMode = 2;
  spirit->alpha = 170.0f;
}

}  // namespace

// Reads the message once, then takes the own branch or the other players' branch, and last puts
// the fixed costume on the own character. The message is taken by non-const reference because the
// masking step works on its bytes.
void OnCharacterLookChange(MyStage& stage, FieldMsg92& m) {
  if (g_pProject == nullptr || g_pProject->loaded == 0 || g_pProject->GetMapView() == nullptr)
    return;
  const auto character_id = static_cast<int32_t>(m.CharacterId());
  // Masking must come first: EquipIdsAt reads the same bytes, and both branches dress from the ids
  // it returns.
  MaskHiddenEquipment(m.data(), kEquip);
  const PlayerEquipIds ids = EquipIdsAt(m.data(), kEquip);
  const auto base_look = static_cast<int32_t>(m.U32(kBaseLookAt));
  const auto pet_id = static_cast<int32_t>(m.U32(kPetIdAt));
  const auto pet_b_id = static_cast<int32_t>(m.U32(kPetBIdAt));
  const std::u16string pet_name = Text(m, 72, 20);
  const std::u16string pet_b_name = PetBName(m.U32(kPetBIdAt), Text(m, 117, 20));
  const uint8_t pet_changed = m.PetChanged();
  const uint8_t keep = m.KeepCompanions();
  // A message for the own id that comes before LocalPlayer exists takes neither branch, because
  // the second one tests the id again.
  const bool own = character_id == MyCharacterId && stage.LocalPlayer != nullptr;

  if (own) {
    jObject_MyPlayer& me = *stage.LocalPlayer;
    const uint8_t riding = g_pMyInfoState != nullptr ? g_pMyInfoState->GetPetRideByte() : 0;
    // Without the info state riding counts as 0 and the sound plays; with it, both the ride byte
    // and the pet skill state must be 0.
    if (riding == 0 && (g_pMyInfoState == nullptr || g_pMyInfoState->Pets().ownPetSkillState == 0))
      PlaySound2D(536, "sound/Pet_Fusion/PetCombine02.wav", 0, 0);
    // The role first: the own look's wedding-stage step dresses the costume of this role.
    me.m_weddingRole = static_cast<int8_t>(static_cast<uint8_t>(m.WeddingRole()));
    ApplyMyPlayerEquipLook(stage, &me, ids);
    // Has to follow the equip look, which resets every own layer and fills them again from the
    // ids.
    ApplyAppearancePartLayers(me.Layer(kLayerWeapon), me.Layer(kLayerWeapon2),
                              me.Layer(kLayerDress), m, m.PartValueFlagA() != 0,
                              m.PartValueFlagB() != 0, me.m_appearance.pcBangType);
    if (CSpriteInstance* soul = me.GetPart(kSoulWeaponPartKind))
      soul->SetPartValue(m.SoulPartValue());
    // Stored even when the sprite is not swapped below, so OnLookChangeResult finds the newest
    // body id here.
    me.m_bodyAvatarId = base_look;
    // The body is swapped only while mode code, soul form and hidden soul parts are all 0;
    // otherwise the figure keeps its present sprite and motions.
    if (me.m_nModeCode == 0 && me.m_soulForm == 0 && me.m_soulPartsHidden == 0) {
      me.sprite = LoadAvatarPart(base_look);
      me.motionSet = GetAvatarPart(base_look);
    }
    ChangeCharacterWindowAvatarLook(stage, m, ids, base_look, me);
    // The own companions are taken from slot 0 of their pools. The pointers are fetched before any
    // spawn, for the tests and fades below.
    jObject_Seance* own_spirit = g_pProject->GetSeance(0);
    jObject_PET* own_pet = g_pProject->GetPet(0);
    jObject_PET* own_pet_b = g_pProject->petsB.At(0);
    const auto seance_id = static_cast<int32_t>(m.SeanceId());
    // With the flag at 0 the message's keep and changed bytes steer the companions. With it set,
    // each companion is instead compared with the one in use and renewed only if it differs.
    if (stage.Map().SpecialMapFlag == 0) {
      if (keep == 0) {
        if (jObject_Seance* s = SpawnSeance(stage, seance_id, m.SeanceLevel(), &me, true)) {
          s->spawnByteA = me.m_look5;
          me.m_hasSeance = 1;
        } else {
          me.m_hasSeance = 0;
          // Only an id below 1 fades the old spirit and refills the soul slot; a positive id whose
          // spawn returns null leaves the object as it is.
          if (seance_id < 1 && own_spirit != nullptr && own_spirit->inUse != 0) {
            FadeOutCompanion(own_spirit);
            RefillSelectedSoulSlot();
          }
        }
      }
      // Both values are read before SpawnPet runs and before the stored option is overwritten, so
      // the test below compares with the state before this message.
      const bool pet_in_use = own_pet != nullptr && own_pet->inUse != 0;
      const uint32_t own_option =
          g_pMyInfoState != nullptr ? g_pMyInfoState->Pets().ownPetA.option : 0;
      // A ridden pet stays while it still has its second value.
      const bool pet_free = m.PetValue2() < 1 || !IsRidingPet(stage);
      // Spawning is tried when a positive id brings a new option, when no pet is in use, or when
      // the changed byte is set. For example, stored option 3 and sent option 5 renew the pet even
      // with the changed byte 0, while equal options with a pet in use leave it alone.
      if (pet_free && keep == 0 &&
          ((pet_id > 0 && m.PetOption() != own_option) || !(pet_in_use && pet_changed == 0))) {
        jObject_PET* pet =
            SpawnPet(stage, pet_id, pet_name, m.PetLevel(), m.PetValue1(), m.PetValue2(),
                     m.PetExp(), m.PetDecoId(), m.PetOption(), m.PetFlag(), &me, true);
        // Stored whether or not the spawn worked, so the next message is compared with the option
        // last handled here.
        if (g_pMyInfoState != nullptr) g_pMyInfoState->Pets().ownPetA.option = m.PetOption();
        if (CGUIDialog* window = FindDialog(kPetDialogId))
          if (CGUICheckBox* option = window->GetCheckBox(kPetModeCheckBox))
            option->SetCheck(m.PetFlag());
        if (pet != nullptr) {
          // The pet comes back in the mode the stage remembers; a rider's pet rests.
          const uint8_t remembered = GetStageState().StagePetMode;
          // Only modes 0 to 3 are taken over: a remembered 2 gives 2 when riding is not 1, while a
          // remembered 7 gives 0.
          const uint8_t mode = remembered <= 3 && riding != 1 ? remembered : 0;
          pet->mode = mode;
          pet->ChangeState(mode);
          pet->appearFlag = 1;
        } else {
          FadeOutCompanion(own_pet);
        }
      }
      // The second pet is renewed when its slot is empty, its type differs or the message demands
      // it; otherwise the present one stays.
      const bool renew = own_pet_b == nullptr || own_pet_b->inUse == 0 ||
                         own_pet_b->typeId != pet_b_id || m.PetBRenew() != 0;
      jObject_PET* pet_b = nullptr;
      // Tells a spawn that returned null from one that was never tried, since pet_b is null in
      // both cases.
      const bool tried = keep == 0 && renew;
      if (tried) {
        pet_b = SpawnPetB(stage, pet_b_id, pet_b_name, m.PetBLevel(), m.PetBValue1(),
                          m.PetBValue2(), m.PetBExp(), 0, 0, 0, &me, true);
        if (pet_b != nullptr) pet_b->appearFlag = 1;
      }
      // A second value below 1 fades the second pet even when keep is set or no spawn was tried.
      if ((tried && pet_b == nullptr && pet_b_id < 1) || m.PetBValue2() < 1)
        FadeOutCompanion(own_pet_b);
    } else {
      // In this branch keep and the changed byte are not consulted. A spirit of the same type
      // stays; an id below 1 skips the spawn, and the null result then clears m_hasSeance and
      // fades the old one.
      if (!(own_spirit != nullptr && own_spirit->inUse != 0 && own_spirit->typeId == seance_id)) {
        jObject_Seance* s =
            seance_id > 0 ? SpawnSeance(stage, seance_id, m.SeanceLevel(), &me, true) : nullptr;
        if (s != nullptr) s->spawnByteA = me.m_look5;
        me.m_hasSeance = s != nullptr ? 1 : 0;
        if (s == nullptr) FadeOutCompanion(own_spirit);
      }
      // A decoration from 9220011 to 9229999 must equal the worn one, and 0 matches only a bare
      // pet; any other value counts as a match. So 9220015 against a worn 9220011 renews the pet,
      // while 5 does not by itself.
      const uint32_t deco = m.PetDecoId();
      const bool deco_matches =
          own_pet != nullptr &&
          ((deco >= 9220011 && deco <= 9229999) ? own_pet->equipItemId == static_cast<int32_t>(deco)
           : deco == 0                          ? own_pet->equipItemId == 0
                                                : true);
      if (!(own_pet != nullptr && own_pet->inUse != 0 && own_pet->typeId == pet_id &&
            deco_matches)) {
        jObject_PET* pet = pet_id > 0 ? SpawnPet(stage, pet_id, pet_name, m.PetLevel(),
                                                 m.PetValue1(), m.PetValue2(), m.PetExp(), deco,
                                                 m.PetOption(), m.PetFlag(), &me, true)
                                      : nullptr;
        if (pet == nullptr) FadeOutCompanion(own_pet);
      }
      if (!(own_pet_b != nullptr && own_pet_b->inUse != 0 && own_pet_b->typeId == pet_b_id)) {
        jObject_PET* pet_b =
            pet_b_id > 0 ? SpawnPetB(stage, pet_b_id, pet_b_name, m.PetBLevel(), m.PetBValue1(),
                                     m.PetBValue2(), m.PetBExp(), 0, 0, 0, &me, true)
                         : nullptr;
        if (pet_b == nullptr) FadeOutCompanion(own_pet_b);
      }
    }
  } else if (character_id != MyCharacterId) {
    for (jObject_Player& p : g_pProject->players) {
      if (p.inUse == 0 || p.serverId != character_id) continue;
      // A copy, so that the riding costume can replace the hat without touching the ids read from
      // the message.
      PlayerEquipIds dressed = ids;
      if (m.RidingPet() != 0 && stage.Map().SpecialMapFlag == 0) {
        // The costume is looked up by the pet id; a result of 0 means there is none and the sent
        // hat stays.
        if (const uint32_t costume = RidingCostumeOf(m.U32(kPetIdAt)); costume != 0)
          dressed.hat = static_cast<int32_t>(costume);
      }
      // Stores the ids with the riding hat already in them, the same set that is then worn.
      StoreEquipIds(p, dressed, base_look, true);
      ApplyPlayerEquipLook(stage, &p, dressed);
      ApplyAppearancePartLayers(p.Layer(jObject_Player::kWeaponLayer),
                                p.Layer(jObject_Player::kWeapon2Layer),
                                p.Layer(jObject_Player::kDressLayer), m, m.PartValueFlagA() != 0,
                                m.PartValueFlagB() != 0, p.m_appearance.pcBangType);
      if (CSpriteInstance* soul = p.GetPart(kSoulWeaponPartKind))
        soul->SetPartValue(m.SoulPartValue());
      p.m_stageRecord.pcBangGrade = m.PcBangGrade();
      if (p.m_rideMode == 0 && p.m_soulForm == 0 && p.m_soulPartsHidden == 0) {
        p.sprite = LoadAvatarPart(base_look);
        p.motionSet = GetAvatarPart(base_look);
      }
      // For another player one message renews either the spirit (changed byte 0) or the pets (any
      // other value), never both. Keep matters only for the pets.
      if (pet_changed == 0) {
        if (jObject_Seance* s = SpawnSeance(stage, static_cast<int32_t>(m.SeanceId()),
                                            m.SeanceLevel(), &p, false)) {
          s->spawnByteA = p.m_look5;
          p.m_stageRecord.hasSeance = 1;
        } else {
          FadeOutCompanion(g_pProject->FindSeanceByOwnerId(character_id));
          p.m_stageRecord.hasSeance = 0;
        }
      } else if (keep == 0) {
        jObject_PET* pet =
            SpawnPet(stage, pet_id, pet_name, m.PetLevel(), m.PetValue1(), m.PetValue2(),
                     m.PetExp(), m.PetDecoId(), m.PetOption(), m.PetFlag(), &p, false);
        if (pet == nullptr) {
          // A positive id without a spawned pet leaves its values on the player's record; an id
          // below 1 does not write there.
          if (pet_id > 0)
            p.m_stageRecord.petA = {pet_id,        pet_name,      m.PetLevel(),
                                    m.PetValue1(), m.PetValue2(), m.PetExp(),
                                    m.PetDecoId(), m.PetOption(), m.PetFlag()};
          FadeOutCompanion(g_pProject->FindPetByOwnerId(character_id, 0));
        } else if (m.RidingPet() == 1) {
          // Ride value 1 starts fading the pet just spawned, other non-zero values set its appear
          // flag, and 0 does neither.
          pet->fadeState = 2;
          pet->fadeValue = 255.0f;
        } else if (m.RidingPet() != 0) {
          pet->appearFlag = 1;
        }
        // Unlike the own second pet, this one is spawned without first comparing it with the
        // present one.
        jObject_PET* pet_b = SpawnPetB(stage, pet_b_id, pet_b_name, m.PetBLevel(), m.PetBValue1(),
                                       m.PetBValue2(), m.PetBExp(), 0, 0, 0, &p, false);
        if (pet_b == nullptr) {
          if (pet_b_id > 0)
            p.m_stageRecord.petB = {pet_b_id,       pet_b_name,     m.PetBLevel(),
                                    m.PetBValue1(), m.PetBValue2(), m.PetBExp()};
          FadeOutCompanion(g_pProject->FindPetBByOwnerId(character_id, 0));
        } else {
          pet_b->appearFlag = 1;
        }
      }
      // The double cast keeps the role's low byte and reads it as signed, so 255 becomes -1.
      DressWeddingStageCostume(stage, p, static_cast<int8_t>(static_cast<uint8_t>(m.WeddingRole())),
                               p.m_stageRecord.bodyKind);
      // Replaces the look only: the ids kept by StoreEquipIds above remain the ones from the
      // message.
      if (OnFixedCostumeMap())
        ApplyPlayerEquipLook(stage, &p, FixedCostume(p.m_stageRecord.bodyKind));
    }
  }
  // Runs after the own branch, whose equip look would otherwise put the sent items back over the
  // costume.
  if (OnFixedCostumeMap() && character_id == MyCharacterId && stage.LocalPlayer != nullptr)
    ApplyMyPlayerEquipLook(stage, stage.LocalPlayer,
                           FixedCostume(stage.LocalPlayer->m_characterKind));
}

}  // namespace vaelmoor
