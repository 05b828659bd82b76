// The entries of the area character list (68) and of the character information update (545).

#include <array>
#include <span>
#include <string>

#include "field/character_info_entry.h"
#include "field/character_list_entry.h"
#include "field/field_msg_layouts.h"
#include "field/realm_war_port.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "objects/seance_object.h"
#include "platform/crt_random.h"
#include "platform/wide_text.h"
#include "resources/resource_id_maps.h"
#include "resources/text_codec.h"
#include "stage/character_equipment.h"
#include "stage/character_forms.h"
#include "stage/character_kite.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_notice_board.h"
#include "stage/my_stage_spawning.h"
#include "stage/riding_costume.h"
#include "stage/stage_state.h"
#include "stage/status_message.h"
#include "state/my_info_state.h"
#include "tables/string_tbl.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// A text field converted within its own width, whatever the bytes after it hold.
template <size_t Width>
std::u16string Text(const char (&field)[Width]) {
  return DecodeNameField(field, Width, 0);
}

// Both entry handlers test this before anything else, because the players they search and create
// belong to the project. A project without a map view counts as not loaded.
bool MapLoaded() {
  return g_pProject != nullptr && g_pProject->loaded != 0 && g_pProject->GetMapView() != nullptr;
}

// Only slots that are both in use and visible count. A character failing either test is absent to
// both handlers: the list handler treats its id as new, and the information update drops its
// entry. The project pointer is not tested here, so call MapLoaded first.
jObject_Player* ShownPlayer(int32_t characterId) {
  for (jObject_Player& p : g_pProject->players)
    if (p.inUse != 0 && p.visible != 0 && p.serverId == characterId) return &p;
  return nullptr;
}

// The activity of a list entry in the character's fields.
void ApplyActivity(jObject_Player& p, const CharacterListEntry& e) {
  const uint8_t code = e.activity;
  const std::u16string text = Text(e.activityText);
  if (code == 2 || code == 3) {
    // Fishing: the float out (state 1) or the rod held seated (state 2), with a catch kind.
    p.m_fishingState = static_cast<int8_t>(code == 2 ? 1 : 2);
    // A remainder of 0, 1 or 2 becomes kind 1, 2 or 3.
    p.m_marks.fishingKind = static_cast<int8_t>(CrtRand() % 3 + 1);
    p.SetAction(code == 2 ? 10 : 19);
  } else if (code == 99) {
    // Gathering: the work motion loops while the state is set.
    p.m_gatherState = 1;
    p.m_gatherStarted = 1;
    p.SetAction(12);
  } else if (code >= 101 && code <= 103) {
    // The remainder passes 1 to 3, so code 102 gives 2.
    FlyKite(p, p.m_effectRecord, code % 100);
  } else if (code >= 110 && code <= 112) {
    // At an omok board on side 1 or 2: the host shows the room sign with its title, a guest's
    // board lies at its feet.
    p.m_omokSeatA = 1;
    // Code 110 gives side 1 with the flag set, 111 side 2 with the flag set, and 112 side 2 with
    // the flag clear and no name assigned.
    p.m_omokSeatB = static_cast<int8_t>(code == 110 ? 1 : 2);
    p.m_omokFlag = code == 112 ? 0 : 1;
    if (code != 112) p.m_omokName.Assign(text);
    p.SetAction(19);
  } else if (code >= 200 && code <= 203) {
    // The board-game room sign the scene draws and the room invitation looks for.
    p.SetTitleText(text, code);
  } else {
    // Code 1 is shop kind 1; any other code less 2, kept 8 bits wide (0 gives 254, which the
    // signed sign kind reads as no shop).
    p.m_marks.shopSignKind = static_cast<int8_t>(code == 1 ? 1 : static_cast<uint8_t>(code - 2));
    // The shop title has its own field in the entry; the board branches above use activityText
    // instead.
    p.m_marks.shopTitle.Assign(Text(e.shopTitle));
  }
}

