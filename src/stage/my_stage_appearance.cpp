#include <array>
#include <cstring>
#include <span>
#include <string>

#include "core/app_globals.h"
#include "core/screen_size.h"
#include "device/auto_hunt_port.h"
#include "field/field_entry_port.h"
#include "field/field_msg_layouts.h"
#include "field/field_state.h"
#include "field/realm_war_port.h"
#include "gamedata/event_map_rules.h"
#include "gui/gui_check_box.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/notice_lines.h"
#include "gui/pet_toy_window_ids.h"
#include "objects/event_map_port.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/player_own_state_port.h"
#include "objects/seance_object.h"
#include "objects/skill_effect_spawn_port.h"
#include "resources/resource_id_maps.h"
#include "resources/text_codec.h"
#include "stage/aura_state_port.h"
#include "stage/character_equipment.h"
#include "stage/character_form_port.h"
#include "stage/character_window_avatars.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_notice_board.h"
#include "stage/my_stage_spawning.h"
#include "stage/riding_costume.h"
#include "stage/stage_state.h"
#include "stage/status_message.h"
#include "state/my_info_state.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The soul form's weapon part, whose layer takes the soul part value.
constexpr int32_t kSoulWeaponPartKind = 66;
// The soul dress's part kind.
constexpr int32_t kSoulDressPartKind = 73;

// The record's side bytes: one for the FateWar's member list, one for both the Chaos War's and
// the cross-server war's.
void UpdateWarMembers(const FieldMsg30& message, int32_t character_id) {
  RealmWarPort& war = GetRealmWarPort();
  war.UpdateWarMember(RealmWar::kFateWar, static_cast<int8_t>(message.FateWarSide()), character_id);
  const auto chaos_side = static_cast<int8_t>(message.ChaosWarSide());
  war.UpdateWarMember(RealmWar::kChaosWar, chaos_side, character_id);
  war.UpdateWarMember(RealmWar::kChaosServerWar, chaos_side, character_id);
}

void SendStatusMessages(const FieldMsg30& m) {
  const auto id = static_cast<int32_t>(m.CharacterId());
  const auto id16 = static_cast<int16_t>(id);
  const int8_t status_a = m.StatusA();
  if (status_a >= 81 && status_a <= 120)
    SendStatusMessage(BuildFieldMsg702(id, 33203, static_cast<uint8_t>(status_a)), 0);
  if (status_a > 0) SendStatusMessage(BuildFieldMsg367(id16, status_a), 0);
  const int32_t status_b = m.StatusB();
  if (status_b > 0) SendStatusMessage(BuildFieldMsg380(id16, status_b), 0);
  if (m.StatusP() != 0) SendStatusMessage(BuildFieldMsg959(id, m.StatusP()), 0);
  if (m.StatusO() != 0) SendStatusMessage(BuildFieldMsg842(id, m.StatusO()), 0);
  const int8_t status_e = m.StatusE();
  if (status_e >= 0 && status_e % 10 <= 2)
    SendStatusMessage(BuildFieldMsg402(id, static_cast<uint8_t>(status_e)), 0);
  else if (status_e >= 0 && status_e % 10 <= 5)
    SendStatusMessage(BuildFieldMsg402(id, static_cast<uint8_t>(status_e)), 1);
  const uint8_t stance = m.StanceKind();
  // Stances 10-11 reach the third type-400 handler, 12-13 the second, 14-15 the first.
  if (stance >= 10 && stance <= 15)
    SendStatusMessage(BuildFieldMsg400(id, stance), 2 - (stance - 10) / 2);
  if (m.StatusF() == 1) SendStatusMessage(BuildFieldMsg403(id, 1), 0);
  if (m.StatusG() == 1) SendStatusMessage(BuildFieldMsg404(id, 1), 0);
  if (m.StatusC() > 0)
    SendStatusMessage(BuildFieldMsg399(id, static_cast<uint8_t>(m.StatusC())), 0);
  if (m.StatusD() > 0)
    SendStatusMessage(BuildFieldMsg958(id, static_cast<uint8_t>(m.StatusD())), 0);
  const int8_t status_h = m.StatusH();
  if (status_h > 0) SendStatusMessage(BuildFieldMsg478(id, status_h, 0), 0);
  if (m.StatusJ() > 0)
    SendStatusMessage(BuildFieldMsg835(id, 33506, static_cast<uint8_t>(m.StatusJ())), 0);
  if (m.StatusI() > 0)
    SendStatusMessage(BuildFieldMsg478(id, 32507, static_cast<uint8_t>(m.StatusI())), 0);
  const uint8_t aura = m.AuraKind();
  const auto aura_value = static_cast<int32_t>(m.AuraValue());
  if (aura == 1)
    SendStatusMessage(BuildFieldMsg701(id, 1, aura_value), 0);
  else if (aura == 2 || aura == 3)
    SendStatusMessage(BuildFieldMsg701(id, static_cast<uint8_t>(aura + 100), aura_value), 0);
  const uint8_t level_aura = m.LevelAura();
  if (level_aura >= 1 && level_aura <= 20)
    SendStatusMessage(BuildFieldMsg702(id, 13310, level_aura), 0);
  else if (level_aura >= 21 && level_aura <= 40)
    SendStatusMessage(BuildFieldMsg702(id, 14310, static_cast<uint8_t>(level_aura - 20)), 0);
}

