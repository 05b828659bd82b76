#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/dialogs/number_entry_request.h"
#include "ui/dialogs/system_dialogs.h"
#include "ui/events/gui_event_table.h"
#include "ui/inventory/number_entry_item_moves.h"

namespace vaelmoor {

struct ItemDragRef;
struct ShopPurchaseRecord;

// The number-entry dialog 33000: OK (33003) hands the text to the answer its opener gave in the
// opening call (OpenNumberEntry, AnswerNumberEntry) and Cancel (33004) drops the entry. Every
// count that a message carries as 16 bits is range-checked first. Main thread.
class NumberEntryCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kCountBoxOkButton, kCountBoxCancelButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The text in the client code page into at most `capacity` bytes of `out`, cut before a
// character that would not fit whole; returns the bytes written (no terminator added).
size_t CopyCodePageBounded(std::u16string_view text, char* out, size_t capacity);
// The faction-zone discount of dialog 27000: the player's side won the zone and the shop's NPC
// (the tag of its buy button) is one of the ten that give it.
bool StoreDiscountApplies();
// The NPC shop's purchase of `purchase` by the count in `text`: the price rules, the pocket's
// room, then message 965 for every store entry of the item.
NumberEntryEnd BuyCounted(const ShopPurchaseRecord& purchase, std::u16string_view text);
// The NPC shop's sale of the count in `text` of `sale` (message 35) once the inventory is idle,
// the count fits its stack and the price stays within 32 bits.
NumberEntryEnd SellCounted(const ItemDragRef& sale, std::u16string_view text);
// The openers' answers, each taking the entered text: using a quantity of the item at the use
// position (10), the messenger room number (12), the wedding money (13) and the event amount (16).
NumberEntryEnd UseItemQuantity(std::u16string_view text);
NumberEntryEnd SendMessengerRoomNumber(std::u16string_view text);
NumberEntryEnd SendWeddingMoney(std::u16string_view text);
NumberEntryEnd SendEventAmount(std::u16string_view text);
// Item ids of the purchase groups whose count is always 1.
bool BuysOneAtATime(int32_t itemId);
// The bulk stack items: a slot holds 1000 units and one bought counts 100.
bool IsBulkStackItem(int32_t itemId);

}  // namespace vaelmoor