// Replays the entry's status values as field messages, so the message handlers apply them and not
// this code. The second argument of SendStatusMessage picks one of several handlers of a type,
// counted from 0. The values are tested independently: one entry can raise several messages, and
// one with all of them 0 raises none.
void SendListStatus(const CharacterListEntry& e) {
  const auto id = static_cast<int32_t>(e.characterId);
  // Messages 367 and 380 take the id in 16 bits; the other messages here take all 32.
  const auto id16 = static_cast<int16_t>(id);
  // This range raises two messages, since the next test takes every positive value: 90 sends 702
  // and then 367, while 50 sends 367 alone.
  if (e.statusA >= 81 && e.statusA <= 120)
    SendStatusMessage(BuildFieldMsg702(id, 33203, static_cast<uint8_t>(e.statusA)), 0);
  if (e.statusA > 0) SendStatusMessage(BuildFieldMsg367(id16, e.statusA), 0);
  if (e.statusB > 0) SendStatusMessage(BuildFieldMsg380(id16, e.statusB), 0);
  if (e.statusQ > 0)
    SendStatusMessage(FieldMsg391().Init().SetCharacterId(id).SetState(e.statusQ), 0);
  const uint8_t stance = e.stanceKind;
  // The third, second and first type-400 handlers.
  const int32_t stance_handler = stance == 1 || stance == 11   ? 2
                                 : stance == 2 || stance == 12 ? 1
                                 : stance == 4 || stance == 14 ? 0
                                                               : -1;
  // Stances 1 and 11 share a handler, but the message still carries the stance as it came, so 11
  // is sent as 11. A stance outside the three pairs leaves -1 and sends nothing.
  if (stance_handler >= 0) SendStatusMessage(BuildFieldMsg400(id, stance), stance_handler);
  const auto status_e = static_cast<uint8_t>(e.statusE);
  // Values 1 and 2 go to the first type-402 handler, 4 and 5 to the second. The value 3 matches
  // neither test and sends nothing.
  if (e.statusE == 1 || e.statusE == 2) SendStatusMessage(BuildFieldMsg402(id, status_e), 0);
  if (e.statusE == 4 || e.statusE == 5) SendStatusMessage(BuildFieldMsg402(id, status_e), 1);
  if (e.statusF == 1) SendStatusMessage(BuildFieldMsg403(id, 1), 0);
  if (e.statusG == 1) SendStatusMessage(BuildFieldMsg404(id, 1), 0);
  if (e.statusC > 0) SendStatusMessage(BuildFieldMsg399(id, static_cast<uint8_t>(e.statusC)), 0);
  if (e.statusD > 0) SendStatusMessage(BuildFieldMsg958(id, static_cast<uint8_t>(e.statusD)), 0);
  // Message 478 serves two values: statusH is itself the second argument with 0 after it, while
  // statusI follows the fixed 32507.
  if (e.statusH > 0) SendStatusMessage(BuildFieldMsg478(id, e.statusH, 0), 0);
  if (e.statusI > 0)
    SendStatusMessage(BuildFieldMsg478(id, 32507, static_cast<uint8_t>(e.statusI)), 0);
}

// The information update's counterpart of SendListStatus. It runs after the looks, the soul body
// and the companions have been applied, and the messages name the character by id only.
void SendInfoStatus(const CharacterInfoEntry& e) {
  const auto id = static_cast<int32_t>(e.characterId);
  // Passed as it stands (the appearance message adds 100 to kinds 2 and 3).
  if (e.auraKind >= 1 && e.auraKind <= 3)
    SendStatusMessage(
        BuildFieldMsg701(id, static_cast<uint8_t>(e.auraKind), static_cast<int32_t>(e.auraValue)),
        0);
  // The two halves of the range use different ids and both count from 1: 20 sends 13310 with 20,
  // 21 sends 14310 with 1, and 40 sends 14310 with 20. Values outside 1 to 40 send nothing.
  const int8_t level_aura = e.levelAura;
  if (level_aura >= 1 && level_aura <= 20)
    SendStatusMessage(BuildFieldMsg702(id, 13310, static_cast<uint8_t>(level_aura)), 0);
  else if (level_aura >= 21 && level_aura <= 40)
    SendStatusMessage(BuildFieldMsg702(id, 14310, static_cast<uint8_t>(level_aura - 20)), 0);
  if (e.statusJ > 0)
    SendStatusMessage(BuildFieldMsg835(id, 33506, static_cast<uint8_t>(e.statusJ)), 0);
  if (e.statusP != 0) SendStatusMessage(BuildFieldMsg959(id, e.statusP), 0);
  if (e.statusO != 0) SendStatusMessage(BuildFieldMsg842(id, e.statusO), 0);
}

