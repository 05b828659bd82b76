#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "ui/dialogs/system_dialogs.h"
#include "ui/events/gui_event_table.h"

namespace vaelmoor {

// The number-entry dialog 33000: OK (33003) runs the purpose its opener stored in the button's
// tag (buying from and selling to the NPC shop, trade offers, wedding money, the messenger
// number, the event amount, using a quantity) and Cancel (33004) drops the entry. Every count
// that a message carries as 16 bits is range-checked first. Main thread.
class NumberEntryCase final : public GuiEventHandler {
 public:
  static constexpr uint32_t kIds[] = {kCountBoxOkButton, kCountBoxCancelButton};
  bool OnGuiEvent(GuiEvent& event) override;
};

// The entered number: at most 32 characters read, decimal; a text that does not start with a
// digit reads 0. Values beyond 64 bits saturate.
int64_t ReadEnteredNumber(std::u16string_view text);
// A count for a 16-bit field: 1 to 32767, nothing otherwise (65537 is refused, not 1).
std::optional<int16_t> CountForI16(int64_t number);
// The text in the client code page into at most `capacity` bytes of `out`, cut before a
// character that would not fit whole; returns the bytes written (no terminator added).
size_t CopyCodePageBounded(std::u16string_view text, char* out, size_t capacity);
// Item ids of the purchase groups whose count is always 1.
bool BuysOneAtATime(int32_t itemId);
// The bulk stack items: a slot holds 1000 units and one bought counts 100.
bool IsBulkStackItem(int32_t itemId);

}  // namespace vaelmoor
