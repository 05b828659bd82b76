// The entries of the area character list (68) and of the character information update (545).

#include <array>
#include <cstring>
#include <string>

#include "field/field_msg_layouts.h"
#include "net/wire_bytes.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "platform/crt_random.h"
#include "resources/resource_id_maps.h"
#include "resources/text_codec.h"
#include "stage/character_equipment.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_spawning.h"
#include "stage/riding_costume.h"
#include "stage/stage_state.h"
#include "stage/status_message.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// E0..E10 of a list entry (E10 is not carried) and their show flags.
constexpr EquipFields kListEquip = {{{84, 0},
                                     {76, 0},
                                     {80, 48},
                                     {88, 50},
                                     {56, 0},
                                     {68, 49},
                                     {72, 0},
                                     {60, 54},
                                     {64, 55},
                                     {96, 47},
                                     {0, 0}}};
constexpr size_t kListEntryBytes = 268;

std::u16string Text(const uint8_t* entry, size_t at, size_t width) {
  return DecodeNameField(reinterpret_cast<const char*>(entry + at), width, 0);
}

int8_t I8(const uint8_t* entry, size_t at) {
  return static_cast<int8_t>(entry[at]);
}

bool MapLoaded() {
  return g_pProject != nullptr && g_pProject->loaded != 0 && g_pProject->GetMapView() != nullptr;
}

jObject_Player* ShownPlayer(int32_t characterId) {
  for (jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.visible != 0 && p.serverId == characterId) return &p;
  return nullptr;
}

// The pet B name: the table text 1015322 for the two named dolls whose name reads as that
// number.
std::u16string PetBName(uint32_t pet_b_id, const std::u16string& name) {
  if ((pet_b_id == 9232111 || pet_b_id == 9232112) && name == u"1015322")
    return StringText(1015322);
  return name;
}

// The activity of a list entry in the character's fields.
void ApplyActivity(jObject_Player& p, const uint8_t* e) {
  PlayerStageRecord& r = p.m_stageRecord;
  const uint8_t code = e[44];
  const std::u16string text = Text(e, 228, 20);
  if (code == 2 || code == 3) {
    r.emoteKind = code == 2 ? 1 : 2;
    r.emoteVariant = static_cast<uint8_t>(CrtRand() % 3 + 1);
    p.SetAction(code == 2 ? 10 : 19);
  } else if (code == 99) {
    r.emoteBytes = {1, 1};
    p.SetAction(12);
  } else if (code >= 101 && code <= 103) {
    p.m_effectRecord.Reset();
    r.seated = 1;
    p.SetAction(14);
  } else if (code >= 110 && code <= 112) {
    r.boardBytes = {1, static_cast<uint8_t>(code == 110 ? 1 : 2)};
    r.boardShown = code == 112 ? 0 : 1;
    if (code != 112) r.boardText = text;
    p.SetAction(19);
  } else if (code >= 200 && code <= 203) {
    r.activity = code;
    r.activityText = text;
  } else {
    // Code 1 is shop kind 1; any other code less 2, kept 8 bits wide (0 gives 254).
    r.shopKind = code == 1 ? 1 : static_cast<uint8_t>(code - 2);
    r.shopTitle = Text(e, 178, 36);
  }
}