// E0..E10 of a list entry in the look operations' order; the list carries no E10.
PlayerEquipIds EquipIds(const CharacterListEntry& e) {
  // The order is the slot order, so an id's position here decides its layer. The closing 0 stands
  // for E10, which OnCharacterInfoUpdate writes into slot 10 from its own entry.
  const std::array<uint32_t, 11> ids = {e.e0, e.e1, e.e2, e.e3, e.e4, e.e5,
                                        e.e6, e.e7, e.e8, e.e9, 0};
  std::array<int32_t, 11> words{};
  for (size_t i = 0; i < ids.size(); ++i) words[i] = static_cast<int32_t>(ids[i]);
  return EquipIdsFromWords(words);
}

// The part values of a list entry: A (when its flag is set, else 0) on the two weapon-side
// layers and the soul layer, B (when its flag is set) on the dress layer, and the
// internet-cafe type and grade on the three layers.
void ApplyListPartLayers(jObject_Player& p, const CharacterListEntry& e) {
  using L = jObject_Player;
  // The two flags behave differently when clear: without flag A the weapon layers are written with
  // 0, while without flag B the dress layer keeps the value it has.
  const int32_t value_a = e.partValueFlagA != 0 ? e.partValueA : 0;
  p.Layer(L::kWeaponLayer).SetPartValue(value_a);
  p.Layer(L::kWeapon2Layer).SetPartValue(value_a);
  // A character may have no soul weapon part, in which case the value is dropped here.
  if (CSpriteInstance* soul = p.GetPart(kSoulWeaponPartKind)) soul->SetPartValue(value_a);
  if (e.partValueFlagB != 0) p.Layer(L::kDressLayer).SetPartValue(e.partValueB);
  for (L::LayerIndex layer : {L::kWeaponLayer, L::kWeapon2Layer, L::kDressLayer})
    p.Layer(layer).SetPartFlags(e.pcBangType, e.pcBangGrade);
}

// Zeroes every id whose show flag is 0.
void MaskHidden(CharacterListEntry& e) {
  // E0, E1, E4 and E6 are not masked and stay as the entry gave them.
  if (e.showE2 == 0) e.e2 = 0;
  if (e.showE3 == 0) e.e3 = 0;
  if (e.showE5 == 0) e.e5 = 0;
  if (e.showE7 == 0) e.e7 = 0;
  if (e.showE8 == 0) e.e8 = 0;
  if (e.showE9 == 0) e.e9 = 0;
}

}  // namespace

