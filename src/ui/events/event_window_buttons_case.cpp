/*
 * Serves buttons of the event integration, cash storage and inventory expansion windows. Each
 * click looks its dialog up by id again and does nothing to it when it is not found. The cash
 * storage tabs swap two lists in one dialog, and the refresh is limited by a cool-down in the
 * stage state, which this code empties and the stage update fills. The tag button at level 3 is
 * the one path that returns false.
 */
#include "ui/events/event_window_buttons_case.h"

#include "field/field_msg_builders.h"
#include "field/field_server.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_radio_button.h"
#include "gui/gui_static.h"
#include "gui/inventory_expand_ids.h"
#include "stage/stage_state.h"
#include "ui/dialogs/event_integration_dialog.h"
#include "ui/events/case_helpers.h"

namespace vaelmoor {
namespace {

constexpr uint32_t kEventIntegrationDialog = kEventIntegrationDialogId;
constexpr uint32_t kCashStorageDialog = kCashStorageDialogId;
constexpr uint32_t kStorageList = kCashStorageList;
constexpr uint32_t kGiftList = kCashStorageGiftList;

// A missing static reads as 0, the same as a static whose value is 0.
uint32_t StaticNumber(const CGUIDialog& d, uint32_t id) {
  const CGUIStatic* s = d.GetStatic(id);
  return s != nullptr ? s->value : 0;
}

// False at tag level 3: the case ends without its refresh.
bool OnTagLevelUp() {
  const CGUIDialog* d = FindDialog(kEventIntegrationDialog);
  if (d == nullptr) return true;
  uint32_t need = 0;
  switch (StaticNumber(*d, kEventTagArrow)) {
    case 1:
      need = 100;
      break;
    case 2:
      need = 200;
      break;
    case 3:
      return false;
    default:
      break;
  }
  // The arrow's value picks the threshold: at 2 the need is 200, so a gauge of 150 shows nothing
  // and 200 brings up the question. The box only asks; no message is sent from here.
  if (StaticNumber(*d, kEventTagGauge) >= need) ShowTextBox(1146373, kEventTagUpQuestion);
  return true;
}

CGUIInvenListBox* CashStorageList(CGUIDialog& d, uint32_t id) {
  // The static cast checks nothing at run time, so the type passed to GetControl has to match the
  // class cast to.
  return static_cast<CGUIInvenListBox*>(d.GetControl(id, kGuiInvenListBox));
}

void ShowCashStorageTab(bool gifts) {
  CGUIDialog* d = FindDialog(kCashStorageDialog);
  if (d == nullptr) return;
  CGUIInvenListBox* storage = CashStorageList(*d, kStorageList);
  CGUIInvenListBox* gift = CashStorageList(*d, kGiftList);
  // Going to the gifts drops the storage list's pressed cell and scrolls it to the top, so no
  // selection lingers in the hidden list.
  if (gifts && storage != nullptr) {
    storage->pressedCell = -1;
    storage->scrollBar.SetPosition(0);
  }
  if (storage != nullptr) storage->visible = gifts ? 0 : 1;
  if (gift != nullptr) gift->visible = gifts ? 1 : 0;
}

// The cool-down the stage update raises by one a frame up to this.
constexpr int32_t kCashRefreshCooldownFull = 200;

}  // namespace

void OnTimedRequestButton() {
  const CGUIDialog* d = FindDialog(kCashStorageDialog);
  const CGUIRadioButton* gifts = d != nullptr ? d->GetRadioButton(kCashStorageGiftTab) : nullptr;
  // Held by reference, so the reset below reaches the stage state itself.
  int32_t& cooldown = GetStageState().RequestCooldown;
  if (gifts == nullptr || !gifts->checked || cooldown != kCashRefreshCooldownFull) return;
  const auto m = BuildFieldMsg459();
  GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
  // Counting restarts only after a request went out. At one step a frame the next is possible 200
  // frames later; a click at 199 is dropped, not queued.
  cooldown = 0;
}

bool EventWindowButtonsCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kEventTagUpButton:
      return OnTagLevelUp();
    case kCashStorageTab:
      ShowCashStorageTab(false);
      return true;
    case kCashStorageGiftTab:
      ShowCashStorageTab(true);
      return true;
    case kCashStorageRefreshButton:
      OnTimedRequestButton();
      return true;
    // The inventory expansion's cancel is the one id in kIds without its own case, so a new id
    // needs a case or it would close that dialog.
    default:
      if (CGUIDialog* expand = FindDialog(kInventoryExpandDialogId)) expand->SetVisible(0);
      return true;
  }
}

}  // namespace vaelmoor
