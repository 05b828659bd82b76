// The item-service members that stream sparkles from one slot to the next and send their
// request when the stream has run: pet growth (301), charging (130), the charge transfer (625)
// and the two index-pair services (987, 960).

#include "field/field_msg_builders.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/pet_data.h"
#include "gui/caption_entry_list.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_codes.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "state/item_service.h"
#include "state/my_info_state.h"
#include "state/own_display.h"
#include "state/state_sends.h"
#include "state/state_state.h"
#include "tables/string_tbl.h"

namespace vaelmoor {
namespace {

// The charge of the pocket-2 item in slot 800001 over its section-7 maximum; false when the
// slot holds no such item or the maximum is 0.
bool ChargeRatio(const MyInfoState& state, double& ratio) {
  // The output ratio is written only on success, so callers keep their own starting value after a
  // false.
  const CGUISlot* slot = ServiceSlot(kCaptionsCell1);
  if (ServiceSlotPocket(slot) != 2) return false;
  const ItemData* item = state.ItemAt(2, ServiceSlotIndex(slot));
  if (item == nullptr || item->itemId <= 0) return false;
  const ItemRecord<7>* record = GetItemDatabase().FindSection<7>(item->itemId);
  if (record == nullptr) return false;
  const uint32_t maximum = ProgressMaximumOf(record->bytes);
  if (maximum == 0) return false;
  // The result isn't clamped. With 30 uses out of 120 it is 0.25, which the callers multiply by 20
  // to get a budget value of 5.0.
  ratio = static_cast<double>(ItemUseCount(*item)) / static_cast<double>(maximum);
  return true;
}

// The pet's growth toward its next step, by the service shown (500005 or 500006).
bool ProgressRatio(const MyInfoState& state, double& ratio) {
  // If both entries are active, 500005 wins. With neither active there is no growth to measure.
  const int32_t sub = IsServiceEntryActive(500005) ? 1 : IsServiceEntryActive(500006) ? 2 : 0;
  if (sub == 0) return false;
  const CGUISlot* slot = ServiceSlot(kCaptionsCell1);
  if (!ServiceSlotIndexInside(slot, 5)) return false;
  const ItemData* pet = state.ItemAt(5, ServiceSlotIndex(slot));
  if (pet == nullptr || pet->itemId <= 0) return false;
  // Each service has one special item id of its own: 7830031 counts as special only under 500005,
  // and 7849011 only under 500006. Any other combination takes the ordinary pet path below.
  const bool special = pet->itemId == (sub == 1 ? 7830031 : 7849011);
  // ValuesB[3] is read only for the special item of 500006; in the other three cases the value is
  // ValuesA[2].
  const auto value =
      static_cast<uint32_t>(sub == 1 || !special ? pet->ValuesA[2] : pet->ValuesB[3]);
  uint32_t whole = 0;
  if (special) {
    const ItemRecord<14>* record = GetItemDatabase().FindSection<14>(pet->itemId);
    // Value and total have to come from matching places: for the special items the total is a word
    // of the section-14 record, at offset 72 under 500005 and 112 under 500006.
    if (record != nullptr) whole = ItemRecordWordAt(14, record->bytes, sub == 1 ? 72 : 112);
  } else if (const PetRecord* record = GetItemDatabase().FindPet(pet->itemId)) {
    whole = GetCumulativeStepTotal(*record, 10);
  }
  // Catches a missing record as well as a total of 0, and so keeps the division below from
  // dividing by zero.
  if (whole == 0) return false;
  ratio = static_cast<double>(value) / static_cast<double>(whole);
  return true;
}

// Keeps the low 8 bits only: 255 stays 255, 256 becomes 0 and -1 becomes 255. Callers must check
// the index first if they need the real value.
uint8_t Byte(int32_t v) {
  return static_cast<uint8_t>(v);
}

}  // namespace

void MyInfoState::AnimateRequest301() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.request301;
  float& budget = g_StateState.serviceBudgets.request301;
  ServiceStream stream;
  stream.kind = 5;
  stream.fromX = 84.0f;
  stream.fromY = 224.0f;
  stream.toX = 190.0f;
  stream.toY = 224.0f;
  bool ended = false;
  if (!StreamFrame(member, stream, ended)) return;
  if (ended) {
    CGUISlot* pet = ServiceSlot(kCaptionsCell1);
    CGUISlot* food = ServiceSlot(kCaptionsCell2);
    // Both cells must hold a valid index of pocket 5; otherwise nothing is sent or reset.
    if (!ServiceSlotIndexInside(pet, 5) || !ServiceSlotIndexInside(food, 5)) return;
    SendStateRequest(NewUnnumberedFieldMessage<FieldMsg301>()
                         .SetFirstIndex(Byte(ServiceSlotIndex(pet)))
                         .SetSecondIndex(Byte(ServiceSlotIndex(food))));
    // The cells may be cleared only now, because the message above reads their indexes.
    ClearServiceSlot(pet);
    ClearServiceSlot(food);
    member.start = 0;
    service.serviceBusy = 0;
    // There is no return after the reset, so the code below still runs. Frame 1 instead of 0 keeps
    // it from working out a ratio from the cells just cleared.
    member.frame = 1;
    MainNoticeLines.AddLine(StringText(IsServiceEntryActive(500005) ? 1113001 : 1113018), 250, 250,
                            50, 3000);
  }
  // Without a ratio the stream runs with no budget.
  double ratio = 0.0;
  // The result is ignored on purpose of the flow: after a failure ratio remains 0.0 and the stream
  // still advances, unlike in the charging members, which stop.
  if (member.frame == 0) ProgressRatio(*this, ratio);
  AdvanceStream(member, stream, budget, static_cast<float>(ratio * 20.0));
}

