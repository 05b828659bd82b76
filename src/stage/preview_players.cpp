#include "stage/preview_players.h"

#include "objects/objects_state.h"
#include "objects/player_equip_look.h"
#include "objects/player_object.h"
#include "resources/resource_id_maps.h"
#include "stage/my_stage.h"
#include "stage/my_stage_characters.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

PreviewPlayers g_previewPlayers;

constexpr int32_t kPreviewKind = 1001;

}  // namespace

jObject_Player* PreviewPlayers::Get(int32_t number) const {
  if (number < 1 || number > kCount) return nullptr;
  return figures_[static_cast<size_t>(number - 1)].get();
}

void PreviewPlayers::Create() {
  Release();
  for (auto& figure : figures_) {
    figure = std::make_unique<jObject_Player>();
    figure->Reset();
  }
  OwnAvatarA = Get(kOwnFigure);
  OwnAvatarB = Get(kOwnSecondFigure);
}

void PreviewPlayers::Release() {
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

void SetBeautyPreviewBody(int32_t lookValue) {
  jObject_Player* figure = BeautyPreviewCharacter();
  if (figure == nullptr) return;
  figure->sprite = LoadAvatarPart(lookValue);
  figure->motionSet = GetAvatarPart(lookValue);
}

void PrepareBeautyPreviewCharacter(int32_t lookValue) {
  jObject_Player* figure = BeautyPreviewCharacter();
  if (figure == nullptr) return;
  SetBeautyPreviewBody(lookValue);
  figure->typeId = kPreviewKind;
  figure->inUse = 1;
  figure->active = 1;
  figure->SetVisible(1);
  figure->SetAction(0);
}

void DressBeautyPreviewCharacter() {
  jObject_Player* figure = BeautyPreviewCharacter();
  if (figure == nullptr) return;
  const PlayerEquipIds look = EquipIdsFromWords(GetStageState().BeautyPreviewParts);
  if (g_pMyStage != nullptr)
    ApplyPlayerEquipLook(*g_pMyStage, figure, look);
  else
    ApplyPlayerEquipLook(figure, look);
}

}  // namespace vaelmoor
