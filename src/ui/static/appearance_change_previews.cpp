#include "ui/static/appearance_change_previews.h"

#include <array>

#include "gamedata/item_data.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_static.h"
#include "objects/my_player_object.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "resources/text_renderer.h"
#include "stage/look_change_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_pockets.h"
#include "ui/dialogs/war_result_panic_dialogs.h"
#include "ui/static/preview_avatars.h"
#include "ui/static/static_content_state.h"
#include "ui/static/static_drawing.h"
#include "world/scene_project.h"

namespace vaelmoor {

namespace {

// Positions of slots 7, 8 and 20 and of slots 1 in the look's order (kLookSlots).
constexpr size_t kLookDress = 1;
constexpr size_t kLookHair = 4;
constexpr size_t kLookEyes = 6;
constexpr size_t kLookWeaponAccessory = 10;
constexpr size_t kLookHairAccessory = 9;

PlayerEquipIds ToEquipIds(const LookValues& v) {
  return EquipIdsFromWords(v);
}

void GiveBody(jObject_Player& avatar, int32_t body_id) {
  avatar.sprite = LoadAvatarPart(body_id);
  avatar.motionSet = GetAvatarPart(body_id);
}

void DrawAt(jObject_Player& avatar, double x, double y) {
  avatar.SetPos(x, y);
  avatar.DrawAvatar(DialogCameraPoint(), 0xFFFFFFFFu, 1.0f, 0);
}

// The preview avatar dressed in `look` on `body_id`, drawn at (x, y) and put back into the own
// body and look.
void DrawCandidate(int32_t body_id, const LookValues& look, double x, double y) {
  jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  const MyInfoState* own = OwnState();
  if (player == nullptr || own == nullptr) return;
  jObject_Player* preview = GetStaticContentState().avatars.PreviewAvatar.get();
  if (preview == nullptr) return;
  if (body_id != player->m_bodyAvatarId) GiveBody(*preview, body_id);
  ApplyPlayerEquipLook(preview, ToEquipIds(look), false);
  DrawAt(*preview, x, y);
  // Between frames the figure wears the own base body (as the local player holds it, loaded
  // from the same base body id) and current look.
  preview->sprite = player->sprite;
  preview->motionSet = player->motionSet;
  ApplyPlayerEquipLook(preview, ToEquipIds(CurrentLook(*own)), false);
}

void DrawLookChange(const CGUIStatic& control) {
  const MyInfoState* own = OwnState();
  const jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (own == nullptr || player == nullptr) return;
  const LookChangeState& change = GetLookChangeState();
  const ScreenPoint p = ControlPoint(control);
  DrawCandidate(player->m_bodyAvatarId,
                CandidateLook(*own, change.LookCouponPlace, change.LookPreviewItem), p.x,
                p.y + 30.0);
}

void DrawGenderChange(const CGUIStatic& control) {
  const MyInfoState* own = OwnState();
  const jObject_MyPlayer* player = g_pProject != nullptr ? g_pProject->GetMyPlayer() : nullptr;
  if (own == nullptr || player == nullptr) return;
  const LookChangeState& change = GetLookChangeState();
  const int32_t other = GenderPreviewBody(own->Character().sex, player->m_bodyAvatarId);
  const ScreenPoint p = ControlPoint(control);
  DrawCandidate(other,
                GenderChangeLook(change.LookFaceItem, change.LookHairItem, change.LookBodyItem),
                p.x, p.y);
}

void DrawItemName(int32_t x, int32_t y, int32_t item) {
  const char16_t* name = GetItemName(item);
  DrawStaticText(x, y, name != nullptr ? name : u"", 0x1001, 0xFFFFFFFFu);
}

void FlushText() {
  if (CTextRenderer* r = StaticTextRenderer()) r->Flush();
}

}  // namespace

LookValues CurrentLook(const MyInfoState& own) {
  LookValues v{};
  for (size_t i = 0; i < v.size(); ++i) {
    const auto slot = static_cast<size_t>(kLookSlots[i]);
    const ItemData& item = own.Pockets().equipment[slot];
    v[i] = (slot == 0 || slot == 1) && item.LookItemId > 0 ? item.LookItemId : item.itemId;
  }
  v[kLookHairAccessory] = 0;
  return v;
}

LookValues CandidateLook(const MyInfoState& own, uint16_t changeKind, int32_t candidate) {
  LookValues look = CurrentLook(own);
  if (changeKind == 7) look[kLookHair] = candidate;
  if (changeKind == 8) look[kLookEyes] = candidate;
  return look;
}

LookValues GenderChangeLook(int32_t eyes, int32_t hair, int32_t costume) {
  LookValues look{};
  look[kLookDress] = costume;
  look[kLookHair] = hair;
  look[kLookEyes] = eyes;
  look[kLookWeaponAccessory] = -1;
  return look;
}

int32_t GenderPreviewBody(uint8_t gender, int32_t baseBody) {
  return gender == 1 ? baseBody + 1 : baseBody - 1;
}

void AppearanceChangePreviews::Draw(CGUIStatic& control) {
  const ScreenPoint p = ControlPoint(control);
  const LookChangeState& change = GetLookChangeState();
  switch (control.id) {
    case kHairChangePreview:
    case kEyeChangePreview:
      return DrawLookChange(control);
    case kSexChangePreview:
      return DrawGenderChange(control);
    case kHairChangeItemName:
    case kEyeChangeItemName:
      DrawItemName(p.x, p.y + 40, change.LookPreviewItem);
      return FlushText();
    case kSexChangeItemNames:
      DrawItemName(p.x, p.y, change.LookFaceItem);
      DrawItemName(p.x, p.y + 26, change.LookHairItem);
      DrawItemName(p.x, p.y + 52, change.LookBodyItem);
      return FlushText();
    default:
      return;
  }
}

void AppearanceChangePreviews::Register(StaticCaseTable& table) {
  for (uint32_t id : {kSexChangePreview, kSexChangeItemNames, kHairChangePreview,
                      kHairChangeItemName, kEyeChangePreview, kEyeChangeItemName})
    table.draws.Register(id, *this);
}

}  // namespace vaelmoor
