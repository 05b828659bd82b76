/*
 * Routes the clicks of the inventory and skill windows to their handlers and builds the sort
 * request. Offer rows are caught by range before the switch, and an id without its own case goes
 * to the skill row question. A sort passes the bag's refusal and then the shared wait before its
 * message is sent. The side strip opens only after the map checks in the event handler and the
 * window and held item checks in its own function.
 */
#include "ui/events/inventory_window_case.h"

#include <initializer_list>

#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "field/storage_courier_port.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/item_gates.h"
#include "gui/captions_window_ids.h"
#include "gui/feature_window_port.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/shared_control_ids.h"
#include "gui/shop_window_ids.h"
#include "scripting/npc_dialog_buttons.h"
#include "stage/my_stage.h"
#include "stage/my_stage_inven_panel_data.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "tables/map_location_port.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/message_box_answer.h"
#include "ui/dialogs/parcel_search_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/inventory_view_buttons.h"
#include "ui/events/skill_window_buttons.h"
#include "ui/inventory/inventory_side_strip.h"

namespace vaelmoor {
namespace {

// A dialog that is not found counts as not shown.
bool SideStripBlockerShown(uint32_t id) {
  const CGUIDialog* d = FindDialog(id);
  return d != nullptr && d->visible != 0;
}

// OnSideStripButton: while no other window holds the bag, the side strip starts its slide: an
// open strip puts its entries and page buttons away as it goes (the reset of the windows that
// close it), a shut one slides open.
void OnSideStripButton() {
  for (uint32_t id :
       std::initializer_list<uint32_t>{kCaptionsDialogId, kSharedEventDialogId, kNpcDialogId,
                                       kNpcShopDialogId, kParcelServiceDialogId})
    if (SideStripBlockerShown(id)) return;
  // Item ids 0 and -1 both mean an empty hand; any other value stops the slide.
  if (HeldItemRef.itemId != -1 && HeldItemRef.itemId != 0) return;
  if (g_pMyStage == nullptr) return;
  if (!ResetInventorySideStrip()) g_pMyStage->InvenPanelData().InvenPanelSliding = 1;
}

}  // namespace

// The row id is captured by value, so the reply still has it after this function has returned.
void AskSkillRowConfirm(uint32_t rowButton) {
  AskMessageBox(1074377, 37076, 37077,
                [rowButton] { OnSkillSpecialRowReply(static_cast<int32_t>(rowButton)); });
}

bool StartInventoryButtonWait() {
  if (g_pMyStage == nullptr) return true;
  // A reference is taken so that the new wait is written back to the stage. A true result has
  // already started the wait when there is a stage, so call this only after the other refusals.
  int32_t& cooldown = g_pMyStage->InvenPanelData().InventoryButtonCooldown;
  if (cooldown > 0) return false;
  cooldown = kSortCooldownTicks;
  return true;
}

void OnSortButton(uint32_t controlId) {
  // The refusal comes first so that a refused press does not use up the shared wait.
  if (RefuseBagButton(false)) return;
  if (!StartInventoryButtonWait()) return;
  int32_t code = 0;
  if (controlId == kInventoryLineUpButton) {
    // The tab index counts from 0 and is -1 when none is checked. The third bag tab gives 2 and so
    // code 3; the second storage tab gives 1 and so code 7.
    const int32_t k =
        CheckedRadioOf(GetInventoryDialogs().InventoryDialog, kInventoryPocket1Tab, 5);
    code = k >= 0 ? k + 1 : 0;
  } else {
    // A storage window that is not found gives code 0, and the message still goes out with it.
    const CGUIDialog* storage = FindDialog(kStorageDialogId);
    const int32_t k = storage != nullptr ? CheckedRadioOf(*storage, kStorageFirstTab, 4) : -1;
    code = k >= 0 ? k + 6 : 0;
  }
  FieldMsg697 m;
  m.Init();
  m.SetSortKind(static_cast<uint8_t>(code));
  GetFieldServer().SendPacket(m.data(), FieldMsg697::kSize);
  // The pending state is dropped only when its pocket is the one being sorted; a mark in pocket 2
  // stays when pocket 3 is sorted.
  if (g_pMyInfoState != nullptr &&
      g_pMyInfoState->Display().displayState.itemCursorState.pocketTab == code)
    g_pMyInfoState->ResetPendingState();
}

bool InventoryWindowCase::OnGuiEvent(GuiEvent& event) {
  if (event.id >= kInventoryConvenienceFirstOffer && event.id <= kInventoryConvenienceLastOffer) {
    OnSideStripEntry(event.id);
    return true;
  }
  switch (event.id) {
    case kInventoryLineUpButton:
      OnSortButton(event.id);
      return true;
    case kInventoryGarbageButton:
      OnTrashButton();
      return true;
    case kInventoryConvenienceBuyAnswer:
      OnSideStripConfirm();
      return true;
    case kInventoryBasicSlotsTab:
      OnInventoryBasicViewButton();
      return true;
    case kInventoryExtendedSlotsTab:
      OnInventoryExpandedViewButton();
      return true;
    case kInventoryRarodaButton:
      OnInventoryExtraSlotButton();
      return true;
    case kInventoryGiftBoxButton:
      if (CurrentTheme() == 102)
        AddTextNotice(1065044, 255, 50, 50, 1000);
      else
        GetStorageCourierPort().OpenFromInventory();
      return true;
    case kInventoryConvenienceShowButton:
      // The order decides the reply: the war lobby and stage show a box, then the IsTraGrMap check
      // gives a red notice, and only otherwise does the strip react.
      if (IsChaosServerWarLobby(CurrentTheme(), CurrentStage()) ||
          IsChaosServerWarStage(CurrentTheme(), CurrentStage())) {
        ShowTextBox(1065207);
      } else if (GetFeatureWindowPort().IsTraGrMap()) {
        AddTextNotice(1010141, 255, 0, 0, 1600);
      } else {
        OnSideStripButton();
      }
      return true;
    default:
      // Of the registered ids only the skill rows get here. An id added to kIds without a case
      // above would open the skill row question.
      AskSkillRowConfirm(event.id);
      return true;
  }
}

}  // namespace vaelmoor