std::u16string NameField(std::span<const uint8_t> field) {
  return DecodeNameField(reinterpret_cast<const char*>(field.data()), field.size(), 0);
}

// The companions of another character: its spirit and both pets, each pet's record kept for
// the pets spawned again later. A pet the character rides goes straight to fading out.
void SpawnPlayerCompanions(MyStage& stage, jObject_Player& player, const FieldMsg30& m) {
  if (jObject_Seance* spirit =
          SpawnSeance(stage, static_cast<int32_t>(m.SeanceId()), m.SeanceLevel(), &player, false)) {
    spirit->spawnByteA = player.m_look5;
    player.m_stageRecord.hasSeance = 1;
  } else {
    player.m_stageRecord.hasSeance = 0;
  }
  const auto pet_id = static_cast<int32_t>(m.PetId());
  const std::u16string pet_name = NameField(m.PetNameBytes());
  if (pet_id > 0)
    player.m_stageRecord.petA = {pet_id,        pet_name,      m.PetLevel(),
                                 m.PetValue1(), m.PetValue2(), m.PetExp(),
                                 m.PetDecoId(), m.PetOption(), m.PetFlag()};
  if (jObject_PET* pet =
          SpawnPet(stage, pet_id, pet_name, m.PetLevel(), m.PetValue1(), m.PetValue2(), m.PetExp(),
                   m.PetDecoId(), m.PetOption(), m.PetFlag(), &player, false)) {
    if (m.RidingPet() == 0) {
      pet->appearFlag = 1;
    } else {
      pet->fadeState = 2;
      pet->fadeValue = 255.0f;
    }
  }
  const auto pet_b_id = static_cast<int32_t>(m.PetBId());
  const std::u16string pet_b_name = NameField(m.PetBNameBytes());
  if (pet_b_id > 0)
    player.m_stageRecord.petB = {pet_b_id,       pet_b_name,     m.PetBLevel(),
                                 m.PetBValue1(), m.PetBValue2(), m.PetBExp()};
  SpawnPetB(stage, pet_b_id, pet_b_name, m.PetBLevel(), m.PetBValue1(), m.PetBValue2(), m.PetBExp(),
            0, 0, 0, &player, false);
}

// The own character's companions: its spirit, pet A (its option box, and the mode the pet
// bar's button shows, 0 on theme 102) and pet B, whose name may be the number of its text.
void SpawnOwnCompanions(MyStage& stage, jObject_MyPlayer& own, const FieldMsg30& m) {
  if (jObject_Seance* spirit =
          SpawnSeance(stage, static_cast<int32_t>(m.SeanceId()), m.SeanceLevel(), &own, true))
    spirit->spawnByteA = m.LookBytes(5);
  const auto pet_id = static_cast<int32_t>(m.PetId());
  if (pet_id > 0)
    if (CGUIDialog* window = FindDialog(kPetDialogId))
      if (CGUICheckBox* option = window->GetCheckBox(kPetModeCheckBox))
        option->SetCheck(m.PetFlag());
  if (pet_id > 0 && m.PetValue1() > 0 && m.PetValue2() > 0) {
    StageState& state = GetStageState();
    // The button keeps the picture of the mode last set (the stage's copy); none shown is 0.
    int16_t mode = state.StagePetMode <= 3 ? state.StagePetMode : 0;
    if (state.CurrentTheme == 102) mode = 0;
    if (jObject_PET* pet = SpawnPet(stage, pet_id, NameField(m.PetNameBytes()), m.PetLevel(),
                                    m.PetValue1(), m.PetValue2(), m.PetExp(), m.PetDecoId(),
                                    m.PetOption(), m.PetFlag(), &own, true)) {
      pet->mode = static_cast<uint8_t>(mode);
      pet->ChangeState(mode);
      state.StagePetMode = static_cast<uint8_t>(mode);
    }
  }
  const auto pet_b_id = static_cast<int32_t>(m.PetBId());
  if (pet_b_id > 0 && m.PetBValue2() > 0) {
    const std::u16string name = PetBName(m.PetBId(), NameField(m.PetBNameBytes()));
    SpawnPetB(stage, pet_b_id, name, m.PetBLevel(), m.PetBValue1(), m.PetBValue2(), m.PetBExp(), 0,
              0, 0, &own, true);
  }
}

