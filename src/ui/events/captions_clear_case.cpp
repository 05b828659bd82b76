/*
 * Answers the clear button of the item service window, its three offer buttons and the two track
 * buttons of the title window. OnGuiEvent sorts the clicks by control id. A clear first puts back
 * the active mode's texts, then empties the slots and resets the player's display state; it is
 * refused while a service is busy. The offer buttons pass on a kind chosen by the active mode.
 * Both track buttons share one routine and one cool-down kept in the player's character state.
 */
#include "ui/events/captions_clear_case.h"

#include "field/field_server.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/cash_shop_port.h"
#include "gui/gui_button.h"
#include "gui/gui_dialog.h"
#include "gui/gui_list_control.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/item_drag_state.h"
#include "gui/title_nickname_ids.h"
#include "net/wire_bytes.h"
#include "stage/stage_state.h"
#include "state/my_info_state.h"
#include "state/own_character.h"
#include "state/own_display.h"
#include "ui/events/captions_open_case.h"
#include "ui/events/case_helpers.h"
#include "ui/inventory/captions_state.h"

namespace vaelmoor {
namespace {

// The texts the clear puts back for one mode; 0 leaves a static as it is.
struct ClearTexts {
  uint32_t mode;
  int32_t title, caption, help;
  // Only while no ticket opened the window, and the held item is forgotten with them.
  bool ticketless;
};

// Each mode has one row, and the search stops at the first match. A mode without a row keeps its
// texts when cleared.
constexpr ClearTexts kClearTexts[] = {
    {500009, 0, 0, 300072, true},       {500061, 0, 0, 300072, true},
    {500011, 0, 0, 1080018, true},      {500012, 0, 0, 1080095, true},
    {500013, 0, 0, 1074190, true},      {500010, 300001, 300000, 300006, true},
    {500008, 300001, 0, 300042, false}, {500014, 300002, 0, 300005, false},
    {500021, 300002, 0, 300005, false}, {500016, 1034007, 0, 1034011, false},
};

void SetStaticText(CGUIDialog& d, uint32_t id, int32_t textId) {
  if (textId == 0) return;
  if (CGUIStatic* s = d.GetStatic(id)) s->SetTextNoResize(CaptionsText(textId).c_str());
}

void PutBackTexts(CGUIDialog& d, uint32_t mode) {
  // This mode also moves its caption back to the middle, at height 130, which the table cannot
  // express.
  if (mode == 500015) {
    if (CGUIStatic* s = d.GetStatic(kCaptionsText2)) {
      s->SetTextNoResize(CaptionsText(300001).c_str());
      s->SetLocation(d.width / 2, 130);
    }
    return;
  }
  for (const ClearTexts& t : kClearTexts) {
    if (t.mode != mode) continue;
    if (t.ticketless) {
      // With a ticket pending the function leaves before it changes anything: mode 500009 then
      // keeps its help text and the held item, though the caller still empties the slots.
      if (PendingItemRef.itemId > -1) return;
      HeldItemRef.Clear();
    }
    SetStaticText(d, kCaptionsText1, t.title);
    SetStaticText(d, kCaptionsText2, t.caption);
    SetStaticText(d, kCaptionsHelpLine, t.help);
    return;
  }
}

void ClearSlots(GuiEvent& event) {
  CGUIDialog* d = event.control != nullptr ? event.control->dialog : nullptr;
  if (d == nullptr || d->id != kCaptionsDialogId) return;
  if (g_pMyInfoState != nullptr && g_pMyInfoState->Display().service.serviceBusy != 0) return;
  // All seven slots are looked up before the first is emptied, so the clear is done whole or not
  // at all, and the loop below needs no null test.
  for (uint32_t id = kCaptionsCell1; id <= kCaptionsCell7; ++id)
    if (d->GetSlot(id) == nullptr) return;
  const uint32_t mode = GetActiveListEntryId();
  PutBackTexts(*d, mode);
  // The stone mode keeps its first slot and its two result slots.
  const uint32_t first = mode == 500027 ? kCaptionsCell2 : kCaptionsCell1;
  const uint32_t last = mode == 500027 ? kCaptionsCell5 : kCaptionsCell7;
  for (uint32_t id = first; id <= last; ++id) d->GetSlot(id)->SetContent(-1, -1, -1);
  if (g_pMyInfoState != nullptr) {
    // The busy test above keeps this reset away from a service that is still running.
    g_pMyInfoState->ResetDisplayState();
    g_pMyInfoState->ResetEmbeddedObjects();
  }
}

// The offer kinds do not follow the mode numbers: 500012 is kind 2 and 500011 is kind 3. In
// another mode the button does nothing.
void OpenOffer(uint32_t buttonId) {
  switch (GetActiveListEntryId()) {
    case 500009:
      return GetCashShopPort().OnCashOfferButton(buttonId, 1);
    case 500012:
      return GetCashShopPort().OnCashOfferButton(buttonId, 2);
    case 500011:
      return GetCashShopPort().OnCashOfferButton(buttonId, 3);
    default:
      return;
  }
}

void ShowTrackButton(uint32_t id, bool shown) {
  CGUIDialog* d = FindDialog(kTitleNickNameDialogId);
  if (CGUIButton* b = d != nullptr ? d->GetButton(id) : nullptr) b->visible = shown ? 1 : 0;
}

void Track(bool start) {
  if (g_pMyInfoState == nullptr) return;
  // A reference into the character state, so the assignment at the end starts the wait for both
  // buttons.
  int32_t& cooldown = g_pMyInfoState->Character().guiValue;
  if (cooldown > 0) {
    AddTextNotice(1010156, 255, 0, 0, 1600);
    return;
  }
  CGUIDialog* d = FindDialog(kTitleNickNameDialogId);
  CGUIListControl* list = d != nullptr ? d->GetListControl(kTitleNickNameList) : nullptr;
  const int32_t row = list != nullptr ? list->selected : -1;
  const auto& rows = GetStageState().TitleRows;
  // Stopping needs a selected row as well as starting. Leaving here does not start the cool-down.
  if (row < 0 || rows.empty()) return;
  if (static_cast<size_t>(row) < rows.size()) {
    const TitleRow entry = rows[static_cast<size_t>(row)];
    // The status counts as empty both as the number 0 and as the character '0'; no message goes
    // out for either.
    if (entry.status != 0 && entry.status != '0') {
      auto m = NewUnnumberedFieldMessage<16>(929);
      // The title's id sits at byte 12 of the 16; stopping sends all bits set, which is -1.
      PutLe32(m.data() + 12, start ? static_cast<uint32_t>(entry.id) : 0xFFFFFFFFu);
      GetFieldServer().SendPacket(m.data(), static_cast<int32_t>(m.size()));
    }
  }
  // The two buttons take turns: after a start only the clear button shows, after a stop only the
  // equip button.
  ShowTrackButton(kTitleNickNameClearButton, start);
  ShowTrackButton(kTitleNickNameEquipButton, !start);
  cooldown = CaptionsClearCase::kTrackCooldown;
}

}  // namespace

void OnTrackStartButton() {
  Track(true);
}

void OnTrackStopButton() {
  Track(false);
}

bool CaptionsClearCase::OnGuiEvent(GuiEvent& event) {
  switch (event.id) {
    case kCaptionsCancelButton:
      ClearSlots(event);
      break;
    case kRecommendCashFirstBuyButton:
    case kRecommendCashSecondBuyButton:
    case kRecommendCashThirdBuyButton:
      OpenOffer(event.id);
      break;
    case kTitleNickNameEquipButton:
      OnTrackStartButton();
      break;
    case kTitleNickNameClearButton:
      OnTrackStopButton();
      break;
    default:
      break;
  }
  return true;
}

}  // namespace vaelmoor