void MyInfoState::AnimateRequest130() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.request130;
  float& budget = g_StateState.serviceBudgets.request130;
  ServiceStream stream;
  stream.fromX = 53.0f;
  stream.fromY = 210.0f;
  stream.toX = 193.0f;
  stream.toY = 210.0f;
  bool ended = false;
  if (!StreamFrame(member, stream, ended)) return;
  // Unlike the other members here, this block leaves start and serviceBusy set, so the animation
  // keeps running after the request.
  if (ended) {
    const CGUISlot* from = ServiceSlot(kCaptionsCell1);
    const CGUISlot* to = ServiceSlot(kCaptionsCell2);
    if (!ServiceSlotHolds(from, 2) || !ServiceSlotHolds(to, 2)) return;
    SendStateRequest(NewFieldMessage<FieldMsg130>()
                         .SetFirstPocket(Byte(ServiceSlotPocket(from)))
                         .SetFirstIndex(Byte(ServiceSlotIndex(from)))
                         .SetSecondPocket(Byte(ServiceSlotPocket(to)))
                         .SetSecondIndex(Byte(ServiceSlotIndex(to))));
    // Sent again every 40 frames until the answer resets the display state.
    member.frame = 1;
  }
  double ratio = 0.0;
  // The ratio is needed only at frame 0. If it can't be found the call ends before the stream
  // advances, so frame stays 0 and the next call tries again.
  if (member.frame == 0 && !ChargeRatio(*this, ratio)) return;
  AdvanceStream(member, stream, budget, static_cast<float>(ratio * 20.0));
}

void MyInfoState::AnimateRequest625() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.request625;
  float& budget = g_StateState.serviceBudgets.request625;
  ServiceStream stream;
  stream.endFrame = 200;
  bool ended = false;
  if (!StreamFrame(member, stream, ended)) return;
  if (ended) {
    const CGUISlot* from = ServiceSlot(kCaptionsCell1);
    CGUISlot* to = ServiceSlot(kCaptionsCell2);
    if (!ServiceSlotHolds(from, 2) || !ServiceSlotHolds(to, 1)) return;
    // A held item adds its cell to the message; without one, 255 goes in that position.
    const bool held = HeldItemRef.itemId > 0;
    ItemData record{};
    // The record is read for its item id alone. Id 7418021 sets the last value to 3 even when an
    // item is held; otherwise it is 1 with a held item and 0 without.
    GetItemRecord(record, ServiceSlotPocket(to), ServiceSlotIndex(to));
    SendStateRequest(BuildFieldMsg625(Byte(ServiceSlotPocket(from)), Byte(ServiceSlotIndex(from)),
                                      held ? HeldItemRef.cell : 255, Byte(ServiceSlotPocket(to)),
                                      Byte(ServiceSlotIndex(to)),
                                      record.itemId == 7418021 ? 3u
                                      : held                   ? 1u
                                                               : 0u));
    member.start = 0;
    service.serviceBusy = 0;
    member.frame = 1;
    if (CGUISlot* result = ServiceSlot(kCaptionsCell3)) {
      // The target item moves to the third cell, and its values must be copied before the second
      // cell is cleared. If the third cell doesn't exist, the second keeps its item and the
      // buttons aren't given back here.
      SetSlotContent(result, ServiceSlotId(to), ServiceSlotPocket(to), ServiceSlotIndex(to));
      ClearServiceSlot(to);
      GiveServiceButtonsBack(true);
    }
  }
  double ratio = 0.0;
  if (member.frame == 0 && !ChargeRatio(*this, ratio)) return;
  AdvanceStream(member, stream, budget, static_cast<float>(ratio * 20.0));
}

