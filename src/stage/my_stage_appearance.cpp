#include <array>
#include <cstring>
#include <string>

#include "core/screen_size.h"
#include "device/auto_hunt_port.h"
#include "field/field_state.h"
#include "field/realm_war_port.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "objects/my_player_object.h"
#include "objects/objects_state.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "resources/text_codec.h"
#include "stage/aura_state_port.h"
#include "stage/character_equipment.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/my_stage_spawning.h"
#include "stage/riding_costume.h"
#include "stage/status_message.h"
#include "world/map_view.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// Field offsets of the appearance message.
constexpr size_t kCharacterIdAt = 12;
constexpr size_t kNameAt = 16;
constexpr size_t kNameBytes = 20;
constexpr size_t kPosXAt = 60;
constexpr size_t kPosYAt = 62;
constexpr size_t kBodyKindAt = 64;
constexpr size_t kStatusAAt = 75;
constexpr size_t kFormModeAt = 76;
constexpr size_t kPetIdAt = 116;
constexpr size_t kBaseLookAt = 132;
constexpr size_t kRidingPetAt = 338;
constexpr size_t kFateWarSideAt = 376;
constexpr size_t kAutoHuntIconAt = 412;

// E0..E10 and the show flag that keeps each one (0: no flag).
constexpr EquipFields kEquipFields = {{{108, 0},
                                       {100, 0},
                                       {104, 218},
                                       {112, 220},
                                       {80, 0},
                                       {92, 219},
                                       {96, 0},
                                       {84, 360},
                                       {88, 361},
                                       {120, 217},
                                       {128, 224}}};

// A text field converted within its own width, whatever the bytes after it hold.
std::u16string FieldText(const uint8_t* field, size_t width) {
  return DecodeNameField(reinterpret_cast<const char*>(field), width, 0);
}

void SendStatusMessages(const FieldMsg30& m) {
  const uint32_t id = m.U32(kCharacterIdAt);
  const auto id16 = static_cast<uint16_t>(id);
  const auto status_a = static_cast<int8_t>(m.U8(kStatusAAt));
  if (status_a >= 81 && status_a <= 120)
    StatusMessage(702, 24).U32(12, id).U32(16, 33203).U8(20, m.U8(kStatusAAt)).Send(0);
  if (status_a > 0) StatusMessage(367, 20).U16(12, id16).U8(14, m.U8(kStatusAAt)).Send(0);
  const auto status_b = m.I32(248);
  if (status_b > 0) StatusMessage(380, 20).U16(12, id16).U32(16, m.U32(248)).Send(0);
  if (m.U8(359) != 0) StatusMessage(959, 20).U32(12, id).U8(16, m.U8(359)).Send(0);
  if (m.U8(358) != 0) StatusMessage(842, 20).U32(12, id).U8(16, m.U8(358)).Send(0);
  const auto status_e = static_cast<int8_t>(m.U8(254));
  if (status_e >= 0 && status_e % 10 <= 2)
    StatusMessage(402, 20).U32(12, id).U8(16, m.U8(254)).Send(0);
  else if (status_e >= 0 && status_e % 10 <= 5)
    StatusMessage(402, 20).U32(12, id).U8(16, m.U8(254)).Send(1);
  const uint8_t stance = m.U8(348);
  // Stances 10-11 reach the third type-400 handler, 12-13 the second, 14-15 the first.
  if (stance >= 10 && stance <= 15)
    StatusMessage(400, 20).U32(12, id).U8(16, stance).Send(2 - (stance - 10) / 2);
  if (m.U8(255) == 1) StatusMessage(403, 20).U32(12, id).U8(16, 1).Send(0);
  if (m.U8(256) == 1) StatusMessage(404, 20).U32(12, id).U8(16, 1).Send(0);
  if (static_cast<int8_t>(m.U8(252)) > 0)
    StatusMessage(399, 20).U32(12, id).U8(16, m.U8(252)).Send(0);
  if (static_cast<int8_t>(m.U8(253)) > 0)
    StatusMessage(958, 20).U32(12, id).U8(16, m.U8(253)).Send(0);
  const auto status_h = static_cast<int8_t>(m.U8(257));
  if (status_h > 0)
    StatusMessage(478, 24).U32(12, id).U32(16, static_cast<uint32_t>(status_h)).U8(20, 0).Send(0);
  if (static_cast<int8_t>(m.U8(259)) > 0)
    StatusMessage(835, 24).U32(12, id).U32(16, 33506).U8(20, m.U8(259)).Send(0);
  if (static_cast<int8_t>(m.U8(258)) > 0)
    StatusMessage(478, 24).U32(12, id).U32(16, 32507).U8(20, m.U8(258)).Send(0);
  const uint8_t aura = m.U8(349);
  if (aura == 1)
    StatusMessage(701, 24).U32(12, id).U8(16, 1).U32(20, m.U32(352)).Send(0);
  else if (aura == 2 || aura == 3)
    StatusMessage(701, 24)
        .U32(12, id)
        .U8(16, static_cast<uint8_t>(aura + 100))
        .U32(20, m.U32(352))
        .Send(0);
  const uint8_t level_aura = m.U8(356);
  if (level_aura >= 1 && level_aura <= 20)
    StatusMessage(702, 24).U32(12, id).U32(16, 13310).U8(20, level_aura).Send(0);
  else if (level_aura >= 21 && level_aura <= 40)
    StatusMessage(702, 24)
        .U32(12, id)
        .U32(16, 14310)
        .U8(20, static_cast<uint8_t>(level_aura - 20))
        .Send(0);
}

