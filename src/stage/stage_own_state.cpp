#include "stage/stage_own_state.h"

#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"

namespace vaelmoor {

ReviveRules StageOwnState::Revive() {
  return {};
}

void StageOwnState::HideAutoHuntSubDialogs() {}

void StageOwnState::ShowReviveWindow() {}

void StageOwnState::KeepExperienceChange(int64_t) {}

int32_t StageOwnState::BonusTheme() {
  return 0;
}

int32_t StageOwnState::EventBonusKind() {
  return 0;
}

void StageOwnState::UpdatePetGrowth(int32_t, uint32_t) {}

void StageOwnState::OnOwnLevelUp() {}

void StageOwnState::OnLevelUp(const uint8_t*) {}

void StageOwnState::RefreshQuestGuide() {}

void StageOwnState::AddBuffIcons(uint32_t id, uint32_t duration) {
  if (g_pMyStage != nullptr)
    AddBuffIcon(*g_pMyStage, static_cast<int32_t>(id), static_cast<int32_t>(duration));
}

void StageOwnState::RemoveBuffIcons(uint32_t id) {
  if (g_pMyStage != nullptr) RemoveBuffIcon(*g_pMyStage, static_cast<int32_t>(id));
}

void StageOwnState::OnTorchLight(const uint8_t*) {}

void StageOwnState::AfterMapBuffs() {
  if (g_pMyStage == nullptr) return;
  if (CGUIDialog* bar = FindDialog(18609)) {
    for (int32_t p = bar->controls.GetSize() - 1; p >= 0; --p) {
      const CGUIControl* icon = bar->controls.GetAt(p);
      if (icon != nullptr && icon->type == kGuiSlot) bar->RemoveControl(icon->id);
    }
  }
  ApplySoulFormSkills(*g_pMyStage, 0);
}

void StageOwnState::UpdateQuestTracker() {}

void StageOwnState::SetPlayerDisplayValue(int32_t, int32_t) {}

void StageOwnState::LoadOptions() {}

void StageOwnState::ClearBuffDurations() {
  if (g_pMyStage == nullptr) return;
  g_pMyStage->BuffBarsData().BuffTimes = {};
  g_pMyStage->BuffBarsData().SkillBuffTimes = {};
}

bool StageOwnState::SuppressFieldEffects() {
  return false;
}

void StageOwnState::OnPickupEffect(const uint8_t*) {}

void StageOwnState::ShowQuestRewardDialog() {
  CGUIDialog* dialog = FindDialog(16024);
  if (dialog == nullptr) return;
  CGUIDialog::ClearFocus();
  dialog->SetVisible(1);
  dialog->Refresh();
  CGUIDialog* top = GUIManager.TopDialog();
  if (top != nullptr && top != dialog) top->OnFocusOut();
  dialog->focus = 1;
}

void StageOwnState::BroadcastOwnSync() {}

void StageOwnState::OnOwnInfoForBoardGame() {}

void StageOwnState::RebuildQuestTrees() {}

}  // namespace vaelmoor