// Creates one character from an area list entry. A null entry, a missing map or a character
// already shown ends it at once, so a repeated entry neither doubles nor refreshes anyone.
// Identity and appearance values are stored first, then the equipment ids, the form, the activity
// and the two pets. The status messages go last, because they refer to a character that must
// already exist under its id.
void OnCharacterListEntry(MyStage& stage, const uint8_t* entry) {
  if (entry == nullptr || !MapLoaded()) return;
  // A private copy: the show flags zero their ids in it.
  CharacterListEntry e = CharacterListEntry::From(entry);
  const auto character_id = static_cast<int32_t>(e.characterId);
  if (ShownPlayer(character_id) != nullptr) return;
  const auto base_look = static_cast<int32_t>(e.baseLookId);
  jObject_Player* player = CreatePlayer(stage, LoadAvatarPart(base_look), GetAvatarPart(base_look),
                                        e.bodyKind == 1 ? 1001 : 1002, 0, e.posX, e.posY, 1);
  // A failed creation drops the whole entry, its pets and status messages included.
  if (player == nullptr) return;
  jObject_Player& p = *player;
  PlayerStageRecord& r = p.m_stageRecord;
  r.bodyKind = e.bodyKind;
  p.name.Assign(Text(e.name));
  r.secondName = Text(e.secondName);
  // From here on ShownPlayer can match the character; the status messages at the end carry the
  // same id.
  p.serverId = character_id;
  p.m_look0 = e.lookBytes[0];
  p.m_look1 = e.lookBytes[1];
  p.m_lookClass = e.lookBytes[2];
  // The same byte also goes to the appearance's lookValue and to the name roll's colour below, so
  // a change to one of the three belongs in all of them.
  p.m_look5 = e.lookByte5;
  p.SetRideMode(e.formMode);
  p.m_transformKind = e.formKind;
  r.pcBangGrade = e.pcBangGrade;
  // A listed character keeps no float settings (an appearance gives 3.0 and 20.0).
  p.m_floatSettings = {0.0f, 0.0f};
  CharacterAppearanceValues& v = p.m_appearance;
  v.visibilityMode = e.visibilityMode;
  v.pcBangType = e.pcBangType;
  v.pcBangValue = e.pcBangValue;
  v.lookValue = e.lookByte5;
  v.valueK = e.valueK;
  v.flagM = e.flagM != 0 ? 1 : 0;
  v.lookExtra = e.lookExtra;
  p.m_marks.nameRoll.SetColor(e.lookByte5);

  // Must come before EquipIds copies the ids, or hidden pieces would be stored as worn.
  MaskHidden(e);
  StoreEquipIds(p, EquipIds(e), base_look, false);
  ApplyListPartLayers(p, e);
  // Depends on SetRideMode having run above; the form itself comes from the entry's formKind.
  if (RideMode(p) == 3) ApplyMonsterForm(p, e.formKind);
  ApplyActivity(p, e);

  const auto pet_id = static_cast<int32_t>(e.petId);
  const std::u16string pet_name = Text(e.petName);
  SpawnPet(stage, pet_id, pet_name, e.petLevel, e.petValue1, e.petValue2, 0, e.petDecoId, 0, 0, &p,
           false);
  // OnCharacterInfoUpdate spawns the pet again from this record and not from its own entry, so the
  // record has to hold the same values as the call above. An id of 0 or less leaves the record
  // untouched.
  if (pet_id > 0)
    r.petA = {pet_id, pet_name, e.petLevel, e.petValue1, e.petValue2, 0, e.petDecoId, 0, 0};
  const auto pet_b_id = static_cast<int32_t>(e.petBId);
  // The name is settled once, so that the pet object and the record get the same text.
  const std::u16string pet_b_name = PetBName(e.petBId, Text(e.petBName));
  SpawnPetB(stage, pet_b_id, pet_b_name, e.petBLevel, e.petBValue1, e.petBValue2, 0, 0, 0, 0, &p,
            false);
  if (pet_b_id > 0) r.petB = {pet_b_id, pet_b_name, e.petBLevel, e.petBValue1, e.petBValue2};

  const StageState& s = GetStageState();
  // The flag is only set here, for stages 63 to 68 of theme 10, and not cleared for other stages.
  if (s.WarpTheme == 10 && s.WarpStage >= 63 && s.WarpStage <= 68) r.eventMapFlag = 1;
  SendListStatus(e);
}

