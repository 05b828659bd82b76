#include "ui/events/info_window_case.h"

#include "field/field_stage_port.h"
#include "gamedata/event_map_rules.h"
#include "gui/feature_window_port.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_radio_button.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "objects/my_player_object.h"
#include "skills/event_games_port.h"
#include "stage/my_stage.h"
#include "stage/stage_state.h"
#include "state/ride_map_port.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/gui_sprite_table.h"
#include "ui/events/case_helpers.h"
#include "ui/events/guild_messenger_common.h"
#include "ui/events/guild_messenger_port.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kCharacterWindow = 10000;
constexpr uint32_t kInventoryWindow = 11000;
constexpr uint32_t kSkillWindow = 12000;
constexpr uint32_t kSoulSkillWindow = 18029;

// A game master's preview of the special stage keeps every window closed.
bool TutorialGuardRefuses() {
  if (!GetFieldStagePort().TutorialGuideExists() || !IsSpecialStageDialogOpen()) return false;
  AddGMNotice(u"[GM]Preview도중 Dialog를 열 수 없습니다.(개발자 전용 메시지)", 255, 0, 0, 1000);
  return true;
}

// The theme-106 event map refuses, but for its first stage.
bool TraGrMapRefuses() {
  if (!GetFeatureWindowPort().IsTraGrMap() || CurrentStage() == 1) return false;
  AddTextNotice(1010141, 255, 0, 0, 1600);
  return true;
}

// Shows a hidden dialog, hides a shown one; true when it is now shown.
bool Toggle(CGUIDialog& dialog) {
  dialog.SetVisible(dialog.visible != 0 ? 0 : 1);
  CGUIDialog::ClearFocus();
  return dialog.visible != 0;
}

// The top dialog loses the focus to the one just opened.
void TakeFocus(CGUIDialog& dialog) {
  if (CGUIDialog* top = GUIManager.TopDialog()) top->OnFocusOut();
  dialog.focus = 1;
}

void HideControls(CGUIDialog& dialog, uint32_t first, uint32_t last, uint32_t type) {
  for (uint32_t id = first; id <= last; ++id)
    if (CGUIControl* c = dialog.GetControl(id, type)) c->visible = 0;
}

bool InSoulForm() {
  const jObject_MyPlayer* own = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  return own != nullptr && own->m_soulForm != 0;
}

// The skill held on the mouse is dropped.
void ClearDraggedSkillSlot() {
  HeldSlotContent.Clear();
}

void OnInfoCharacterButton() {
  if (TutorialGuardRefuses() || TraGrMapRefuses()) return;
  CGUIDialog* window = FindDialog(kCharacterWindow);
  if (window == nullptr) return;
  if (Toggle(*window)) {
    HideControls(*window, 10026, 10029, kGuiStatic);
    TakeFocus(*window);
  }
}

void OnInfoInventoryButton() {
  if (TutorialGuardRefuses() || TraGrMapRefuses()) return;
  if (GetEventGamesPort().GambleOpen()) return;
  CGUIDialog* window = FindDialog(kInventoryWindow);
  if (window == nullptr) return;
  if (Toggle(*window)) {
    TakeFocus(*window);
    if (!InSoulForm()) {
      if (CGUIRadioButton* basic = window->GetRadioButton(11083)) basic->SetChecked(1, 1, 0);
      if (CGUIRadioButton* extended = window->GetRadioButton(11084)) extended->SetChecked(0, 1, 0);
    }
    return;
  }
  // Closed, it gives back the width its offer panel took.
  window->width = GuiFrameWidth(window->sprite, 0) + 31;
  window->UpdateRect();
}

void OnInfoSkillButton() {
  if (TutorialGuardRefuses() || TraGrMapRefuses()) return;
  if (InSoulForm()) {
    ClearDraggedSkillSlot();
    if (CGUIDialog* soul = FindDialog(kSoulSkillWindow)) {
      Toggle(*soul);
      soul->focus = 1;
      soul->Refresh();
    }
    return;
  }
  CGUIDialog* window = FindDialog(kSkillWindow);
  if (window == nullptr) return;
  const bool shown = Toggle(*window);
  ClearDraggedSkillSlot();
  HideControls(*window, 12120, 12126, kGuiButton);
  if (shown) TakeFocus(*window);
}

// The guild messenger opens on its guild page, or closes when shown.
void OnGuildMessengerButton() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  if (IsChaosServerWarLobby(theme, stage) || IsChaosServerWarStage(theme, stage))
    return ShowTextBox(1065207);
  if (TutorialGuardRefuses()) return;
  if (GetFeatureWindowPort().IsTraGrMap() && GetRideMapPort().MapEventFlag())
    return AddTextNotice(1065264, 255, 0, 0, 1600);
  GetGuildMessengerPort().ToggleMessengerWindow(GuildMessengerDialog(), 0, 1);
}

}  // namespace

bool InfoWindowCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case 29101:
      OnInfoCharacterButton();
      break;
    case 29102:
      OnInfoInventoryButton();
      break;
    case 29105:
      ShowTextBox(1010002);
      break;
    case 29128:
      OnGuildMessengerButton();
      break;
    default:
      OnInfoSkillButton();
      break;
  }
  return true;
}

}  // namespace vaelmoor
