// The two transit maps: the HUD is hidden while the player stands on one and the map move to
// its fixed destination goes out after 200 frames; elsewhere the HUD comes back.

#include <array>

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gui/character_hud_ids.h"
#include "gui/chat_ids.h"
#include "gui/energy_orb_panel_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/hud_bar_ids.h"
#include "gui/menu_ids.h"
#include "gui/minimap_ids.h"
#include "gui/musa_window_ids.h"
#include "gui/party_window_ids.h"
#include "gui/pet_toy_window_ids.h"
#include "gui/system_dialog_ids.h"
#include "net/field_msg_header.h"
#include "objects/event_map_port.h"
#include "objects/game_object.h"
#include "stage/my_stage.h"
#include "stage/my_stage_frame.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_skills.h"
#include "world/scene_project.h"

namespace vaelmoor {
namespace {

// The HUD's soul-shop button face: its own shown byte is what the draw and the reminder read.
jObject* SoulShopButton() {
  return g_pProject != nullptr ? g_pProject->ShopButtonObject : nullptr;
}

// Hides a visible dialog; true when it was visible.
bool HideIfVisible(uint32_t id) {
  CGUIDialog* dialog = FindDialog(id);
  if (dialog == nullptr || dialog->visible == 0) return false;
  dialog->SetVisible(0);
  return true;
}

void Show(uint32_t id) {
  if (CGUIDialog* dialog = FindDialog(id)) dialog->SetVisible(1);
}

void ShowIfHidden(uint32_t id) {
  CGUIDialog* dialog = FindDialog(id);
  if (dialog != nullptr && dialog->visible == 0) dialog->SetVisible(1);
}

int32_t DialogWidth(uint32_t id) {
  const CGUIDialog* dialog = FindDialog(id);
  return dialog != nullptr ? dialog->width : 0;
}

void MoveX(CGUIDialog& dialog, int32_t x) {
  dialog.SetLocation(x, dialog.y);
  dialog.UpdateRect();
}

// The dialogs with a restore flag, in the order the step hides and shows them.
struct Restorable {
  uint32_t id;
  uint8_t StageState::*flag;
};
constexpr std::array<Restorable, 7> kRestorable = {{
    {kSkillBuffBarDialogId, &StageState::HudRestoreSkillBuffBar},
    {kMinimapDialogId, &StageState::HudRestoreMinimap},
    {kChatWindowDialogId, &StageState::HudRestoreChat},
    {kPartyMemberDialogId, &StageState::HudRestoreParty},
    {kPartyOptionDialogId, &StageState::HudRestorePartyOptions},
    {kChatFilterBarDialogId, &StageState::HudRestoreChatTabs},
    {kSoulIconDialogId, &StageState::HudRestoreSoulWarrior},
}};

void HideHudForTransit(StageState& state) {
  state.HudHiddenForTransit = 1;
  if (IsDialogVisible(kMainMenuBarDialogId)) {
    HideIfVisible(kMainMenuBarDialogId);
    for (uint32_t id : kMenuBarSubmenuDialogIds) HideIfVisible(id);
    state.HudRestoreMain = 1;
  }
  if (HideIfVisible(kQuickSlotDialogId)) state.HudRestoreMain = 1;
  if (HideIfVisible(kSkillIconStripDialogId)) HideIfVisible(kBuffBarDialogId);
  for (const Restorable& r : kRestorable) {
    CGUIDialog* dialog = FindDialog(r.id);
    if (dialog == nullptr || dialog->visible == 0) continue;
    if (r.id == kChatWindowDialogId) dialog->ClearFocus();
    dialog->SetVisible(0);
    state.*r.flag = 1;
  }
  HideIfVisible(kExpBarDialogId);
  // The HUD's soul-shop button object: the menu face and the reminder read its own byte.
  if (jObject* shop = SoulShopButton(); shop != nullptr && shop->IsVisible() != 0)
    shop->SetVisible(0);
  for (int32_t i = 0; i < GUIManager.dialogList.GetSize(); ++i) {
    CGUIDialog* dialog = GUIManager.dialogList.GetAt(i);
    if (dialog == nullptr) continue;
    dialog->SetVisible(0);
    dialog->OnFocusOut();
  }
}

void SendTransitMove(StageState& state) {
  if (state.TransitMode == 1)
    state.MapMoveTarget = {27, 0, 450, 580};
  else
    state.MapMoveTarget = {3, 1, 450, 800};
  const auto& to = state.MapMoveTarget;
  const FieldMsg133 move =
      BuildFieldMsg133(static_cast<uint16_t>(to[0]), static_cast<uint16_t>(to[1]),
                       static_cast<uint16_t>(to[2]), static_cast<uint16_t>(to[3]));
  GetFieldServer().SendMapMove(move.data());
  state.TransitMode = 0;
  state.TransitMoveFrames = 0;
}

// The toy bar for the special skills of tab 0, with the state and pet bars laid out after it.
void RestoreToyBar(StageState& state) {
  if (g_pMyInfoState == nullptr) return;
  for (const SkillData& record : g_pMyInfoState->Skills().skillTab0) {
    if (record.id != 8 && record.id != 9 && record.id != 10) continue;
    state.SelectedSpecialSkill = record.id;
    ShowIfHidden(kEnergyBlastDialogId);
    state.ToyBarWidth = DialogWidth(kEnergyBlastDialogId);
    const int32_t soul = DialogWidth(kSoulIconDialogId);
    CGUIDialog* toyState = FindDialog(kToyBarDialogId);
    CGUIDialog* petState = FindDialog(kPetBarDialogId);
    if (toyState != nullptr && toyState->visible != 0) {
      MoveX(*toyState, state.ToyBarWidth + soul);
      if (petState != nullptr && petState->visible != 0)
        MoveX(*petState, soul + toyState->width + state.ToyBarWidth);
    } else if (petState != nullptr && petState->visible != 0) {
      MoveX(*petState, soul + state.ToyBarWidth);
    }
  }
}

void RestoreHud(StageState& state) {
  state.HudHiddenForTransit = 0;
  if (state.HudRestoreMain == 1) {
    Show(kQuickSlotDialogId);
    Show(kMainMenuBarDialogId);
    RestoreToyBar(state);
    state.HudRestoreMain = 0;
  }
  for (const Restorable& r : kRestorable) {
    if (state.*r.flag != 1) continue;
    Show(r.id);
    state.*r.flag = 0;
  }
  ShowIfHidden(kExpBarDialogId);
  if (jObject* shop = SoulShopButton();
      shop != nullptr && state.CurrentTheme > 0 && shop->IsVisible() == 0)
    shop->SetVisible(1);
  ShowIfHidden(kGameInfoTabDialogId);
  if (!GetEventMapPort().IsWhisperOfMonsterBattleMap(state.CurrentTheme, state.CurrentStage)) {
    CGUIDialog* buffPanel = FindDialog(kSkillIconStripDialogId);
    if (buffPanel != nullptr && buffPanel->visible == 0) {
      buffPanel->SetVisible(1);
      Show(kBuffBarDialogId);
    }
  }
}

}  // namespace

void UpdateTransitMaps(MyStage& stage) {
  StageState& state = GetStageState();
  if (state.TransitMode != 1 && state.TransitMode != 2) {
    RestoreHud(state);
    return;
  }
  HideHudForTransit(state);
  // The counter is tested before it grows: the move goes out on the 201st frame.
  if (state.TransitMoveFrames >= 200)
    SendTransitMove(state);
  else
    ++state.TransitMoveFrames;
}

}  // namespace vaelmoor