// E0..E10 in the look operations' order.
PlayerEquipIds EquipIds(const FieldMsg30& m) {
  const std::array<uint32_t, 11> ids = {m.E0(), m.E1(), m.E2(), m.E3(), m.E4(), m.E5(),
                                        m.E6(), m.E7(), m.E8(), m.E9(), m.E10()};
  std::array<int32_t, 11> words{};
  for (size_t i = 0; i < ids.size(); ++i) words[i] = static_cast<int32_t>(ids[i]);
  return EquipIdsFromWords(words);
}

// Masks the hidden equipment ids, then puts the riding costume in E5 (the order matters: a
// hidden E5 still shows the costume).
void ResolveEquipment(FieldMsg30& m, bool riding_allowed) {
  if (m.ShowE2() == 0) m.SetE2(0);
  if (m.ShowE3() == 0) m.SetE3(0);
  if (m.ShowE5() == 0) m.SetE5(0);
  if (m.ShowE7() == 0) m.SetE7(0);
  if (m.ShowE8() == 0) m.SetE8(0);
  if (m.ShowE9() == 0) m.SetE9(0);
  if (m.ShowE10() == 0) m.SetE10(0);
  if (!riding_allowed || m.RidingPet() == 0) return;
  if (const uint32_t costume = RidingCostumeOf(m.PetId()); costume != 0) m.SetE5(costume);
}

// The record's values another character and the own one both keep; `pc_bang_type` is the
// record's for another character and the account's for the own one.
void StoreAppearanceValues(CharacterAppearanceValues& v, const FieldMsg30& m,
                           uint8_t pc_bang_type) {
  v.recordCode = m.RecordCode();
  v.lookValue = static_cast<int32_t>(m.LookBytes(5));
  v.look6 = m.LookBytes(6);
  v.look7 = m.LookBytes(7);
  v.lookExtra = m.LookExtra();
  v.visibilityMode = m.VisibilityMode();
  v.pcBangType = pc_bang_type;
  v.pcBangValue = m.PcBangValue();
  v.valueK = m.ValueK();
  v.valueL = m.ValueL();
  v.flagM = m.FlagM() != 0 ? 1 : 0;
  v.flagN.fill(m.FlagN() != 0 ? 1 : 0);
  v.valueQ = m.ValueQ();
  v.valueR = m.ValueR();
  v.valueU = m.ValueU();
  v.soulOwnerId = static_cast<int32_t>(m.CharacterId());
  v.profileValue = m.ProfileValue();
  for (size_t i = 0; i < v.propertyBytes.size(); ++i) v.propertyBytes[i] = m.PropertyBytes(i);
}

// The soul form's values: the flag (and its copy in the soul weapon part), the growth level
// and the dress.
void StoreSoulForm(CVaelmoor_Musa& soul, const FieldMsg30& m) {
  soul.m_soulForm = m.SoulForm();
  if (CSpriteInstance* weapon = soul.GetPart(kSoulWeaponPartKind)) weapon->b1 = m.SoulForm();
  soul.m_soulLevel = static_cast<int32_t>(m.SoulValue());
  soul.m_soulDressIndex = static_cast<int32_t>(m.SoulDressId());
}

// The part values of the two weapon-side layers and the dress layer; `flag_a` and `flag_b`
// say whether the record's part values apply.
void ApplyPartLayers(CSpriteInstance& weapon, CSpriteInstance& weapon2, CSpriteInstance& dress,
                     const FieldMsg30& m, bool flag_a, bool flag_b, uint8_t pc_bang_type) {
  const int32_t value_a = flag_a ? m.PartValueA() : 0;
  weapon.SetPartValue(value_a);
  weapon2.SetPartValue(value_a);
  if (flag_b) dress.SetPartValue(m.PartValueB());
  weapon.SetEnchantFlag(m.PartByte());
  weapon2.SetEnchantFlag(m.PartByte());
  for (CSpriteInstance* layer : {&weapon, &weapon2, &dress})
    layer->SetPartFlags(pc_bang_type, m.PcBangGrade());
}

