#include "stage/stage_own_state.h"

#include "core/screen_size.h"
#include "field/field_state.h"
#include "field/options_port.h"
#include "field/realm_war_port.h"
#include "gamedata/item_database.h"
#include "gamedata/item_gates.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/pet_data.h"
#include "gui/feature_window_port.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/hud_bar_ids.h"
#include "gui/quest_tree_port.h"
#include "gui/relayout_hud_port.h"
#include "gui/war_result_panic_ids.h"
#include "objects/my_player_object.h"
#include "objects/pet_object.h"
#include "objects/player_object.h"
#include "scripting/item_quest_window.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_helper_tips.h"
#include "stage/stage_move_report.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_pets.h"
#include "world/scene_project.h"

namespace vaelmoor {

// Constant: the installed OwnStateLevelUp reads the war and event states the rules name.
ReviveRules StageOwnState::Revive() {
  return {};
}

// Constant: the installed OwnStateLevelUp hides the assistant's windows.
void StageOwnState::HideAutoHuntSubDialogs() {}

// The revive rules' last case, after the trade cancel and message 229: the top dialogs close,
// the revive window shows with the screen effect, the special maps add their window beside it,
// and the TraGr map takes the revive window away again.
void StageOwnState::ShowReviveWindow() {
  CloseTopDialogs();
  CGUIDialog* revive = FindDialog(kPanicDialogId);
  if (revive != nullptr) revive->SetVisible(1);
  GetRealmWarPort().PlayScreenEffect(3);
  if (IsMapInSpecialRanges()) {
    if (CGUIDialog* special = FindDialog(kYangyakResurrectionDialogId)) {
      special->SetVisible(1);
      special->Refresh();
    }
  }
  if (revive != nullptr && GetFeatureWindowPort().IsTraGrMap()) revive->SetVisible(0);
}

void StageOwnState::KeepExperienceChange(int64_t change) {
  GetStageState().KeptExperienceChange = change;
}

// Waits for: a writer of the stage's bonus theme (everything only reads BonusTheme).
int32_t StageOwnState::BonusTheme() {
  return 0;
}

// Waits for: a writer of the event bonus kind (everything only reads EventBonusKind).
int32_t StageOwnState::EventBonusKind() {
  return 0;
}

// A shown own pet's growth value follows its new total; a pet the database does not know keeps
// its value. The first pet is the own first pet's id, the second the id its object holds.
void StageOwnState::UpdatePetGrowth(int32_t which, uint32_t total) {
  if (g_pProject == nullptr) return;
  jObject_PET* pet = which == 0 ? g_pProject->GetPet(0) : g_pProject->petsB.At(0);
  if (pet == nullptr || pet->inUse == 0 || pet->visible == 0) return;
  int32_t id = pet->typeId;
  if (which == 0) id = g_pMyInfoState != nullptr ? g_pMyInfoState->Pets().ownPetA.id : 0;
  const PetRecord* record = GetItemDatabase().FindPet(id);
  if (record == nullptr) return;
  pet->amountInStep = static_cast<int32_t>(GetAmountWithinStep(*record, total));
}

// The own level-up: the quest tracker (the helper tips) and the stage's level-up byte.
void StageOwnState::OnOwnLevelUp() {
  if (g_pMyStage != nullptr) CheckHelperTips(*g_pMyStage);
  GetStageState().LevelUpByte = 1;
}

// Constant: the installed OwnStateLevelUp runs the level-up (message 93).
void StageOwnState::OnLevelUp(const FieldMsg93&) {}

// Waits for: QuestGuideRefresh and QuestGuideFill, named with no steps of their own.
void StageOwnState::RefreshQuestGuide() {}

void StageOwnState::AddBuffIcons(uint32_t id, uint32_t duration) {
  if (g_pMyStage != nullptr)
    AddBuffIcon(*g_pMyStage, static_cast<int32_t>(id), static_cast<int32_t>(duration));
}

void StageOwnState::RemoveBuffIcons(uint32_t id) {
  if (g_pMyStage != nullptr) RemoveBuffIcon(*g_pMyStage, static_cast<int32_t>(id));
}

// Constant: the installed OwnStateLevelUp lights message 113's firework; the stage keeps nothing.
void StageOwnState::OnTorchLight(const uint8_t*) {}

void StageOwnState::AfterMapBuffs() {
  if (g_pMyStage == nullptr) return;
  if (CGUIDialog* bar = FindDialog(kSkillIconStripDialogId)) {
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

// Message 911: the own player's display value, or that of every in-use, shown player with the
// server id (not only the first).
void StageOwnState::SetPlayerDisplayValue(int32_t character_id, int32_t value) {
  if (character_id == MyCharacterId) {
    if (g_pMyStage != nullptr && g_pMyStage->LocalPlayer != nullptr)
      g_pMyStage->LocalPlayer->m_displayValue = value;
    return;
  }
  if (g_pProject == nullptr) return;
  for (jObject_Player& player : g_pProject->players)
    if (player.inUse != 0 && player.visible != 0 && player.serverId == character_id)
      player.m_displayValue = value;
}

// The option file read again into the options dialog, then the interface settings file into
// the panel's saved place, the chat layout and the chat tab boxes.
void StageOwnState::LoadOptions() {
  GetOptionsPort().LoadOptionData();
  GetRelayoutHudPort().LoadGameUISettings(GetScreenHeight());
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
  CGUIDialog* dialog = FindDialog(kItemQuestDialogId);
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

void StageOwnState::RebuildQuestTrees() {
  GetQuestTreePort().RebuildQuestTrees();
}

}  // namespace vaelmoor