// Masks the hidden equipment ids, then puts the riding costume in E5 (the order matters: a
// hidden E5 still shows the costume).
void ResolveEquipment(FieldMsg30& m, bool riding_allowed) {
  MaskHiddenEquipment(m.data(), kEquipFields);
  if (!riding_allowed || m.U8(kRidingPetAt) == 0) return;
  if (const uint32_t costume = RidingCostumeOf(m.U32(kPetIdAt)); costume != 0)
    m.SetU32(kEquipFields[5].at, costume);
}

}  // namespace

void OnCharacterAppear(MyStage& stage, FieldMsg30& message) {
  if (g_pProject == nullptr || g_pProject->loaded == 0 || g_pProject->GetMapView() == nullptr)
    return;
  const auto character_id = static_cast<int32_t>(message.U32(kCharacterIdAt));
  const int32_t pos_x = static_cast<int16_t>(message.U16(kPosXAt));
  const int32_t pos_y = static_cast<int16_t>(message.U16(kPosYAt));
  const int8_t facing = pos_x < 300 ? 1 : -1;
  const auto base_look = static_cast<int32_t>(message.U32(kBaseLookAt));
  const int32_t type_id = message.U8(kBodyKindAt) == 1 ? 1001 : 1002;
  const std::u16string name = FieldText(message.data() + kNameAt, kNameBytes);

  if (character_id != MyCharacterId) {
    for (jObject_Player& player : g_pProject->players) {
      if (player.inUse == 0 || player.visible == 0 || player.serverId != character_id) continue;
      // Already shown: only its pending action is dropped.
      player.m_airState = player.m_actionArgB = player.m_actionStep = player.m_actionArgC = 0;
      player.m_pushState = player.m_pushAux = player.m_pushValue = 0;
      player.m_lockState = player.m_lockStateB = player.m_holdState = 0;
      return;
    }
    jObject_Player* player =
        CreatePlayer(stage, LoadAvatarPart(base_look), GetAvatarPart(base_look), type_id, 0, pos_x,
                     pos_y, facing);
    if (player == nullptr) return;
    NewPeerAnnouncePending = 1;
    player->name.Assign(name);
    player->serverId = character_id;
    player->m_rideMode = message.U8(kFormModeAt);
    GetRealmWarPort().UpdateWarMember(
        RealmWar::kFateWar, static_cast<int8_t>(message.U8(kFateWarSideAt)), character_id);
    ResolveEquipment(message, true);
    StoreEquipIds(*player, EquipIdsAt(message.data(), kEquipFields), base_look, true);
    player->SetbRenderAutoHuntIcon(message.U8(kAutoHuntIconAt));
  } else {
    jObject_MyPlayer* own =
        CreateMyPlayer(stage, LoadAvatarPart(base_look), GetAvatarPart(base_look), type_id, 0,
                       pos_x, pos_y, facing);
    if (own == nullptr) return;
    own->name.Assign(name);
    own->serverId = character_id;
    own->m_bodyAvatarId = base_look;
    stage.LocalPlayer = own;
    GetRealmWarPort().UpdateWarMember(
        RealmWar::kFateWar, static_cast<int8_t>(message.U8(kFateWarSideAt)), character_id);
    ResolveEquipment(message, true);
    ApplyMyPlayerEquipLook(stage, own, EquipIdsAt(message.data(), kEquipFields));
    if (jMapView* view = g_pProject->GetMapView()) {
      view->SetCameraX(static_cast<float>(pos_x - GetScreenWidth() / 2));
      view->SetCameraY(static_cast<float>(pos_y - GetScreenHeight() / 2) - 90.0f);
    }
    // The server's word on the running bot: 0 stops it, 1 starts it over.
    if (GetAutoHuntPort().AutoHuntRunning())
      GetAutoHuntPort().SetRunning(message.U8(kAutoHuntIconAt) != 0);
  }
  SendStatusMessages(message);
}

}  // namespace vaelmoor