void SendListStatus(const uint8_t* e) {
  const auto id = static_cast<int32_t>(GetLe32(e));
  const auto id16 = static_cast<int16_t>(id);
  const int8_t status_a = I8(e, 43);
  if (status_a >= 81 && status_a <= 120)
    SendStatusMessage(FieldMsg702().Init().SetCharacterId(id).SetSkillId(33203).SetValue(e[43]), 0);
  if (status_a > 0)
    SendStatusMessage(FieldMsg367().Init().SetCharacterId(id16).SetGaugeValue(status_a), 0);
  if (const auto skill = static_cast<int32_t>(GetLe32(e + 220)); skill > 0)
    SendStatusMessage(FieldMsg380().Init().SetCharacterId(id16).SetSkillId(skill), 0);
  if (const auto shadow = static_cast<int32_t>(GetLe32(e + 224)); shadow > 0)
    SendStatusMessage(FieldMsg391().Init().SetCharacterId(id).SetState(shadow), 0);
  const uint8_t stance = e[250];
  // The third, second and first type-400 handlers.
  const int32_t stance_handler = stance == 1 || stance == 11   ? 2
                                 : stance == 2 || stance == 12 ? 1
                                 : stance == 4 || stance == 14 ? 0
                                                               : -1;
  if (stance_handler >= 0)
    SendStatusMessage(FieldMsg400().Init().SetCharacterId(id).SetSubKind(stance), stance_handler);
  const int8_t status_e = I8(e, 251);
  if (status_e == 1 || status_e == 2)
    SendStatusMessage(FieldMsg402().Init().SetCharacterId(id).SetSubKind(e[251]), 0);
  if (status_e == 4 || status_e == 5)
    SendStatusMessage(FieldMsg402().Init().SetCharacterId(id).SetSubKind(e[251]), 1);
  if (e[252] == 1) SendStatusMessage(FieldMsg403().Init().SetCharacterId(id).SetState(1), 0);
  if (e[253] == 1) SendStatusMessage(FieldMsg404().Init().SetCharacterId(id).SetState(1), 0);
  if (I8(e, 248) > 0)
    SendStatusMessage(FieldMsg399().Init().SetCharacterId(id).SetState(e[248]), 0);
  if (I8(e, 249) > 0)
    SendStatusMessage(FieldMsg958().Init().SetCharacterId(id).SetState(e[249]), 0);
  if (I8(e, 254) > 0)
    SendStatusMessage(FieldMsg478().Init().SetCharacterId(id).SetSkillId(I8(e, 254)).SetValue(0),
                      0);
  if (I8(e, 255) > 0)
    SendStatusMessage(FieldMsg478().Init().SetCharacterId(id).SetSkillId(32507).SetValue(e[255]),
                      0);
}

void SendInfoStatus(const uint8_t* e) {
  const auto id = static_cast<int32_t>(GetLe32(e));
  const int8_t aura = I8(e, 80);
  // Passed as it stands (the appearance message adds 100 to kinds 2 and 3).
  if (aura >= 1 && aura <= 3)
    SendStatusMessage(FieldMsg701().Init().SetCharacterId(id).SetState(e[80]).SetValue(
                          static_cast<int32_t>(GetLe32(e + 84))),
                      0);
  const int8_t level_aura = I8(e, 88);
  if (level_aura >= 1 && level_aura <= 20)
    SendStatusMessage(FieldMsg702().Init().SetCharacterId(id).SetSkillId(13310).SetValue(e[88]), 0);
  else if (level_aura >= 21 && level_aura <= 40)
    SendStatusMessage(FieldMsg702().Init().SetCharacterId(id).SetSkillId(14310).SetValue(
                          static_cast<uint8_t>(level_aura - 20)),
                      0);
  if (I8(e, 90) > 0)
    SendStatusMessage(FieldMsg835().Init().SetCharacterId(id).SetSkillId(33506).SetValue(e[90]), 0);
  if (e[92] != 0) SendStatusMessage(FieldMsg959().Init().SetCharacterId(id).SetState(e[92]), 0);
  if (e[91] != 0) SendStatusMessage(FieldMsg842().Init().SetCharacterId(id).SetState(e[91]), 0);
}

}  // namespace