void MyInfoState::AnimateRequest625B() {
  ItemServiceState& service = Display().service;
  ServiceAnimation& member = service.request625B;
  ServiceStream stream;
  stream.endFrame = 200;
  bool ended = false;
  if (!StreamFrame(member, stream, ended)) return;
  if (ended) {
    const CGUISlot* from = ServiceSlot(kCaptionsCell1);
    const CGUISlot* to = ServiceSlot(kCaptionsCell2);
    // The first cell takes a pocket-3 item here, where AnimateRequest625 expects one of pocket 2.
    // The message builder is shared, and the last value, 2, sets this case apart.
    if (!ServiceSlotHolds(from, 3) || !ServiceSlotHolds(to, 1)) return;
    // The A position stays at its preset 255; the item goes as the extra index.
    SendStateRequest(BuildFieldMsg625(255, 255, Byte(ServiceSlotIndex(from)),
                                      Byte(ServiceSlotPocket(to)), Byte(ServiceSlotIndex(to)), 2u));
    member.start = 0;
    service.serviceBusy = 0;
    member.frame = 1;
    // The click goes out after the reset, so its handling finds serviceBusy already 0.
    if (CGUIDialog* window = FindDialog(kServiceWindow))
      if (CGUIControl* control = window->GetControlById(1))
        window->SendEvent(kGuiEventClicked, 0, control);
  }
  // No charge ratio is involved: the same 20.0 is passed on every frame.
  AdvanceStream(member, stream, g_StateState.serviceBudgets.request625B, 20.0f);
}

// Msg must offer SetFirstIndex and SetSecondIndex. The member and the budget come in as
// references, so changes land in the shared state and not in a copy. As the body is in this source
// file, other files can't instantiate it for a new message type.
template <typename Msg>
void MyInfoState::AnimateIndexPair(ServiceAnimation& member, float& budget, bool skip94) {
  ServiceStream stream;
  stream.endFrame = 200;
  stream.skip94 = skip94;
  bool ended = false;
  if (!StreamFrame(member, stream, ended)) return;
  if (ended) {
    const CGUISlot* first = ServiceSlot(kCaptionsCell1);
    const CGUISlot* second = ServiceSlot(kCaptionsCell2);
    // Order matters: the first cell must hold a pocket-3 item and the second a pocket-1 item. A
    // swapped pair sends nothing and leaves the state untouched.
    if (!ServiceSlotHolds(first, 3) || !ServiceSlotHolds(second, 1)) return;
    SendStateRequest(NewUnnumberedFieldMessage<Msg>()
                         .SetFirstIndex(ServiceSlotIndex(first))
                         .SetSecondIndex(ServiceSlotIndex(second)));
    member.start = 0;
    member.frame = 1;
    Display().service.serviceBusy = 0;
  }
  AdvanceStream(member, stream, budget, 20.0f);
}

void MyInfoState::AnimateRequest987() {
  AnimateIndexPair<FieldMsg987>(Display().service.request987,
                                g_StateState.serviceBudgets.request987, true);
}

// Differs from 987 only in its message type, its own animation and budget, and in leaving skip94
// off.
void MyInfoState::AnimateRequest960() {
  AnimateIndexPair<FieldMsg960>(Display().service.request960,
                                g_StateState.serviceBudgets.request960, false);
}

}  // namespace vaelmoor
