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
#include "stage/character_forms.h"
#include "stage/character_window_avatars.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_map.h"
#include "stage/my_stage_notice_board.h"
#include "stage/my_stage_spawning.h"
#include "stage/my_stage_world_data.h"
#include "stage/riding_costume.h"
#include "stage/stage_state.h"
#include "stage/status_message.h"
#include "state/my_info_state.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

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

RideEffects RideEffectsOf(const FieldMsg30& m) {
  return {m.AuraItemId(), m.MountKind(), m.MountValue(), m.VehicleItemId()};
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

// Another character on the wedding stage (theme 101, stage 3) wears its role's costume: the
// groom (role 1, body kind 1) faces right in pair 1, the bride (role 2, body kind 2) faces left in
// pair 2 with pair 3 on the layer the own costume step gives it.
void DressWeddingStageCostume(MyStage& stage, jObject_Player& player, int8_t role,
                              uint8_t bodyKind) {
  const StageState& s = GetStageState();
  const WeddingCostumeSet* set = stage.WorldData().WeddingSystem;
  if (s.CurrentTheme != 101 || s.CurrentStage != 3 || set == nullptr) return;
  if (role != bodyKind || role != player.m_stageRecord.weddingRole) return;
  if (role == 1) {
    player.direction = 1;
    player.SetDressLayer(set->sprites[0], set->motions[0]);
  } else if (role == 2) {
    player.direction = -1;
    player.SetDressLayer(set->sprites[1], set->motions[1]);
    player.SetHairAccessoryLayer(set->sprites[2], set->motions[2]);
  }
}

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
    ApplyAppearancePartLayers(
        player->Layer(jObject_Player::kWeaponLayer), player->Layer(jObject_Player::kWeapon2Layer),
        player->Layer(jObject_Player::kDressLayer), message, message.PartValueFlagA() == 1,
        message.PartValueFlagB() == 1, message.PcBangType());
    ApplyForms(stage, *player, message);
    SpawnPlayerCompanions(stage, *player, message);
    if (OnEventMap()) player->m_stageRecord.eventMapFlag = 1;
    player->m_stageRecord.weddingRole = message.WeddingRole();
    DressWeddingStageCostume(stage, *player, message.WeddingRole(), message.BodyKind());
    StoreSeriesAndPreview(player->m_combat, message, false);
    AttachRideEffects(*player, RideEffectsOf(message));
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
    // The own look's wedding-stage step dresses the costume of this role.
    own->m_weddingRole = message.WeddingRole();
    CheckPcBangType(message);
    stage.LocalPlayer = own;
    UpdateWarMembers(message, character_id);
    RequestProfileBoard(stage, message);
    StartOwnMapTimer(*own);
    ResolveEquipment(message, true);
    const PlayerEquipIds ids = EquipIds(message);
    ApplyMyPlayerEquipLook(stage, own, ids);
    const uint8_t own_pc_bang_type = own->m_appearance.pcBangType;
    ApplyAppearancePartLayers(own->Layer(kLayerWeapon), own->Layer(kLayerWeapon2),
                              own->Layer(kLayerDress), message, message.PartValueFlagA() != 0,
                              message.PartValueFlagB() != 0, own_pc_bang_type);
    ApplyForms(stage, *own, message);
    DressCharacterWindowAvatars(stage, message, ids, *own);
    if (jMapView* view = g_pProject->GetMapView()) {
      view->SetCameraX(static_cast<float>(pos_x - GetScreenWidth() / 2));
      view->SetCameraY(static_cast<float>(pos_y - GetScreenHeight() / 2) - 90.0f);
    }
    AttachRideEffects(*own, RideEffectsOf(message));
    SpawnOwnCompanions(stage, *own, message);
    StoreSeriesAndPreview(own->m_combat, message, true);
    SwitchOffActiveSkills(stage, 0);
    // The server's word on the running bot: 0 stops it, 1 starts it over.
    if (GetAutoHuntPort().AutoHuntRunning())
      GetAutoHuntPort().SetRunning(message.AutoHuntIcon() != 0);
  }
  SendStatusMessages(message);
}

}  // namespace vaelmoor
