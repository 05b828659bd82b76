// The item-service window's multi-mode request: a suction animation, then the request message
// that the window's mode selects.

#include <array>
#include <cstdint>
#include <vector>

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

// A request of `size` bytes with its header (serial 0), built field by field.
class Request {
 public:
  Request(uint16_t id, uint16_t size) : bytes_(size, 0) {
    WriteFieldMsgHeader(bytes_.data(), id, size, 0);
  }
  Request& U8(size_t at, int32_t v) {
    bytes_[at] = static_cast<uint8_t>(v);
    return *this;
  }
  Request& U16(size_t at, int32_t v) {
    PutLe16(bytes_.data() + at, static_cast<uint16_t>(v));
    return *this;
  }
  Request& U32(size_t at, int64_t v) {
    PutLe32(bytes_.data() + at, static_cast<uint32_t>(v));
    return *this;
  }
  void Send() const { SendStateMessage(bytes_.data(), static_cast<int32_t>(bytes_.size())); }
  void SendRaw() const { SendStateRaw(bytes_.data(), static_cast<int32_t>(bytes_.size())); }

 private:
  std::vector<uint8_t> bytes_;
};

// Message 216 with its kind and up to five (pocket, index, count) entries.
struct Msg216Entry {
  int32_t pocket;
  int32_t index;
  uint32_t count;
};
void Send216(int32_t kind, const std::vector<Msg216Entry>& entries) {
  Request m(216, 44);
  m.U16(12, kind);
  for (size_t i = 0; i < entries.size() && i < 5; ++i) {
    m.U8(14 + i, entries[i].pocket).U8(19 + i, entries[i].index).U32(24 + 4 * i, entries[i].count);
  }
  m.Send();
}

// The per-item kind and count of mode 100 (and 101, 103, 104): (item, kind, count).
struct KindOfItem {
  int32_t item;
  int32_t kind;
  uint32_t count;
};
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
  return 255;
}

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

