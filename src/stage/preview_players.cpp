/*
 * Owns the preview figures and fills them for the windows that show them. The helpers fetch a
 * figure through Get, which gives null until Create has run, and then return without doing
 * anything. OwnAvatarA and OwnAvatarB only borrow two of the figures, so they have to be cleared
 * before those are deleted. The beauty shop's figure gets its body and its clothes in separate
 * calls.
 */
#include "stage/preview_players.h"

#include "gui/beauty_shop_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/user_info_ids.h"
#include "objects/objects_state.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "stage/character_equipment.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

PreviewPlayers g_previewPlayers;

constexpr int32_t kPreviewKind = 1001;

void DressBeautyFigureIn(const std::array<int32_t, 11>& parts) {
  jObject_Player* figure = BeautyPreviewCharacter();
  if (figure == nullptr) return;
  const PlayerEquipIds look = EquipIdsFromWords(parts);
  // The stage may not exist yet, so the overload that needs none covers that case.
  if (g_pMyStage != nullptr)
    ApplyPlayerEquipLook(*g_pMyStage, figure, look);
  else
    ApplyPlayerEquipLook(figure, look);
}

}  // namespace

jObject_Player* PreviewPlayers::Get(int32_t number) const {
  // Numbers start at 1 and the array at 0, so figure 3 sits in slot 2.
  if (number < 1 || number > kCount) return nullptr;
  return figures_[static_cast<size_t>(number - 1)].get();
}

void PreviewPlayers::Create() {
  // Releasing first keeps OwnAvatarA and OwnAvatarB from pointing at figures that the loop
  // replaces.
  Release();
  for (auto& figure : figures_) {
    figure = std::make_unique<jObject_Player>();
    figure->Reset();
  }
  OwnAvatarA = Get(kOwnFigure);
  OwnAvatarB = Get(kOwnSecondFigure);
}

void PreviewPlayers::Release() {
  // Each pointer is cleared only if it still refers to the figure here; one set to something else
  // is left alone. This must precede the reset below, after which Get returns null and the
  // comparison could not match.
  if (OwnAvatarA != nullptr && OwnAvatarA == Get(kOwnFigure)) OwnAvatarA = nullptr;
  if (OwnAvatarB != nullptr && OwnAvatarB == Get(kOwnSecondFigure)) OwnAvatarB = nullptr;
  for (auto& figure : figures_) figure.reset();
}

PreviewPlayers& GetPreviewPlayers() {
  return g_previewPlayers;
}

void CreatePreviewPlayers() {
  g_previewPlayers.Create();
}

void ResetPreviewPlayers() {
  g_previewPlayers.Release();
}

jObject_Player* OwnPreviewPlayer() {
  return g_previewPlayers.Get(PreviewPlayers::kOwnFigure);
}

jObject_Player* BeautyPreviewCharacter() {
  return g_previewPlayers.Get(PreviewPlayers::kBeautyFigure);
}

void CopyToPartnerFigure(MyStage& stage, const jObject_Player& player) {
  jObject_Player* figure = g_previewPlayers.Get(PreviewPlayers::kPartnerFigure);
  if (figure == nullptr) return;
  // The last equipment id selects the body, for both the sprite and its motions.
  const int32_t look = player.m_equipIds[jObject_Player::kEquipIds - 1];
  figure->sprite = LoadAvatarPart(look);
  figure->motionSet = GetAvatarPart(look);
  figure->name = player.name;
  figure->typeId = kPreviewKind;
  figure->inUse = 1;
  figure->active = 1;
  figure->SetVisible(1);
  figure->SetMotion(0);
  figure->SetFrame(0);
  figure->CopyLook(player);
  ApplyPlayerEquipLook(stage, figure, StoredEquipIds(player));
  // The soul parts are emptied last, so anything the copy or the dressing put there is gone.
  figure->ResetSoulDressPart();
  figure->ResetSoulEyePart();
  figure->ResetSoulFacePart();
  figure->ResetSoulHairPart();
  figure->ResetSoulMantlePart();
  figure->ResetSoulWeaponPart();
  figure->ResetSoulHair2Part();
}

void ClearPlayerProfile() {
  GetStageState().CharacterInfoCopy.fill(0);
  // A window that does not exist is skipped.
  for (uint32_t id : {kUserInfoDialogId, kMessengerUserInfoDialogId})
    if (CGUIDialog* d = FindDialog(id)) d->SetVisible(0);
}

void SetBeautyPreviewBody(int32_t lookValue) {
  jObject_Player* figure = BeautyPreviewCharacter();
  if (figure == nullptr) return;
  figure->sprite = LoadAvatarPart(lookValue);
  figure->motionSet = GetAvatarPart(lookValue);
}

void PrepareBeautyPreviewCharacter(int32_t lookValue) {
  jObject_Player* figure = BeautyPreviewCharacter();
  if (figure == nullptr) return;
  // Only the body is set here; the clothes follow through DressBeautyPreviewCharacter.
  SetBeautyPreviewBody(lookValue);
  figure->typeId = kPreviewKind;
  figure->inUse = 1;
  figure->active = 1;
  figure->SetVisible(1);
  figure->SetAction(0);
}

void DressBeautyPreviewCharacter() {
  DressBeautyFigureIn(GetStageState().BeautyPreviewParts);
}

void RedressBeautyPreviewCharacter() {
  const CGUIDialog* shop = FindDialog(kBeautyShopDialogId);
  if (shop == nullptr || shop->visible == 0) return;
  const StageState& s = GetStageState();
  // Works on a copy, so blanking parts to -1 for the partial preview leaves the stage's own choice
  // intact.
  std::array<int32_t, 11> parts = s.BeautyPreviewParts;
  if (s.BeautyPreviewPartial != 0) {
    // Look positions 5, 7 and 8 stay; the resource reset's own rule, wider than the button's.
    for (size_t k = 0; k < parts.size(); ++k)
      if (k != 4 && k != 6 && k != 7) parts[k] = -1;
  }
  DressBeautyFigureIn(parts);
}

}  // namespace vaelmoor