// The aura effect an aura item shows; 0 for an id the table does not list.
int32_t AuraItemEffectKind(uint32_t item_id) {
  struct Row {
    uint32_t a, b;
    int32_t kind;
  };
  static constexpr Row kRows[] = {
      {8843801, 8843901, 150}, {8843802, 8843812, 145}, {8843803, 8843813, 146},
      {8843804, 8843814, 147}, {8843902, 8843912, 144}, {8843903, 8843913, 149},
      {8843904, 8843914, 148},
  };
  for (const Row& r : kRows)
    if (item_id == r.a || item_id == r.b) return r.kind;
  return 0;
}

// The mount's effect kind and scale; kind 0 when the mount kind is not listed.
struct MountEffect {
  int32_t kind;
  float scale;
};
MountEffect MountEffectOf(int16_t mount_kind) {
  struct Row {
    int16_t mount;
    int32_t kind;
  };
  static constexpr Row kRows[] = {{1, 2107},  {2, 2108},  {3, 2106},  {4, 2110},
                                  {5, 2109},  {8, 2910},  {9, 2909},  {11, 2911},
                                  {12, 2912}, {16, 2112}, {17, 2111}, {19, 2913},
                                  {25, 2615}, {28, 2914}, {35, 2915}, {39, 2916}};
  for (const Row& r : kRows)
    if (r.mount == mount_kind) return {r.kind, mount_kind == 12 ? 1.33f : 1.0f};
  return {0, 1.0f};
}

// A vehicle: the attachment kind (C) or the held effect (B) with its mount byte and value.
struct VehicleRule {
  bool attachment;
  int32_t kind;
  uint8_t mountByte;
  uint16_t mountValue;
};
const VehicleRule* VehicleRuleOf(uint32_t item_id) {
  static constexpr VehicleRule kBands[] = {{true, 170, 0, 0}, {true, 168, 0, 0}, {true, 169, 0, 0}};
  if (item_id >= 8899104 && item_id <= 8899109) return &kBands[0];
  if (item_id >= 8899110 && item_id <= 8899115) return &kBands[1];
  if (item_id >= 8899120 && item_id <= 8899124) return &kBands[2];
  struct Single {
    uint32_t id;
    VehicleRule rule;
  };
  static constexpr Single kSingles[] = {
      {8899502, {false, 173, 70, 800}}, {8899503, {false, 172, 71, 800}},
      {8899505, {false, 174, 72, 800}}, {8899506, {false, 171, 73, 800}},
      {8899507, {false, 2910, 8, 800}}, {8899508, {false, 2110, 4, 800}},
      {8899509, {false, 2106, 3, 200}},
  };
  for (const Single& s : kSingles)
    if (s.id == item_id) return &s.rule;
  return nullptr;
}

// The held (B) and attachment (C) effects of either kind of character, kind `kind` of the
// effect sprites.
jObject_Effect* AttachB(jObject_Player& p, int32_t kind, int32_t motion) {
  return GetSkillEffectSpawnPort().AttachEffectToPlayerB(p, LoadEffectSprite(kind),
                                                         GetEffectSprite(kind), kind, motion, 0);
}
jObject_Effect* AttachB(jObject_MyPlayer& p, int32_t kind, int32_t motion) {
  return GetSkillEffectSpawnPort().AttachEffectToMyPlayerB(p, LoadEffectSprite(kind),
                                                           GetEffectSprite(kind), kind, motion, 0);
}
void AttachC(jObject_Player& p, int32_t kind, int32_t motion) {
  p.DeleteAttachedEffectC();
  GetSkillEffectSpawnPort().AttachEffectToPlayerC(p, LoadEffectSprite(kind), GetEffectSprite(kind),
                                                  kind, motion);
}
void AttachC(jObject_MyPlayer& p, int32_t kind, int32_t motion) {
  p.m_attachedEffectC.reset();
  GetSkillEffectSpawnPort().AttachEffectToMyPlayerC(p, LoadEffectSprite(kind),
                                                    GetEffectSprite(kind), kind, motion);
}

