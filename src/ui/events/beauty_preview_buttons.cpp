#include "ui/events/beauty_preview_buttons.h"

#include <algorithm>
#include <cstddef>

#include "objects/my_player_object.h"
#include "stage/my_stage.h"
#include "stage/preview_players.h"
#include "stage/stage_state.h"

namespace vaelmoor {
namespace {

// The partial preview keeps the look's fifth and seventh ids (hair and eyes).
constexpr size_t kPartialHair = 4;
constexpr size_t kPartialEyes = 6;

void DressBeautyPreview(bool partial) {
  StageState& s = GetStageState();
  s.BeautyPreviewRotation = {};
  CopyBeautyPreviewParts(partial);
  // The figure's body goes back to the own look value as well (a tried skin comes off).
  if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr)
    SetBeautyPreviewBody(g_pMyStage->LocalPlayer->m_bodyAvatarId);
  s.BeautyPreviewPartial = partial ? 1 : 0;
  // Both resets take the tried looks off.
  s.PreviewSection9Id = 0;
  s.PreviewSection10Id = 0;
}

}  // namespace

void CopyBeautyPreviewParts(bool partial) {
  StageState& s = GetStageState();
  std::copy_n(s.BeautyPreviewLook.begin(), s.BeautyPreviewParts.size(),
              s.BeautyPreviewParts.begin());
  if (partial) {
    for (size_t i = 0; i < s.BeautyPreviewParts.size(); ++i)
      if (i != kPartialHair && i != kPartialEyes) s.BeautyPreviewParts[i] = -1;
  }
  DressBeautyPreviewCharacter();
}

void OnPreviewRestoreButton() {
  DressBeautyPreview(false);
}

void OnPreviewPartialButton() {
  DressBeautyPreview(true);
}

}  // namespace vaelmoor