void MyInfoState::AnimateServiceRequest() {
  ItemServiceState& service = Display().service;
  if (service.serviceRequestActive == 0 || service.serviceMode <= 0 || service.serviceBusy == 0)
    return;
  StepServiceGlow(service, 5);
  const int32_t mode = service.serviceMode;
  if (service.serviceFrame > 40 && !HasActiveEffectOfKind(6)) {
    const bool testsSlot = mode < 500 || mode > 504;
    CGUISlot* slot = ServiceSlot(kCaptionsCell1);
    const int32_t pocket = ServiceSlotPocket(slot);
    if (testsSlot &&
        (slot == nullptr || (pocket != 3 && pocket != 4 && ServiceSlotIndex(slot) < 0)))
      return;
    if (mode == 403 && !ServiceSlotHolds(slot, 4)) return;
    SendServiceRequest(mode);
    service.serviceRequestActive = 0;
    service.serviceFrame = 1;
    service.serviceBrightness = 255;
    service.serviceOption = 0;
    service.serviceValueA = 0;
    service.serviceBusy = 0;
    // The window's buttons stay usable throughout (the toolkit keeps no disabled state), so
    // there is nothing to give back for the entries of this request.
    service.serviceValueB = 0;
    if (mode == 11) {
      if (CGUIDialog* window = FindDialog(kServiceWindow))
        if (CGUIControl* control = window->GetControlById(1))
          window->SendEvent(kGuiEventClicked, 0, control);
    }
    service.serviceMode = 0;
  }
  ++service.serviceFrame;
  float& budget = g_StateState.serviceBudgets.serviceRequest;
  const int32_t frame = service.serviceFrame;
  if (mode < 500) {
    if (frame == 1) SpawnSuction(6, 95.0f, 220.0f, budget);
  } else if (mode == 999) {
    if (frame == 1) SpawnSuction(6, 95.0f, 200.0f, budget);
  } else if (frame == 1 || frame == 20 || frame == 50) {
    // Several effects of one frame spend one unit of the budget together.
    if (budget <= 0.0f) return;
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

void MyInfoState::SendServiceRequest(int32_t mode) {
  ItemServiceState& service = Display().service;
  ServiceParams& params = g_StateState.serviceParams;
  CGUISlot* slot = ServiceSlot(kCaptionsCell1);
  const int32_t pocket = ServiceSlotPocket(slot);
  const int32_t index = ServiceSlotIndex(slot);
  const int32_t item = ServiceSlotId(slot);
  bool clear = true;
  switch (mode) {
    case 1:
      Request(420, 24).U32(12, pocket).U32(16, index).U32(20, service.serviceOption).Send();
      break;
    case 2:
      Request(504, 20)
          .U8(12, item == 8980131   ? 1
                  : item == 8980132 ? 2
                                    : 0)
          .U16(14, index)
          .U16(16, pocket)
          .Send();
      break;
    case 3:
      Request(589, 16)
          .U8(12, params.mode3Byte)
          .U8(13, index)
          .U8(14, static_cast<uint8_t>(service.highlightedSlot))
          .Send();
      service.highlightedSlot = 0;
      break;
    case 4:
      Request(596, 24).U32(12, pocket).U32(16, index).U32(20, params.mode4Value).Send();
      break;
    case 5:
      Request(621, 20).U32(12, pocket).U32(16, index).Send();
      break;
    case 6: {
      const ItemData* other = ItemAt(params.mode6Pocket, params.mode6Index);
      const bool paired = other != nullptr && other->itemId == 8849014;
      Request(622, 32)
          .U32(12, pocket)
          .U32(16, paired ? params.mode6Pocket : 0)
          .U32(20, index)
          .U32(24, paired ? params.mode6Index : -1)
          .U8(28, paired ? 0 : 1)
          .Send();
      break;
    }
    case 7:
      Request(623, 24).U32(12, pocket).U32(16, index).U32(20, params.mode7Value).Send();
      break;
    case 8:
    case 12:
      Request(642, 16).U8(12, index).Send();
      break;
    case 9:
      Request(680, 20).U32(12, params.mode9Value).U16(16, pocket).U16(18, index).Send();
      break;
    case 10:
      Request(682, 20).U32(12, index).U32(16, params.mode10Value).Send();
      params.mode10Value = -1;
      break;
    case 11:
      Request(683, 20).U32(12, params.mode11Value).U32(16, index).Send();
      break;
    case 13:
      Request(708, 16).U8(12, index).Send();
      break;
    case 100:
      SendByItem(*this, item, kMode100);
      break;
    case 101:
      SendByItem(*this, item, kMode101);
      break;
    case 102: {
      int32_t found = -1;
      if (item == 9232111)
        for (int32_t i = 0; i < kPocketSlots; ++i) {
          const ItemData* record = ItemAt(5, i);
          if (record != nullptr && record->itemId == 9232111 &&
              reinterpret_cast<const uint8_t*>(record)[108] == 10)
            found = i;
        }
      Request(707, 16).U32(12, found).Send();
      break;
    }
    case 103:
      SendByItem(*this, item, kMode103);
      break;
    case 104:
      SendByItem(*this, item, kMode104);
      break;
    case 190:
      Request(491, 24)
          .U8(12, params.mode190Byte)
          .U32(16, params.mode190Second)
          .U32(20, params.mode190Third)
          .Send();
      break;
    case 200:
      Send216(200, {{pocket, index, 1}});
      break;
    case 300:
      Request(760, 16).U8(12, pocket).U8(13, index).Send();
      break;
    case 400:
      Request(809, 20)
          .U32(12, item)
          .U8(16, pocket)
          .U8(17, index)
          .U8(18, FirstIndexOf(*this, 3, 8849026))
          .SendRaw();
      clear = false;
      break;
    case 401:
      Request(767, 16).U8(12, FirstIndexOf(*this, 3, 8844116)).U8(13, index).Send();
      break;
    case 402:
      Request(769, 20).U8(12, 1).U8(13, index).U32(16, service.serviceOption).Send();
      break;
    case 403:
      Request(629, 36)
          .U32(12, pocket)
          .U32(16, index)
          .U32(20, params.mode403Value)
          .U32(24, -1)
          .U32(28, -1)
          .U8(32, 1)
          .Send();
      break;
    case 404: {
      const ItemData* record = ItemAt(4, index);
      const auto value =
          record != nullptr
              ? static_cast<int16_t>(GetLe16(reinterpret_cast<const uint8_t*>(record) + 40))
              : int16_t{0};
      Request(836, 20).U32(12, value).U8(16, index).Send();
      break;
    }
    case 405:
      Send216(405, {{pocket, index, 100}});
      break;
    case 406:
      Request(962, 16).U32(12, index).Send();
      break;
    case 500:
    case 501:
    case 502:
    case 503:
    case 504: {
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
      if (pocket < 1 || pocket > 5) break;
      for (int32_t i = 0; i < kPocketSlots; ++i) {
        const ItemData* record = ItemAt(pocket, i);
        if (record == nullptr || record->itemId != item) continue;
        Request(905, 20).U8(12, pocket).U8(13, index).U32(16, item).Send();
      }
      break;
    }
    case 9999:
      break;
    default:
      clear = false;
      break;
  }
  if (clear) ClearServiceSlot(slot);
}

}  // namespace vaelmoor