// The aura item, the mount and the vehicle of a character.
template <typename Character>
void AttachRideEffects(Character& c, const FieldMsg30& m) {
  if (m.AuraItemId() > 0) AttachB(c, AuraItemEffectKind(m.AuraItemId()), 0);
  CharacterAppearanceValues& v = c.m_appearance;
  if (m.MountKind() >= 1) {
    v.mountByte = static_cast<uint8_t>(m.MountKind());
    v.mountValue = m.MountValue();
    const MountEffect mount = MountEffectOf(m.MountKind());
    if (jObject_Effect* e = AttachB(c, mount.kind, 0); e != nullptr && mount.scale != 1.0f)
      e->SetScale(mount.scale);
    if (m.MountKind() == 35)
      GetSkillEffectSpawnPort().SpawnHitEffect(c.serverId, 2106, static_cast<int32_t>(c.GetX()),
                                               static_cast<int32_t>(c.GetY()), c.direction, 0, 0,
                                               0);
  }
  v.vehicleItemId = m.VehicleItemId();
  const VehicleRule* rule = VehicleRuleOf(m.VehicleItemId());
  if (rule == nullptr) return;
  if (rule->attachment) {
    AttachC(c, rule->kind, 1);
  } else {
    AttachB(c, rule->kind, 1);
    v.mountByte = rule->mountByte;
    v.mountValue = rule->mountValue;
  }
}

// A character's pending action: the twelve values an action in progress keeps.
void ClearPendingAction(jObject_Player& player) {
  player.m_airState = player.m_actionArgB = player.m_actionStep = player.m_actionArgC = 0;
  player.m_pushState = player.m_pushAux = player.m_pushValue = 0;
  player.m_lockState = player.m_lockStateB = player.m_holdState = 0;
}
// The own object keeps its action in its motion alone.
void ClearPendingAction(jObject_MyPlayer&) {}

uint8_t RideMode(const jObject_Player& p) {
  return p.m_rideMode;
}
uint8_t RideMode(const jObject_MyPlayer& p) {
  return p.m_nModeCode;
}

void ApplyEquipLook(MyStage& stage, jObject_Player& p, const PlayerEquipIds& ids) {
  ApplyPlayerEquipLook(stage, &p, ids);
}
void ApplyEquipLook(MyStage& stage, jObject_MyPlayer& p, const PlayerEquipIds& ids) {
  ApplyMyPlayerEquipLook(stage, &p, ids);
}
void ApplyGrowthLook(MyStage& stage, jObject_Player& p) {
  ApplyPlayerGrowthLook(stage, &p);
}
void ApplyGrowthLook(MyStage& stage, jObject_MyPlayer& p) {
  ApplyMyPlayerGrowthLook(stage, &p);
}

// The two files of a monster form (ride mode 3), by form kind.
struct MonsterFormFiles {
  uint8_t kind;
  const char16_t* sprite;
  const char16_t* motion;
};
constexpr MonsterFormFiles kMonsterForms[] = {
    {1, u"./Data/OBJ/Monster/M005801", u"./Data/OBJ/Monster/M005801_1"},
    {2, u"./Data/OBJ/Monster/M000201", u"./Data/OBJ/Monster/M000202"},
    {3, u"./Data/OBJ/Monster/M006801", u"./Data/OBJ/Monster/M006802"},
    {4, u"./Data/OBJ/Monster/M001501", u"./Data/OBJ/Monster/M000202"},
    {5, u"./Data/OBJ/PET/pet_204_1", u"./Data/OBJ/PET/pet_204_2"},
    {9, u"./Data/OBJ/Monster/M099601", u"./Data/OBJ/Monster/M099601_1"},
    {10, u"./Data/OBJ/Monster/M199501", u"./Data/OBJ/Monster/M199501"},
    {12, u"./Data/OBJ/Monster/M000702", u"./Data/OBJ/Monster/m000702_1"},
    {13, u"./Data/OBJ/Monster/M010501", u"./Data/OBJ/Monster/m010501_1"},
    {14, u"./Data/OBJ/Monster/M005002", u"./Data/OBJ/Monster/m005002_1"},
    {15, u"./Data/OBJ/Monster/M099602", u"./Data/OBJ/Monster/M099602"},
    {16, u"./Data/OBJ/Monster/M099603", u"./Data/OBJ/Monster/M099603"},
    {17, u"./Data/OBJ/Monster/M099604", u"./Data/OBJ/Monster/M099604"},
};

// The monster form of `kind`: the form slot's pair becomes the body and the form layer; kind 6
// only hides the character (visibility 2). A pair that does not load leaves the body as it was.
template <typename Character>
void ApplyMonsterForm(Character& c, uint8_t kind) {
  if (kind == 6) {
    c.m_appearance.visibilityMode = 2;
    return;
  }
  for (const MonsterFormFiles& f : kMonsterForms) {
    if (f.kind != kind) continue;
    jSprite* sprite = nullptr;
    jMotionSet* motions = nullptr;
    if (!GetCharacterFormPort().LoadObjectSpriteFiles(f.sprite, f.motion, kind, &sprite,
                                                      &motions) ||
        sprite == nullptr || motions == nullptr)
      return;
    c.sprite = sprite;
    c.motionSet = motions;
    c.SetFormSprites(sprite, motions);
    c.SetAction(0);
    ClearPendingAction(c);
    return;
  }
}

