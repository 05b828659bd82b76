// The item-service window's multi-mode request: a suction animation, then the request message
// that the window's mode selects.

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "net/field_msg_header.h"
#include "net/wire_bytes.h"
#include "state/item_service.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/own_pockets.h"
#include "state/state_sends.h"
#include "state/state_state.h"

namespace vaelmoor {
namespace {

// Message 216 with its kind and up to five (pocket, index, count) entries.
struct Msg216Entry {
  // Pocket and index are narrowed to a byte when sent, so an index of -1 goes out as 255.
  int32_t pocket;
  int32_t index;
  uint32_t count;
};
// Entries beyond the message's capacity are dropped silently, and an empty list still sends the
// message with its kind alone.
void Send216(int32_t kind, const std::vector<Msg216Entry>& entries) {
  auto m = BuildFieldMsg216(static_cast<uint16_t>(kind));
  for (size_t i = 0; i < entries.size() && i < FieldMsg216::kPocketCount; ++i) {
    m.SetPocket(i, static_cast<uint8_t>(entries[i].pocket))
        .SetIndex(i, static_cast<uint8_t>(entries[i].index))
        .SetCount(i, entries[i].count);
  }
  SendStateRequest(m);
}

// The per-item kind and count of mode 100 (and 101, 103, 104): (item, kind, count).
struct KindOfItem {
  // The item in the window's slot that selects this row.
  int32_t item;
  // The kind message 216 is sent with, which is not the window's mode.
  int32_t kind;
  uint32_t count;
};
// With 8980107 in the slot, for example, mode 100 sends kind 24 with a count of 3.
constexpr KindOfItem kMode100[] = {{8980105, 22, 10},  {8980106, 23, 10},  {8980107, 24, 3},
                                   {8980261, 192, 10}, {8980262, 193, 10}, {8980263, 194, 5}};
constexpr KindOfItem kMode101[] = {{8980113, 25, 50}};
constexpr KindOfItem kMode103[] = {{8980007, 1, 5}};
constexpr KindOfItem kMode104[] = {{8980091, 2, 5}};

// The index of the last record of the pocket with the item (-1 for none).
int32_t LastIndexOf(const MyInfoState& state, int32_t pocket, int32_t item) {
  int32_t found = -1;
  for (int32_t i = 0; i < kPocketSlots; ++i) {
    const ItemData* record = state.ItemAt(pocket, i);
    // No early exit here: each later match replaces the earlier one, so an item at 3 and 9 gives
    // 9.
    if (record != nullptr && record->itemId == item) found = i;
  }
  return found;
}

// The index of the first record of the pocket with the item (255 for none).
int32_t FirstIndexOf(const MyInfoState& state, int32_t pocket, int32_t item) {
  for (int32_t i = 0; i < kPocketSlots; ++i) {
    const ItemData* record = state.ItemAt(pocket, i);
    if (record != nullptr && record->itemId == item) return i;
  }
  // Unlike the -1 of LastIndexOf, this value survives the cast to a byte that callers apply.
  return 255;
}

// Sends exactly one message 216 in every case. The entry's index is looked up in pocket 4 by item
// id and is not the index the slot itself refers to. An item listed in the table but absent from
// the pocket sends its kind without entries, and an item not listed sends kind 0.
template <size_t N>
void SendByItem(const MyInfoState& state, int32_t slotItem, const KindOfItem (&table)[N]) {
  for (const KindOfItem& k : table) {
    if (k.item != slotItem) continue;
    const int32_t index = LastIndexOf(state, 4, slotItem);
    if (index < 0) return Send216(k.kind, {});
    return Send216(k.kind, {{4, index, k.count}});
  }
  Send216(0, {});
}

// The service entries whose activity gives buttons 800014 and 800016 back.
constexpr uint32_t kButtonEntries[] = {
    500002, 500004, 500017, 500020, 500024, 500025, 500026, 500028, 500029, 500031,
    500032, 500033, 500034, 500035, 500036, 500037, 500038, 500045, 500046, 500047,
    500051, 500059, 500060, 500063, 500064, 500066, 500067, 500069, 500072};

}  // namespace

// Called once per frame while a request is active. It counts frames and spawns the suction
// effects, and when the frame is past 40 and no effect of kind 6 is left it sends the request and
// resets the service state. The early returns in the sending part leave the request active and the
// counter unchanged, so the same tests run again on the next call.
void MyInfoState::AnimateServiceRequest() {
  ItemServiceState& service = Display().service;
  if (service.serviceRequestActive == 0 || service.serviceMode <= 0 || service.serviceBusy == 0)
    return;
  StepServiceGlow(service, 5);
  const int32_t mode = service.serviceMode;
  if (service.serviceFrame > 40 && !HasActiveEffectOfKind(6)) {
    // Modes 500 to 504 collect their items from pocket 4 themselves, so they go ahead with no item
    // in the slot.
    const bool testsSlot = mode < 500 || mode > 504;
    CGUISlot* slot = ServiceSlot(kCaptionsCell1);
    const int32_t pocket = ServiceSlotPocket(slot);
    if (testsSlot &&
        (slot == nullptr || (pocket != 3 && pocket != 4 && ServiceSlotIndex(slot) < 0)))
      return;
    if (mode == 403 && !ServiceSlotHolds(slot, 4)) return;
    // Must come before the resets, since modes 1 and 402 put serviceOption into their message.
    SendServiceRequest(mode);
    service.serviceRequestActive = 0;
    // The code below still runs in this call with the old mode. Starting from 1 the counter
    // becomes 2 there; from 0 it would become 1 and spawn the first suction effect again.
    service.serviceFrame = 1;
    service.serviceBrightness = 255;
    service.serviceOption = 0;
    service.serviceValueA = 0;
    service.serviceBusy = 0;
    // Entry 500065, used when none of the listed entries is active, is not itself in the list.
    if (std::any_of(std::begin(kButtonEntries), std::end(kButtonEntries), IsServiceEntryActive))
      GiveServiceButtonsBack(false);
    else
      GiveServiceButtonsBack(500065, true);
    service.serviceValueB = 0;
    // The click goes out before serviceMode is set to 0 below, but after the active and busy flags
    // are cleared, so its handler runs with the request already finished.
    if (mode == 11) {
      if (CGUIDialog* window = FindDialog(kServiceWindow))
        if (CGUIControl* control = window->GetControlById(1))
          window->SendEvent(kGuiEventClicked, 0, control);
    }
    service.serviceMode = 0;
  }
  ++service.serviceFrame;
  // The single-effect modes hand this shared budget straight to SpawnSuction.
  float& budget = g_StateState.serviceBudgets.serviceRequest;
  const int32_t frame = service.serviceFrame;
  if (mode < 500) {
    if (frame == 1) SpawnSuction(6, 95.0f, 220.0f, budget);
  } else if (mode == 999) {
    // Mode 999 spawns one effect like the modes below 500, only 20 higher.
    if (frame == 1) SpawnSuction(6, 95.0f, 200.0f, budget);
  } else if (frame == 1 || frame == 20 || frame == 50) {
    // Several effects of one frame spend one unit of the budget together.
    if (budget <= 0.0f) return;
    // A local budget shields the shared one from the calls below and is refilled between two
    // spawns, so each gets a full unit. A full run spawns five effects over three frames and takes
    // 3 units from the shared budget, not 5.
    float each = 1.0f;
    if (frame == 1) {
      SpawnSuction(6, 50.0f, 261.0f, each);
      each = 1.0f;
      SpawnSuction(6, 148.0f, 261.0f, each);
    } else if (frame == 20) {
      SpawnSuction(6, 98.0f, 219.0f, each);
    } else {
      SpawnSuction(6, 50.0f, 178.0f, each);
      each = 1.0f;
      SpawnSuction(6, 148.0f, 176.0f, each);
    }
    budget -= 1.0f;
  }
}

// Builds the one request that belongs to the mode from the first slot, the service state and the
// stored parameters. The slot is emptied at the end unless a case turns clear off, which modes
// 400, 500 to 504 and unknown modes do.
void MyInfoState::SendServiceRequest(int32_t mode) {
  ItemServiceState& service = Display().service;
  ServiceParams& params = g_StateState.serviceParams;
  CGUISlot* slot = ServiceSlot(kCaptionsCell1);
  // Pocket, index and item are read once up front, and the cases work on these copies.
  const int32_t pocket = ServiceSlotPocket(slot);
  const int32_t index = ServiceSlotIndex(slot);
  const int32_t item = ServiceSlotId(slot);
  bool clear = true;
  switch (mode) {
    case 1:
      SendStateRequest(NewUnnumberedFieldMessage<FieldMsg420>()
                           .SetPocket(pocket)
                           .SetIndex(index)
                           .SetServiceOption(static_cast<uint32_t>(service.serviceOption)));
      break;
    case 2:
      // Item 8980131 gives kind 1, 8980132 gives kind 2, and anything else gives 0.
      SendStateRequest(NewUnnumberedFieldMessage<FieldMsg504>()
                           .SetItemKind(item == 8980131   ? 1
                                        : item == 8980132 ? 2
                                                          : 0)
                           .SetIndex(static_cast<uint16_t>(index))
                           .SetPocket(static_cast<uint16_t>(pocket)));
      break;
    case 3:
      // The cast keeps just the low byte of the highlighted slot, so 800001 goes out as 1. The
      // field is zeroed only after the message has taken it.
      SendStateRequest(NewUnnumberedFieldMessage<FieldMsg589>()
                           .SetMode3Byte(params.mode3Byte)
                           .SetIndex(static_cast<uint8_t>(index))
                           .SetHighlightedSlot(static_cast<uint8_t>(service.highlightedSlot)));
      service.highlightedSlot = 0;
      break;
    case 4:
      SendStateRequest(
          NewUnnumberedFieldMessage<FieldMsg596>().SetPocket(pocket).SetIndex(index).SetMode4Value(
              params.mode4Value));
      break;
    case 5:
      SendStateRequest(NewUnnumberedFieldMessage<FieldMsg621>().SetPocket(pocket).SetIndex(index));
      break;
    case 6: {
      const ItemData* other = ItemAt(params.mode6Pocket, params.mode6Index);
      // The second item counts only if the stored place still holds 8849014. Otherwise the message
      // carries pocket 0, index -1 and flag 1 in place of the stored place and flag 0.
      const bool paired = other != nullptr && other->itemId == 8849014;
      SendStateRequest(NewUnnumberedFieldMessage<FieldMsg622>()
                           .SetPocket(pocket)
                           .SetMode6Pocket(paired ? params.mode6Pocket : 0)
                           .SetIndex(index)
                           .SetMode6Index(paired ? params.mode6Index : -1)
                           .SetFlag(paired ? 0 : 1));
      break;
    }
    case 7:
      SendStateRequest(
          NewUnnumberedFieldMessage<FieldMsg623>().SetPocket(pocket).SetIndex(index).SetMode7Value(
              params.mode7Value));
      break;
    case 8:
    case 12:
      SendStateRequest(
          NewUnnumberedFieldMessage<FieldMsg642>().SetIndex(static_cast<uint8_t>(index)));
      break;
    case 9:
      SendStateRequest(NewUnnumberedFieldMessage<FieldMsg680>()
                           .SetMode9Value(params.mode9Value)
                           .SetPocket(static_cast<uint16_t>(pocket))
                           .SetIndex(static_cast<uint16_t>(index)));
      break;
    case 10:
      SendStateRequest(NewUnnumberedFieldMessage<FieldMsg682>().SetIndex(index).SetMode10Value(
          params.mode10Value));
      // The value serves one request: unless it is set anew, the next mode 10 request carries -1.
      params.mode10Value = -1;
      break;
    case 11:
      SendStateRequest(NewUnnumberedFieldMessage<FieldMsg683>()
                           .SetMode11Value(params.mode11Value)
                           .SetIndex(index));
      break;
    case 13:
      SendStateRequest(
          NewUnnumberedFieldMessage<FieldMsg708>().SetIndex(static_cast<uint8_t>(index)));
      break;
    case 100:
      SendByItem(*this, item, kMode100);
      break;
    case 101:
      SendByItem(*this, item, kMode101);
      break;
    case 102: {
      // Stays -1, and is sent as such, when the slot holds another item or no record in pocket 5
      // matches. With several matches the last one wins.
      int32_t found = -1;
      if (item == 9232111)
        for (int32_t i = 0; i < kPocketSlots; ++i) {
          const ItemData* record = ItemAt(5, i);
          if (record != nullptr && record->itemId == 9232111 && record->ByteB == 10) found = i;
        }
      // The request is the long answer's 16-byte head and one word.
      const FieldMsg707Request request = FieldMsg707Request().Init().SetFoundIndex(found);
      SendStateMessage(request.data(), FieldMsg707Request::kSize);
      break;
    }
    case 103:
      SendByItem(*this, item, kMode103);
      break;
    case 104:
      SendByItem(*this, item, kMode104);
      break;
    case 190:
      // The message is made of the stored parameters alone, yet the slot is still emptied
      // afterwards.
      SendStateRequest(
          BuildFieldMsg491(params.mode190Byte, params.mode190Second, params.mode190Third));
      break;
    case 200:
      // Modes 200 and 405 use their own number as the kind and name the slot's place directly,
      // without the lookup SendByItem does.
      Send216(200, {{pocket, index, 1}});
      break;
    case 300:
      SendStateRequest(NewUnnumberedFieldMessage<FieldMsg760>()
                           .SetPocket(static_cast<uint8_t>(pocket))
                           .SetIndex(static_cast<uint8_t>(index)));
      break;
    case 400: {
      // The ticket is the first 8849026 in pocket 3, or 255 when there is none; the request goes
      // out either way.
      const auto m = NewUnnumberedFieldMessage<FieldMsg809>()
                         .SetItemId(item)
                         .SetPocket(static_cast<uint8_t>(pocket))
                         .SetIndex(static_cast<uint8_t>(index))
                         .SetTicketIndex(static_cast<uint8_t>(FirstIndexOf(*this, 3, 8849026)));
      SendStateRaw(m.data(), FieldMsg809::kSize);
      // The slot keeps its item after this request.
      clear = false;
      break;
    }
    case 401:
      SendStateRequest(NewUnnumberedFieldMessage<FieldMsg767>()
                           .SetTicketIndex(static_cast<uint8_t>(FirstIndexOf(*this, 3, 8844116)))
                           .SetIndex(static_cast<uint8_t>(index)));
      break;
    case 402:
      SendStateRequest(BuildFieldMsg769(1, static_cast<uint8_t>(index),
                                        static_cast<uint32_t>(service.serviceOption)));
      break;
    case 403:
      // AnimateServiceRequest lets mode 403 through only after ServiceSlotHolds has accepted the
      // slot.
      SendStateRequest(BuildFieldMsg629(pocket, index, params.mode403Value, -1, -1, 1));
      break;
    case 404: {
      // The record is read from pocket 4 whatever pocket the slot names, and a missing record
      // sends 0.
      const ItemData* record = ItemAt(4, index);
      SendStateRequest(NewUnnumberedFieldMessage<FieldMsg836>()
                           .SetRecordValue(record != nullptr ? record->Count : int16_t{0})
                           .SetIndex(static_cast<uint8_t>(index)));
      break;
    }
    case 405:
      Send216(405, {{pocket, index, 100}});
      break;
    case 406:
      SendStateRequest(NewUnnumberedFieldMessage<FieldMsg962>().SetIndex(index));
      break;
    case 500:
    case 501:
    case 502:
    case 503:
    case 504: {
      // Items that are not held leave no gap: with only 8980093 and 8980096 present they become
      // entries 0 and 1. The message goes out even if none is found.
      std::vector<Msg216Entry> entries;
      for (int32_t id : {8980092, 8980093, 8980094, 8980095, 8980096}) {
        const int32_t at = LastIndexOf(*this, 4, id);
        if (at >= 0) entries.push_back({4, at, 1});
      }
      Send216(mode, entries);
      clear = false;
      break;
    }
    case 999: {
      // Any other pocket sends nothing, but the slot is still emptied because clear stays true.
      if (pocket < 1 || pocket > 5) break;
      for (int32_t i = 0; i < kPocketSlots; ++i) {
        const ItemData* record = ItemAt(pocket, i);
        if (record == nullptr || record->itemId != item) continue;
        SendStateRequest(NewUnnumberedFieldMessage<FieldMsg905>()
                             .SetPocket(static_cast<uint8_t>(pocket))
                             .SetIndex(static_cast<uint8_t>(index))
                             .SetItemId(item));
      }
      break;
    }
    // Sends no message; its one effect is emptying the slot.
    case 9999:
      break;
    default:
      // An unknown mode neither sends nor touches the slot.
      clear = false;
      break;
  }
  if (clear) ClearServiceSlot(slot);
}

}  // namespace vaelmoor
