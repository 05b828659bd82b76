#include "stage/stage_own_state.h"

#include "field/field_state.h"
#include "field/options_port.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_id_rules.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_helper_tips.h"
#include "stage/stage_move_report.h"

namespace vaelmoor {

// Waits for: the revive rules of the stage.
ReviveRules StageOwnState::Revive() {
  return {};
}

// Waits for: AutoHunt::HideSubDialogs reached from the stage (AutoHuntPort has no such call).
void StageOwnState::HideAutoHuntSubDialogs() {}

// The window of the fallen character, after the top windows closed: 71070 beside it on the
// special maps; none on the TraGr map. Waits for: the screen effect 3 (its holder is a feature's).
void StageOwnState::ShowReviveWindow() {
  CloseTopDialogs();
  CGUIDialog* death = FindDialog(70575);
  if (death != nullptr) death->SetVisible(1);
  if (IsMapInSpecialRanges()) {
    if (CGUIDialog* revive = FindDialog(71070)) {
      revive->SetVisible(1);
      revive->Refresh();
    }
  }
  if (death != nullptr && IsTraGrMap()) death->SetVisible(0);
}

// Waits for: the experience gauge's change.
void StageOwnState::KeepExperienceChange(int64_t) {}

// Waits for: the bonus theme.
int32_t StageOwnState::BonusTheme() {
  return 0;
}

// Waits for: the event bonus.
int32_t StageOwnState::EventBonusKind() {
  return 0;
}

// Waits for: the pet window's growth.
void StageOwnState::UpdatePetGrowth(int32_t, uint32_t) {}

// Waits for: the level-up effects of the stage.
void StageOwnState::OnOwnLevelUp() {}

// Constant: the installed OwnStateLevelUp runs the level-up (message 93).
void StageOwnState::OnLevelUp(const uint8_t*) {}

// Waits for: the quest guide.
void StageOwnState::RefreshQuestGuide() {}

void StageOwnState::AddBuffIcons(uint32_t id, uint32_t duration) {
  if (g_pMyStage != nullptr)
    AddBuffIcon(*g_pMyStage, static_cast<int32_t>(id), static_cast<int32_t>(duration));
}

void StageOwnState::RemoveBuffIcons(uint32_t id) {
  if (g_pMyStage != nullptr) RemoveBuffIcon(*g_pMyStage, static_cast<int32_t>(id));
}

// Waits for: the torch light.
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

void StageOwnState::UpdateQuestTracker() {
  if (g_pMyStage != nullptr) CheckHelperTips(*g_pMyStage);
}

// Waits for: the player display values.
void StageOwnState::SetPlayerDisplayValue(int32_t, int32_t) {}

// The option file read again into the options dialog. The interface settings that follow it are
// read by the re-layout when it places the windows.
void StageOwnState::LoadOptions() {
  GetOptionsPort().LoadOptionData();
}

void StageOwnState::ClearBuffDurations() {
  if (g_pMyStage == nullptr) return;
  g_pMyStage->BuffBarsData().BuffTimes = {};
  g_pMyStage->BuffBarsData().SkillBuffTimes = {};
}

// Waits for: a writer of the stage's effect-suppression byte (no message or step sets it).
bool StageOwnState::SuppressFieldEffects() {
  return false;
}

// Constant: the installed OwnStateLevelUp shows the summoning item's use (message 725).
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

void StageOwnState::BroadcastOwnSync() {
  if (g_pMyStage != nullptr) SendMoveReport(*g_pMyStage, MyCharacterId);
}

// Constant: the installed OwnStateLevelUp hands the own state to the QWKeeper game.
void StageOwnState::OnOwnInfoForBoardGame() {}

// Waits for: the quest trees.
void StageOwnState::RebuildQuestTrees() {}

}  // namespace vaelmoor
