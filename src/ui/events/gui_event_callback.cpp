#include "ui/events/gui_event_callback.h"

#include "device/auto_hunt_port.h"
#include "device/sound_front_ends.h"
#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gui/auto_hunt_ids.h"
#include "gui/event_notice_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/menu_ids.h"
#include "gui/remote_npc_service_ids.h"
#include "gui/system_message_ids.h"
#include "stage/my_stage.h"
#include "stage/my_stage_reward_choice.h"
#include "state/my_info_state.h"
#include "ui/dialogs/cash_buy_dialogs.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/dialogs/free_warp_dialogs.h"
#include "ui/dialogs/inventory_dialogs.h"
#include "ui/dialogs/item_work_dialogs.h"
#include "ui/dialogs/musa_window_dialogs.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/case_helpers.h"
#include "ui/events/gui_event_table.h"
#include "ui/ui_state.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kInfoSelectDialog = 21000;

void PlayClickSound(const CGUIControl& control) {
  if (control.dialog != nullptr && control.dialog->id == kInfoSelectDialog) {
    PlaySound2D(406, "sound/Ui_Effect/UI_infoselect.wav", 0, 0);
    return;
  }
  // The monster dictionary's buttons play their own sounds.
  switch (control.id) {
    case kInfoMonsterInfoButton:
    case kMonsterDictionaryCloseButton:
    case kMonsterDictionaryPrevButton:
    case kMonsterDictionaryNextButton:
      return;
    default:
      PlaySound2D(401, "sound/Ui_Effect/UI_buttonselect.wav", 0, 0);
  }
}

}  // namespace

void OnComboChanged(uint32_t controlId) {
  GuiEvent event{kGuiEventComboSelection, controlId, nullptr};
  if (GuiEventHandler* handler = GetGuiEventTable().comboChanges.Find(controlId))
    handler->OnGuiEvent(event);
}

void RemapHoverControlId(uint32_t& controlId) {
  if (controlId < kInventoryConvenienceFirstEntry || controlId > kInventoryConvenienceLastEntry)
    return;
  // The entry under the mouse is the one taken; the clicked one when the mouse is elsewhere.
  const uint32_t hover = GUIHoverControl != nullptr ? GUIHoverControl->id : 0;
  const uint32_t entry =
      hover >= kInventoryConvenienceFirstEntry && hover <= kInventoryConvenienceLastEntry
          ? hover
          : controlId;
  const UiState& ui = GetUiState();
  const size_t place = entry - kInventoryConvenienceFirstEntry;
  const ConvenientFunctionRecord& record = ui.ConvenientFunctionPage[place];
  // A set state stands for its control; without one, an entry with an amount asks to be taken.
  if (ui.ConvenientFunctionEnabled[place] != 0)
    controlId = record.ControlId();
  else if (record.Amount() != 0)
    controlId = entry + 4;
}

void OnGUIEventPreActions(uint32_t controlId) {
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Display().service.serviceBusy != 0) return;
  int32_t mode = 0;
  bool withBar = false;
  switch (controlId) {
    case kRemoteNpcServiceMixSpiritButton:
      mode = 1, withBar = true;
      break;
    case 49010:
      mode = 1;
      break;
    case kUnificationBarMaterialEnchantButton:
      mode = 2, withBar = true;
      break;
    case 49091:
      mode = 2;
      break;
    case kUnificationBarAccessoryUpgradeButton:
      mode = 3, withBar = true;
      break;
    case 49042:
      mode = 3;
      break;
    default:
      return;
  }
  if (withBar) {
    CGUIDialog& bar = GetItemWorkDialogs().UnificationBarDialog;
    if (bar.visible == 0) bar.SetVisible(1);
    bar.focus = 1;
    bar.Refresh();
  }
  CGUIDialog& offer = GetCashBuyDialogs().RecommendCashDialog;
  if (g_pMyStage != nullptr) ClearRewardChoiceSlots(*g_pMyStage);
  if (offer.visible == 0) {
    const auto m = BuildFieldMsg229();
    GetFieldServer().SendPacket(m.data(), FieldMsg229::kSize);
    offer.SetVisible(1);
  }
  if (g_pMyStage != nullptr) {
    SetRewardChoiceSlots(*g_pMyStage, mode);
    SetRewardChoiceTexts(*g_pMyStage, mode);
  }
  if (mode == 1) offer.focus = 1;
  offer.Refresh();
}

bool IsAutoHuntAllowedControl(uint32_t controlId) {
  switch (controlId) {
    case 1:
    case 17014:
    case kSystemMenuChannelSelectButton:
    case kSystemMenuGameEndButton:
    case kSoulSecondHelpButton:
    case kOrbrinEventCloseButton:
    case kSystemMessageOkButton:
    case kSystemMessageNoButton:
    case 37036:
    case kEventIntegrationCloseButton:
      return true;
    default:
      return (controlId >= kAutoHuntMainDialog && controlId <= kAutoHuntClose) ||
             (controlId >= kAutoHuntGuidePrev && controlId <= 30119);
  }
}

uint32_t OnGUIEvent(uint32_t eventCode, uint32_t controlId, CGUIControl* control) {
  // A control a case removes is deleted after this call, not under it.
  GuiHandlerScope scope;
  if (control != nullptr && eventCode == kGuiEventClicked) PlayClickSound(*control);
  if (control != nullptr && eventCode == kGuiEventComboSelection) OnComboChanged(controlId);
  GuiEvent event{eventCode, controlId, control};
  RemapHoverControlId(event.id);
  OnGUIEventPreActions(event.id);
  if (GetAutoHuntPort().AutoHuntRunning() && !IsAutoHuntAllowedControl(event.id)) return 0;
  if (GuiEventHandler* handler = GetGuiEventTable().CaseOf(event.id)) {
    if (!handler->OnGuiEvent(event)) return 0;
  }
  // A control the case took out of its dialog is deleted only after this call, so its dialog
  // is still the one to refresh.
  CGUIControl* remembered = event.control;
  if (remembered != nullptr && remembered->dialog != nullptr && remembered->dialog->visible)
    remembered->dialog->Refresh();
  return 0;
}

}  // namespace vaelmoor