// The soul body, then the soul dress over it when the record names one that loads.
template <typename Character>
void TakeSoulBody(Character& c, uint32_t dress_id) {
  jSprite* sprite = nullptr;
  jMotionSet* motions = nullptr;
  GetCharacterFormPort().GetSoulBodyLook(&sprite, &motions);
  // A soul body not loaded keeps the body it has rather than none.
  if (sprite != nullptr && motions != nullptr) {
    c.sprite = sprite;
    c.motionSet = motions;
    c.SetAction(0);
    ClearPendingAction(c);
  }
  if (dress_id == 0 || dress_id == 8699001) return;
  int32_t entry = -1;
  jSprite* dress = LoadJQVAvatarPart(entry, static_cast<int32_t>(dress_id), kSoulDressPartKind);
  if (entry == -1 || dress == nullptr) return;
  jMotionSet* dress_motions =
      GetJQVAvatarPart(entry, static_cast<int32_t>(dress_id), kSoulDressPartKind);
  if (entry == -1 || dress_motions == nullptr) return;
  c.m_soulDressFlag = 1;
  c.sprite = dress;
  c.motionSet = dress_motions;
  c.SetAction(0);
  ClearPendingAction(c);
}

// The body forms of ride mode 6: 1 and 2 the soul body at growth level 200 or 65, 3 and 4 a
// fixed costume set.
template <typename Character>
void ApplyBodyForm(MyStage& stage, Character& c, uint8_t kind) {
  if (kind == 1 || kind == 2) {
    c.m_soulForm = 1;
    TakeSoulBody(c, 0);
    c.m_soulLevel = kind == 1 ? 200 : 65;
    ApplyGrowthLook(stage, c);
  } else if (kind == 3 || kind == 4) {
    const std::array<int32_t, 11> kind3 = {8092001, 8192001, 0, 8492001, 9092001, 0,
                                           9192001, 8792001, 0, 0,       -1};
    const std::array<int32_t, 11> kind4 = {8092002, 8192002, 0, 8492002, 9092002, 0,
                                           9192002, 8792001, 0, 0,       -1};
    c.SetFrame(0);
    ClearPendingAction(c);
    ApplyEquipLook(stage, c, EquipIdsFromWords(kind == 3 ? kind3 : kind4));
  }
}

// The record's form: out of soul form the monster or body form of the ride mode; in soul form
// the soul body and dress, the growth look and the soul part's value.
template <typename Character>
void ApplyForms(MyStage& stage, Character& c, const FieldMsg30& m) {
  if (m.SoulForm() == 0) {
    if (RideMode(c) == 3) ApplyMonsterForm(c, m.FormKind());
    if (RideMode(c) == 6) ApplyBodyForm(stage, c, m.FormKind());
    return;
  }
  TakeSoulBody(c, m.SoulDressId());
  ApplyGrowthLook(stage, c);
  if (CSpriteInstance* soul = c.GetPart(kSoulWeaponPartKind)) soul->SetPartValue(m.SoulPartValue());
}

// The event maps of themes 10 and 110, stages 63 to 68.
bool OnEventMap() {
  const StageState& s = GetStageState();
  return (s.CurrentTheme == 10 || s.CurrentTheme == 110) && s.CurrentStage >= 63 &&
         s.CurrentStage <= 68;
}

// Who the character is: its kind, names, looks, ride mode, form and soul fields.
void StoreIdentity(jObject_Player& player, const FieldMsg30& m) {
  PlayerStageRecord& r = player.m_stageRecord;
  r.bodyKind = m.BodyKind();
  r.secondName = NameField(m.SecondNameBytes());
  player.m_look0 = m.LookBytes(0);
  player.m_look1 = m.LookBytes(1);
  player.m_lookClass = m.LookBytes(2);
  player.m_look5 = m.LookBytes(5);
  player.SetRideMode(m.FormMode());
  player.m_transformKind = m.FormKind();
  r.pcBangGrade = m.PcBangGrade();
  player.m_floatSettings = {3.0f, 20.0f};
  player.m_look3 = m.LookBytes(3);
  player.m_look4 = m.LookBytes(4);
  StoreAppearanceValues(player.m_appearance, m, m.PcBangType());
  player.m_appearance.valueT = m.ValueT();
  player.m_marks.nameRoll.SetColor(m.LookBytes(5));
  StoreSoulForm(player, m);
  player.m_effectItemId = static_cast<int32_t>(m.AuraItemId());
}