void OnCharacterListEntry(MyStage& stage, const uint8_t* entry) {
  if (entry == nullptr || !MapLoaded()) return;
  // A private copy: the show flags zero their ids in it.
  std::array<uint8_t, kListEntryBytes> copy;
  std::memcpy(copy.data(), entry, copy.size());
  uint8_t* e = copy.data();
  const auto character_id = static_cast<int32_t>(GetLe32(e));
  if (ShownPlayer(character_id) != nullptr) return;
  const auto base_look = static_cast<int32_t>(GetLe32(e + 260));
  jObject_Player* player = CreatePlayer(
      stage, LoadAvatarPart(base_look), GetAvatarPart(base_look), e[36] == 1 ? 1001 : 1002, 0,
      static_cast<int16_t>(GetLe16(e + 32)), static_cast<int16_t>(GetLe16(e + 34)), 1);
  if (player == nullptr) return;
  jObject_Player& p = *player;
  PlayerStageRecord& r = p.m_stageRecord;
  r.bodyKind = e[36];
  p.name.Assign(Text(e, 4, 16));
  r.secondName = Text(e, 20, 12);
  p.serverId = character_id;
  p.m_look0 = e[37];
  p.m_look1 = e[38];
  p.m_lookClass = e[39];
  p.m_look5 = e[40];
  p.SetRideMode(e[45]);
  p.m_transformKind = e[46];
  r.pcBangGrade = e[53];

  MaskHiddenEquipment(e, kListEquip);
  StoreEquipIds(p, EquipIdsAt(e, kListEquip), base_look, false);
  ApplyActivity(p, e);

  const auto pet_id = static_cast<int32_t>(GetLe32(e + 92));
  const std::u16string pet_name = Text(e, 104, 16);
  const auto v1 = static_cast<int32_t>(GetLe32(e + 124));
  const auto v2 = static_cast<int32_t>(GetLe32(e + 128));
  const uint32_t deco = GetLe32(e + 132);
  SpawnPet(stage, pet_id, pet_name, e[120], v1, v2, 0, deco, 0, 0, &p, false);
  if (pet_id > 0) r.petA = {pet_id, pet_name, e[120], v1, v2, 0, deco, 0, 0};
  const auto pet_b_id = static_cast<int32_t>(GetLe32(e + 100));
  const std::u16string pet_b_name = PetBName(GetLe32(e + 100), Text(e, 136, 16));
  const auto b1 = static_cast<int32_t>(GetLe32(e + 156));
  const auto b2 = static_cast<int32_t>(GetLe32(e + 160));
  SpawnPetB(stage, pet_b_id, pet_b_name, e[152], b1, b2, 0, 0, 0, 0, &p, false);
  if (pet_b_id > 0) r.petB = {pet_b_id, pet_b_name, e[152], b1, b2};

  const StageState& s = GetStageState();
  if (s.WarpTheme == 10 && s.WarpStage >= 63 && s.WarpStage <= 68) r.eventMapFlag = 1;
  SendListStatus(e);
}

void OnCharacterInfoUpdate(MyStage& stage, const uint8_t* e) {
  if (e == nullptr || !MapLoaded()) return;
  jObject_Player* player = ShownPlayer(static_cast<int32_t>(GetLe32(e)));
  if (player == nullptr) return;
  jObject_Player& p = *player;
  PlayerStageRecord& r = p.m_stageRecord;
  p.m_soulForm = e[56];
  p.m_soulDressIndex = static_cast<int32_t>(GetLe32(e + 64));

  // A hidden E10 is stored as 0.
  const auto last = e[116] == 0 ? 0 : static_cast<int32_t>(GetLe32(e + 108));
  p.m_equipIds[10] = last;
  PlayerEquipIds ids = StoredEquipIds(p);
  ApplyPlayerEquipLook(stage, &p, ids);
  if (p.m_soulForm != 0) ApplyPlayerGrowthLook(stage, &p);

  const uint8_t riding = e[74];
  if (riding != 0 && stage.Map().SpecialMapFlag == 0) {
    if (const uint32_t costume = RidingCostumeOf(static_cast<uint32_t>(r.petA.id)); costume != 0) {
      p.m_equipIds[5] = static_cast<int32_t>(costume);
      ApplyPlayerEquipLook(stage, &p, StoredEquipIds(p));
    }
  }
  if (jObject_PET* pet = SpawnPet(stage, r.petA.id, r.petA.name, r.petA.level, r.petA.value1,
                                  r.petA.value2, 0, r.petA.decorationId, 0, 0, &p, false)) {
    if (riding == 0) {
      pet->appearFlag = 1;
    } else {
      pet->fadeState = 2;
      pet->fadeValue = 255.0f;
    }
  }
  const auto seance_id = static_cast<int32_t>(GetLe32(e + 44));
  if (jObject_Seance* spirit = SpawnSeance(stage, seance_id, e[48], &p, false)) {
    spirit->spawnByteA = p.m_look5;
    r.hasSeance = 1;
  } else {
    r.hasSeance = 0;
  }
  r.weddingRole = I8(e, 75);
  SendInfoStatus(e);
  p.m_bRenderAutoHuntIcon = e[156];
}

}  // namespace vaelmoor