// Completes a character that already exists. It creates none, so an update for a character not yet
// shown is lost. Order matters throughout: the soul values and equipment ids are stored on the
// character first, because the look, soul and ride steps after them read them back. It also relies
// on what the list entry left in the stage record, such as the pet and the body kind.
void OnCharacterInfoUpdate(MyStage& stage, const uint8_t* entry) {
  if (entry == nullptr || !MapLoaded()) return;
  const CharacterInfoEntry e = CharacterInfoEntry::From(entry);
  jObject_Player* player = ShownPlayer(static_cast<int32_t>(e.characterId));
  if (player == nullptr) return;
  jObject_Player& p = *player;
  PlayerStageRecord& r = p.m_stageRecord;
  CharacterAppearanceValues& v = p.m_appearance;
  // The profile holds up the character's notice board.
  v.profileValue = e.profileValue;
  // The span covers the whole text field, so the builder receives its fixed size and not the
  // length up to a terminator.
  const FieldMsg544 board = BuildProfileBoardRecord(
      p.serverId, e.profileValue,
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(e.profileText),
                               sizeof(e.profileText)));
  SetNoticeBoard(stage, board.data(), FieldMsg544::kBytes);
  v.look6 = e.lookBytes67[0];
  v.look7 = e.lookBytes67[1];
  for (jObject_Player::LayerIndex layer :
       {jObject_Player::kWeaponLayer, jObject_Player::kWeapon2Layer})
    p.Layer(layer).SetEnchantFlag(e.partByte);
  v.flagN.fill(e.flagN != 0 ? 1 : 0);
  p.m_soulForm = e.soulForm;
  // The soul weapon part keeps its own copy of the soul form, so both have to change together.
  if (CSpriteInstance* soul = p.GetPart(kSoulWeaponPartKind)) soul->b1 = e.soulForm;
  p.m_soulLevel = static_cast<int32_t>(e.soulValue);
  p.m_soulDressIndex = static_cast<int32_t>(e.soulDressId);
  v.soulOwnerId = p.serverId;
  p.m_effectItemId = static_cast<int32_t>(e.auraItemId);
  v.valueR = e.valueR;
  v.valueT = e.valueT;
  v.valueU = e.valueU;
  RealmWarPort& war = GetRealmWarPort();
  war.UpdateWarMember(RealmWar::kFateWar, static_cast<int8_t>(e.fateWarSide), p.serverId);
  // One side value serves both chaos wars; the fate war has its own.
  const auto chaos_side = static_cast<int8_t>(e.chaosWarSide);
  war.UpdateWarMember(RealmWar::kChaosWar, chaos_side, p.serverId);
  war.UpdateWarMember(RealmWar::kChaosServerWar, chaos_side, p.serverId);
  p.m_look3 = e.lookBytes34[0];
  p.m_look4 = e.lookBytes34[1];

  // A hidden E10 is stored as 0.
  const auto last = e.showE10 == 0 ? 0 : static_cast<int32_t>(e.e10);
  // Written before StoredEquipIds reads the ids back, so that the look applied next includes it.
  p.m_equipIds[10] = last;
  PlayerEquipIds ids = StoredEquipIds(p);
  ApplyPlayerEquipLook(stage, &p, ids);
  AttachRideEffects(p, {e.auraItemId, e.mountKind, e.mountValue, e.vehicleItemId});
  // Uses the soul form and dress index stored above. The part value is set last, on the part as it
  // stands after the soul body and the growth look, and replaces the value the list entry gave it.
  if (p.m_soulForm != 0) {
    TakeSoulBody(p, static_cast<uint32_t>(p.m_soulDressIndex));
    ApplyPlayerGrowthLook(stage, &p);
    if (CSpriteInstance* soul = p.GetPart(kSoulWeaponPartKind)) soul->SetPartValue(e.soulPartValue);
  }
  if (RideMode(p) == 6) ApplyBodyForm(stage, p, p.m_transformKind);

  const uint8_t riding = e.ridingPet;
  if (riding != 0 && stage.Map().SpecialMapFlag == 0) {
    // The pet id comes from the stored record, and a costume of 0 means there is none for that
    // pet. When there is one it overwrites slot 5, and the look has to be applied a second time to
    // show it.
    if (const uint32_t costume = RidingCostumeOf(static_cast<uint32_t>(r.petA.id)); costume != 0) {
      p.m_equipIds[5] = static_cast<int32_t>(costume);
      ApplyPlayerEquipLook(stage, &p, StoredEquipIds(p));
    }
  }
  // The spawn can yield no pet, and then neither the appear flag nor the fade is set.
  if (jObject_PET* pet = SpawnPet(stage, r.petA.id, r.petA.name, r.petA.level, r.petA.value1,
                                  r.petA.value2, 0, r.petA.decorationId, 0, 0, &p, false)) {
    if (riding == 0) {
      pet->appearFlag = 1;
    } else {
      pet->fadeState = 2;
      pet->fadeValue = 255.0f;
    }
  }
  const auto seance_id = static_cast<int32_t>(e.seanceId);
  if (jObject_Seance* spirit = SpawnSeance(stage, seance_id, e.seanceLevel, &p, false)) {
    spirit->spawnByteA = p.m_look5;
    r.hasSeance = 1;
  } else {
    // Written in the failing case too, so an update without a spirit clears the mark of an earlier
    // one.
    r.hasSeance = 0;
  }
  r.weddingRole = e.weddingRole;
  DressWeddingStageCostume(stage, p, e.weddingRole, r.bodyKind);
  p.m_combat.seriesStep = static_cast<uint8_t>(GetSeriesStep(static_cast<int32_t>(e.seriesItemId)));
  SendInfoStatus(e);
  v.valueQ = e.valueQ;
  v.recordCode = e.recordCode;
  p.SetbRenderAutoHuntIcon(e.autoHuntIcon);
}

// Both conditions must hold: doll 9232111 with the name 1015322 gets the table text, the same doll
// with another name keeps it, and any other pet keeps even those digits.
std::u16string PetBName(uint32_t petBId, const std::u16string& name) {
  if ((petBId == 9232111 || petBId == 9232112) && WToI(name) == 1015322) return StringText(1015322);
  return name;
}

}  // namespace vaelmoor