// The own character's identity: as another's, with the account's internet-cafe type, value S
// instead of T, and the visibility forced to 1 in stealth mode.
void StoreOwnIdentity(jObject_MyPlayer& own, const FieldMsg30& m) {
  own.m_characterKind = m.BodyKind();
  own.m_look0 = m.LookBytes(0);
  own.m_look1 = m.LookBytes(1);
  own.m_lookClass = m.LookBytes(2);
  own.m_look3 = m.LookBytes(3);
  own.m_look4 = m.LookBytes(4);
  own.m_look5 = m.LookBytes(5);
  own.m_floatSettings = {3.0f, 20.0f};
  StoreAppearanceValues(own.m_appearance, m,
                        static_cast<uint8_t>(GetPlayerOwnStatePort().PcBangType()));
  if (GetFieldEntryPort().StealthMode()) own.m_appearance.visibilityMode = 1;
  own.m_appearance.valueS = m.ValueS();
  own.SetRideMode(m.FormMode());
  own.m_transformKind = m.FormKind();
  own.m_marks.nameRoll.SetColor(m.LookBytes(5));
  StoreSoulForm(own, m);
  own.m_effectItemId = static_cast<int32_t>(m.AuraItemId());
}

// An internet-cafe account whose record says otherwise is told so, game masters only.
void CheckPcBangType(const FieldMsg30& m) {
  const int32_t level = AccountLevel.load();
  if (GetPlayerOwnStatePort().PcBangType() == 2 && level >= 1 && level <= 3 && m.PcBangType() != 2)
    MainNoticeLines.AddLine(u"pcBangType Value Error.", 255, 255, 255, 1000);
}

// The series step and preview kind of the record's two items (another character keeps the
// step in one byte).
void StoreSeriesAndPreview(CharacterCombatFields& c, const FieldMsg30& m, bool own) {
  const int32_t step = GetSeriesStep(static_cast<int32_t>(m.SeriesItemId()));
  c.seriesStep = own ? step : static_cast<uint8_t>(step);
  c.previewKind =
      static_cast<uint8_t>(GetPreviewKindOfItem(static_cast<int32_t>(m.PreviewItemId())));
}

// Another character on the gt battle map: the running gt event's fight (state 4) marks it for
// the event map, and the running league or gt event gives it its 200-frame countdown.
void ApplyBattleMapRules(jObject_Player& player) {
  if (!IsGtEventMap()) return;
  EventMapPort& events = GetEventMapPort();
  if (events.GtEventEnabled() && events.GtEventState() == 4) player.m_stageRecord.eventMapFlag = 1;
  if (events.PvpLeagueMatchEnabled()) player.SetTimer(200);
  if (events.GtEventEnabled()) player.SetTimer(200);
}

// The own character's countdown on the event and war maps, the first rule that applies.
void StartOwnMapTimer(jObject_MyPlayer& own) {
  const StageState& s = GetStageState();
  const int32_t theme = s.CurrentTheme;
  const int32_t stage = s.CurrentStage;
  EventMapPort& events = GetEventMapPort();
  if (OnEventMap()) {
    own.SetTimer(80);
    return;
  }
  const bool fate_war_map = (theme == 10 || theme == 15) && stage >= 21 && stage <= 28;
  if (fate_war_map && events.FateWarState() == 1) {
    own.SetTimer(120);
  } else if (events.PvpLeagueMatchEnabled()) {
    if (IsGtEventMap()) own.SetTimer(200);
  } else if (events.GtEventEnabled() && IsGtEventMap()) {
    own.SetTimer(200);
  } else if (events.ChaosWarState() == 1 && IsChaosWarMap(theme, stage)) {
    own.SetTimer(120);
  } else if (events.ChaosServerWarState() == 1 && IsChaosServerWarStage(theme, stage)) {
    own.SetTimer(120);
  }
}

// The character's profile: its text and board item hold up its notice board.
void RequestProfileBoard(MyStage& stage, const FieldMsg30& m) {
  const FieldMsg544 board = BuildProfileBoardRecord(static_cast<int32_t>(m.CharacterId()),
                                                    m.ProfileValue(), m.ProfileTextBytes());
  SetNoticeBoard(stage, board.data(), FieldMsg544::kBytes);
}

}  // namespace

