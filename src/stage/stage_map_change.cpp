#include "stage/stage_map_change.h"

#include "field/quick_slots_port.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_buy_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_box_pshop.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/guild_window_ids.h"
#include "gui/item_work_ids.h"
#include "gui/key_config_ids.h"
#include "gui/messenger_window_ids.h"
#include "gui/npc_dialog_ids.h"
#include "gui/parcel_search_ids.h"
#include "gui/shared_control_ids.h"
#include "gui/shop_window_ids.h"
#include "gui/user_info_ids.h"
#include "resources/effect_resources.h"
#include "stage/encyclopedia.h"
#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"
#include "stage/my_stage_frame.h"
#include "stage/stage_frame_feature_port.h"
#include "stage/stage_state.h"
#include "stage/warp_preparation.h"
#include "state/my_info_state.h"
#include "state/own_buffs.h"
#include "state/own_trade.h"

namespace vaelmoor {
namespace {

// A dialog closed for the map change: focus cleared, hidden, its non-fixed controls gone.
void CloseDialog(CGUIDialog& dialog) {
  CGUIDialog::ClearFocus();
  dialog.SetVisible(0);
  dialog.RemoveNonFixedControls();
}

void CloseWhenVisible(uint32_t id) {
  CGUIDialog* dialog = FindDialog(id);
  if (dialog != nullptr && dialog->visible != 0) CloseDialog(*dialog);
}

void HideWhenVisible(uint32_t id) {
  CGUIDialog* dialog = FindDialog(id);
  if (dialog != nullptr && dialog->visible != 0) dialog->SetVisible(0);
}

void RemoveIcon(int32_t id) {
  if (g_pMyStage != nullptr) RemoveBuffIcon(*g_pMyStage, id);
}

constexpr int32_t kEffectGroupOfDialog71300 = 61;

}  // namespace

// An accepted change closes the help encyclopedia with its web window. Step 1's two boss-raid
// display bytes and its countdown word with its companion byte (themes 2000..2099, 400) are
// named only by role, so they are not kept.
void StageMapChange::BeginMapChange() {
  if (g_pMyStage != nullptr) CloseEncyclopedia(*g_pMyStage);
}

// Waits for: a feature that sets the world-event state word (its owner is left open and nothing
// writes it).
int32_t StageMapChange::WorldEventState() {
  return 0;
}

// The theme-9 overlay sprite goes (the next frame then hides its frame). The three stage fields
// the release also clears are not named.
void StageMapChange::ReleaseOverlaySprite() {
  if (g_pMyStage != nullptr) g_pMyStage->Frame().OverlaySprite.reset();
}

// The transit map's mode: 1 for theme 27 stage 21, 2 for stage 22; the stage keys wait on it.
void StageMapChange::SetTheme27Word(int32_t value) {
  GetStageState().TransitMode = static_cast<uint16_t>(value);
}

// Waits for: a reader of the faction-event flag (step 6 only keeps or clears it; nothing says
// what it holds back or which feature sets it).
void StageMapChange::ClearFactionEventFlag() {}

// The training stage keeps the live bank in the backup and starts its tutorial.
void StageMapChange::BackupQuickSlots() {
  if (g_pMyStage != nullptr) PrepareWarp(*g_pMyStage);
}

// The client's own click on the quick bar's bank switch.
void StageMapChange::ClickQuickSlotSwitch() {
  CGUIDialog* bar = FindDialog(kKeyConfigDialogId);
  if (bar == nullptr) return;
  if (CGUIControl* button = bar->GetControlById(kKeyConfigClearButton))
    bar->SendEvent(kGuiEventClicked, 0, button);
}

// The reply has told the server the shop and stall are left; the client's shop values go with
// the shop and its price dialog, so no stale owner or stall index is visited on the new map.
void StageMapChange::ClosePrivateShop() {
  StageState& shop = GetStageState();
  PrivateShopState = 0;
  shop.VisitedShopOwnerId = -1;
  if (g_pMyInfoState != nullptr) {
    g_pMyInfoState->ResetSlotMarks();
    uint32_t& stall = g_pMyInfoState->Trade().StallState;
    if (stall == 1) stall = 0;
  }
  shop.VisitedShopNpcId = -1;
  GUIHoverControl = nullptr;
  for (uint32_t id : {15000u, 14454u})
    if (CGUIDialog* dialog = FindDialog(id)) CloseDialog(*dialog);
}

void StageMapChange::CloseMapDialogs() {
  CloseWhenVisible(kGuildCreateDialogId);
  CloseWhenVisible(kGuildListDialogId);
  if (CGUIDialog* npc = FindDialog(kNpcDialogId); npc != nullptr && npc->visible != 0) {
    CGUIControl* control = npc->GetControl(kNpcSayCompleteButton, kGuiButton);
    if (control != nullptr && control->visible != 0) control->visible = 0;
    CloseDialog(*npc);
  }
  if (CGUIDialog* dialog = FindDialog(kNpcShopDialogId);
      dialog != nullptr && dialog->visible != 0) {
    CGUIDialog::ClearFocus();
    dialog->SetVisible(0);
  }
  CloseWhenVisible(kMessengerUserInfoDialogId);
  CloseWhenVisible(kSharedEventDialogId);
  CloseWhenVisible(kUserInfoDialogId);
  if (IsDialogVisible(kMessengerDialogId)) {
    CloseWhenVisible(kMessengerDialogId);
    if (g_pEffectResources != nullptr)
      g_pEffectResources->ReleaseGroupSprites(kEffectGroupOfDialog71300);
  }
  CloseWhenVisible(kShoutItemSlotDialogId);
  if (CGUIDialog* processing = FindDialog(kCaptionsDialogId)) {
    for (uint32_t id : {kCaptionsCell1, kCaptionsCell2, kCaptionsCell3})
      if (CGUISlot* slot = processing->GetSlot(id)) slot->SetContent(-1, -1, -1);
    // No mode of the window runs on past the map change.
    for (CaptionEntry& mode : CaptionEntryList) mode.active = 0;
    if (processing->visible != 0) CloseDialog(*processing);
  }
  // The own state's display of the item service and the windows' mode flags go with them.
  if (g_pMyInfoState != nullptr) g_pMyInfoState->ResetDisplayState();
  HideWhenVisible(kUnificationBarDialogId);
  HideWhenVisible(kRecommendCashDialogId);
  for (uint32_t id : {50301u, 14961u, 14989u, 70635u, 70366u, 70378u, 70415u, 25000u})
    CloseWhenVisible(id);
}

// The six area-effect times and the four faction-area times, and the icons they show.
void StageMapChange::ResetMapBuffs() {
  if (g_pMyInfoState != nullptr) {
    for (size_t i = 0; i < 6; ++i) g_pMyInfoState->Buffs().areaTimes[i] = 0;
  }
  for (int32_t id : {8871413, 8871411, 8871421, 8871431, 8871441, 8871451}) RemoveIcon(id);
  if (g_pMyInfoState != nullptr) {
    for (int32_t entry = 0; entry < 4; ++entry) g_pMyInfoState->factionAreaTime(entry) = 0;
  }
  for (int32_t id = 8871461; id <= 8871468; ++id) RemoveIcon(id);
}

// The tail of both outcomes. The TraGr event's own window is the theme dialog it names.
// Its stage byte and the NPC dialog's three state fields (named only by role) are left out.
void StageMapChange::EndMapChangeReply(int32_t destination_theme) {
  GetStageFrameFeaturePort().LeaveTraGrMap(destination_theme);
}

}  // namespace vaelmoor
