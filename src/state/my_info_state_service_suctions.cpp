// The item-service members that suck an effect into slot 800001: two requests (584, 568) and
// the two members that play the service's answer (the check and the refill).

#include <array>

#include "field/field_msg_layouts.h"
#include "gamedata/item_database.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/gui_static.h"
#include "gui/notice_lines.h"
#include "state/item_service.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/state_sends.h"
#include "state/state_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// Static 800009 of the window names the item.
void ShowServiceItemName(int32_t itemId) {
  if (CGUIDialog* window = FindDialog(kServiceWindow))
    if (CGUIStatic* name = window->GetStatic(kCaptionsText1))
      name->SetTextNoResize(GetItemDatabase().GetItemName(itemId));
}

}  // namespace

// Counts the frames of request 584 and sends it once the suction has played. When SuctionFrame
// returns false, the call ends with no count and no send. The finish test stands before the
// increment, so the earliest call that can send is the one after the count reached 41.
void MyInfoState::AnimateRequest584() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.request584;
  if (!SuctionFrame(member, true)) return;
  // Both conditions must hold: the count sets a minimum run, and no effect of kind 7, the kind
  // spawned below, may still be active.
  if (member.frame > 40 && !HasActiveEffectOfKind(7)) {
    const CGUISlot* slot = ServiceSlot(kCaptionsCell1);
    // Leaving here keeps start, frame and the busy flag as they are, so the slot is tested again
    // on the next call that gets this far.
    if (!ServiceSlotHolds(slot, 2)) return;
    FieldMsg584 m;
    m.Init().SetPocket(ServiceSlotPocket(slot)).SetCell(ServiceSlotIndex(slot));
    SendStateRequest(m);
    member.start = 0;
    // The increment after this block turns 1 into 2, so the call that ends a run does not also
    // spawn a new suction.
    member.frame = 1;
    service.serviceBrightness = 255;
    service.serviceBusy = 0;
    GiveServiceButtonsBack(500016, true);
    ShowServiceItemName(ServiceSlotId(slot));
    service.request584Sent = 1;
  }
  ++member.frame;
  // The count is 1 here only if it stood at 0 before, so a new run has to begin from 0.
  if (member.frame == 1) SpawnSuction(7, 95.0f, 220.0f, g_StateState.serviceBudgets.request584);
}

void MyInfoState::AnimateRequest568() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.request568;
  if (!SuctionFrame(member, true)) return;
  if (member.frame > 100 && !HasActiveEffectOfKind(6)) {
    CGUISlot* slot = ServiceSlot(kCaptionsCell1);
    const int32_t pocket = GetItemPocket(ServiceSlotId(slot), -1);
    // Pockets 3 and 4 pass even with a negative cell index; for other pockets such an index holds
    // the request back.
    if (slot == nullptr || (pocket != 3 && pocket != 4 && ServiceSlotIndex(slot) < 0)) return;
    FieldMsg568 m;
    m.Init()
        .SetPocket(static_cast<uint8_t>(ServiceSlotPocket(slot)))
        .SetCell(static_cast<uint8_t>(ServiceSlotIndex(slot)));
    SendStateRequest(m);
    // The slot is emptied only after the send, because the message takes its pocket and cell from
    // it.
    ClearServiceSlot(slot);
    member.start = 0;
    service.serviceBusy = 0;
    member.frame = 1;
    GiveServiceButtonsBack(500014, true);
  }
  ++member.frame;
  const int32_t frame = member.frame;
  if (frame == 1) SpawnSuction(6, 95.0f, 220.0f, g_StateState.serviceBudgets.request568, 40);
  // The stage changes at frames 55, 61, 67 and 73, for example 49 + 6 * 2 = 61 for stage 2.
  for (int32_t stage = 1; stage <= 4; ++stage)
    if (frame == 49 + 6 * stage) service.request568Stage = stage;
  // Eleven frames at 0.1 each would take off 1.1, so the clamp keeps a fade that began at 1 from
  // ending below zero.
  if (frame >= 80 && frame <= 90) {
    service.request568Fade -= 0.1f;
    if (service.request568Fade < 0.0f) service.request568Fade = 0.0f;
  }
}

// Unlike the other three members, this one does not wait for its effect to end; the frame count
// alone decides.
void MyInfoState::AnimateResultCheck() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.resultCheck;
  if (!SuctionFrame(member, true)) return;
  if (member.frame > 40) {
    CGUISlot* slot = ServiceSlot(kCaptionsCell1);
    const ItemData* record = ItemAt(ServiceSlotPocket(slot), ServiceSlotIndex(slot));
    // The check used the item up: the window closes.
    if (record != nullptr && record->Count < 0) {
      ClearServiceSlot(slot);
      CGUIDialog::ClearFocus();
      if (CGUIDialog* window = FindDialog(kServiceWindow)) window->SetVisible(0);
    }
    member.start = 0;
    member.frame = 1;
    service.serviceBusy = 0;
    MainNoticeLines.AddLine(StringText(1074355), 255, 50, 50, 1600);
    GiveServiceButtonsBack(500003, false);
  }
  ++member.frame;
  if (member.frame == 1) SpawnSuction(6, 95.0f, 220.0f, g_StateState.serviceBudgets.resultCheck);
}

void MyInfoState::AnimateResultRefill() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.resultRefill;
  if (!SuctionFrame(member, true)) return;
  if (member.frame >= 41 && !HasActiveEffectOfKind(12)) {
    if (service.refillResult == 2) CreateRainbowSuccess();
    member.start = 0;
    member.frame = 1;
    member.brightness = 255;
    service.serviceBusy = 0;
    if (IsServiceEntryActive(500040) || IsServiceEntryActive(500060)) GiveServiceButtonsBack(false);
    // The low byte is the pocket and the bits above it the index: 0x0503 gives pocket 3, index 5.
    const int32_t pocket = service.refillPosition & 0xFF;
    const int32_t index = service.refillPosition >> 8;
    const ItemData* item = ItemAt(pocket, index);
    // A position without an item gives id -1, which still goes to the slot and to the name lookup.
    const int32_t id = item != nullptr ? item->itemId : -1;
    SetSlotContent(ServiceSlot(kCaptionsCell1), id, pocket, index);
    ShowServiceItemName(id);
    for (uint32_t control = kCaptionsCell2; control <= kCaptionsCell7; ++control)
      ClearServiceSlot(ServiceSlot(control));
  }
  ++member.frame;
  if (member.frame == 1)
    SpawnSuction(12, IsServiceEntryActive(500060) ? 120.0f : 95.0f, 220.0f,
                 g_StateState.serviceBudgets.resultRefill);
}

}  // namespace vaelmoor