void OnCharacterAppear(MyStage& stage, FieldMsg30& message) {
  if (g_pProject == nullptr || g_pProject->loaded == 0 || g_pProject->GetMapView() == nullptr)
    return;
  const auto character_id = static_cast<int32_t>(message.CharacterId());
  const int32_t pos_x = message.PosX();
  const int32_t pos_y = message.PosY();
  const int8_t facing = pos_x < 300 ? 1 : -1;
  const auto base_look = static_cast<int32_t>(message.BaseLookId());
  const int32_t type_id = message.BodyKind() == 1 ? 1001 : 1002;
  // The name within its own field, whatever the bytes after it hold.
  const auto name_field = message.NameBytes();
  const std::u16string name =
      DecodeNameField(reinterpret_cast<const char*>(name_field.data()), name_field.size(), 0);

  if (character_id != MyCharacterId) {
    for (jObject_Player& player : g_pProject->players) {
      if (player.inUse == 0 || player.visible == 0 || player.serverId != character_id) continue;
      // Already shown: only its pending action is dropped.
      ClearPendingAction(player);
      return;
    }
    jObject_Player* player =
        CreatePlayer(stage, LoadAvatarPart(base_look), GetAvatarPart(base_look), type_id, 0, pos_x,
                     pos_y, facing);
    if (player == nullptr) return;
    NewPeerAnnouncePending = 1;
    player->name.Assign(name);
    player->serverId = character_id;
    StoreIdentity(*player, message);
    UpdateWarMembers(message, character_id);
    ApplyBattleMapRules(*player);
    RequestProfileBoard(stage, message);
    // No riding costume on the special map (theme 77).
    ResolveEquipment(message, stage.Map().SpecialMapFlag == 0);
    StoreEquipIds(*player, EquipIds(message), base_look, true);
    ApplyPartLayers(
        player->Layer(jObject_Player::kWeaponLayer), player->Layer(jObject_Player::kWeapon2Layer),
        player->Layer(jObject_Player::kDressLayer), message, message.PartValueFlagA() == 1,
        message.PartValueFlagB() == 1, message.PcBangType());
    ApplyForms(stage, *player, message);
    SpawnPlayerCompanions(stage, *player, message);
    if (OnEventMap()) player->m_stageRecord.eventMapFlag = 1;
    player->m_stageRecord.weddingRole = message.WeddingRole();
    StoreSeriesAndPreview(player->m_combat, message, false);
    AttachRideEffects(*player, message);
    player->SetbRenderAutoHuntIcon(message.AutoHuntIcon());
  } else {
    jObject_MyPlayer* own =
        CreateMyPlayer(stage, LoadAvatarPart(base_look), GetAvatarPart(base_look), type_id, 0,
                       pos_x, pos_y, facing);
    if (own == nullptr) return;
    own->name.Assign(name);
    own->serverId = character_id;
    own->m_bodyAvatarId = base_look;
    StoreOwnIdentity(*own, message);
    CheckPcBangType(message);
    stage.LocalPlayer = own;
    UpdateWarMembers(message, character_id);
    RequestProfileBoard(stage, message);
    StartOwnMapTimer(*own);
    ResolveEquipment(message, true);
    const PlayerEquipIds ids = EquipIds(message);
    ApplyMyPlayerEquipLook(stage, own, ids);
    const uint8_t own_pc_bang_type = own->m_appearance.pcBangType;
    ApplyPartLayers(own->Layer(kLayerWeapon), own->Layer(kLayerWeapon2), own->Layer(kLayerDress),
                    message, message.PartValueFlagA() != 0, message.PartValueFlagB() != 0,
                    own_pc_bang_type);
    ApplyForms(stage, *own, message);
    DressCharacterWindowAvatars(stage, message, ids, *own);
    if (jMapView* view = g_pProject->GetMapView()) {
      view->SetCameraX(static_cast<float>(pos_x - GetScreenWidth() / 2));
      view->SetCameraY(static_cast<float>(pos_y - GetScreenHeight() / 2) - 90.0f);
    }
    AttachRideEffects(*own, message);
    SpawnOwnCompanions(stage, *own, message);
    own->m_weddingRole = message.WeddingRole();
    StoreSeriesAndPreview(own->m_combat, message, true);
    SwitchOffActiveSkills(stage, 0);
    // The server's word on the running bot: 0 stops it, 1 starts it over.
    if (GetAutoHuntPort().AutoHuntRunning())
      GetAutoHuntPort().SetRunning(message.AutoHuntIcon() != 0);
  }
  SendStatusMessages(message);
}

}  // namespace vaelmoor
