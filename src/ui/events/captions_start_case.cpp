/*
 * Turns a press of the start button into one rule call, chosen by the family of the active mode.
 * The confirmed special-item services enter the same rules by a second way, without the button's
 * preamble or the active-mode lookup. The two ways differ for the rules through charmAnswered in
 * the shared captions state, which is set only while such a service runs.
 */
#include "ui/events/captions_start_case.h"

#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_control.h"
#include "gui/gui_dialog.h"
#include "gui/item_drag_state.h"
#include "objects/my_player_object.h"
#include "objects/property_inventory_port.h"
#include "stage/my_stage.h"
#include "ui/events/captions_start_rules.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/captions_state.h"

namespace vaelmoor {

bool CaptionsStartCase::OnGuiEvent(GuiEvent& event) {
  const jObject_MyPlayer* player = g_pMyStage != nullptr ? g_pMyStage->LocalPlayer : nullptr;
  if (player != nullptr && player->GetActState() > 0) {
    AddTextNotice(1010179, 255, 50, 50, 1600);
    return true;
  }
  // The refusal above needs no control; everything after it does.
  if (event.control == nullptr) return false;
  if (HeldItemRef.itemId > 0) HeldItemRef.Clear();
  if (event.control->dialog == nullptr || event.control->dialog->id != kCaptionsDialogId)
    return true;
  const uint32_t mode = GetActiveListEntryId();
  // Ids outside 500001 to 500087 are swallowed here, because the family lookup would otherwise
  // treat them as common work.
  if (mode < 500001 || mode > 500087) return true;
  switch (CaptionsRuleFamilyOf(mode)) {
    case CaptionsRuleFamily::kChecked:
      return RunCheckedMode(mode);
    case CaptionsRuleFamily::kUpgrade:
      return RunUpgradeMode(mode);
    case CaptionsRuleFamily::kRequest:
      return RunRequestMode(mode);
    case CaptionsRuleFamily::kCommonWork:
      break;
  }
  return RunCommonWorkMode(mode);
}

void StartCashService(int32_t service) {
  CaptionsState& st = GetCaptionsState();
  // The flag must be cleared on every path, so each case breaks instead of returning.
  st.charmAnswered = 1;
  switch (service) {
    case 1:
      RunUpgradeMode(500009);
      break;
    case 2:
      RunUpgradeMode(500011);
      break;
    case 3:
      GetPropertyInventoryPort().OnClick();
      break;
    case 4:
      RunCheckedMode(500043);
      break;
    case 5:
      RunCheckedMode(500022);
      break;
    default:
      break;
  }
  st.charmAnswered = 0;
}

}  // namespace vaelmoor
