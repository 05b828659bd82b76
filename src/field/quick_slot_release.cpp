/*
 * Clears quick-slot entries whose inventory place has been marked, and sends the field server one
 * message for each. The bank on show is searched first, then the bank that is out of sight, which
 * depends on the own player's soulForm.
 */
#include "field/quick_slot_release.h"

#include "field/field_msg_builders.h"
#include "field/field_own_player_port.h"
#include "field/field_server.h"
#include "field/quick_slots_port.h"

namespace vaelmoor {

namespace {

bool LeavesQuickSlot(int32_t id) {
  return (id >= 8800000 && id <= 8909999) || (id >= 1100000 && id <= 1199999) ||
         (id >= 7810000 && id <= 7909999);
}

void ReleaseIn(int32_t bank, uint8_t bank_flag,
               const std::array<std::pair<int32_t, int32_t>, 12>& marks) {
  QuickSlotsPort& slots = GetQuickSlotsPort();
  for (const auto& [pocket, slot] : marks) {
    // Runs through all 24 entries without stopping at a match, since several can point at the same
    // place.
    for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i) {
      const QuickSlotEntry entry = slots.Entry(bank, i);
      // Pocket and slot are unsigned 16-bit, so a negative mark matches nothing.
      if (entry.pocket != pocket || entry.slot != slot || !LeavesQuickSlot(entry.itemId)) continue;
      // The index becomes row and column: entry 15 is sent as row 2, column 3.
      const FieldMsg168 m = BuildFieldMsg168(static_cast<uint16_t>(i / QuickSlotsPort::kColumns),
                                             static_cast<uint16_t>(i % QuickSlotsPort::kColumns),
                                             kEmptyQuickSlotContent, kEmptyQuickSlotWord,
                                             kEmptyQuickSlotWord, bank_flag);
      GetFieldServer().Send(m.data(), FieldMsg168::kSize);
      // An emptied entry has id -1, outside the ranges, so a repeated mark sends no second
      // message.
      slots.SetEntry(bank, i, QuickSlotEntry{});
    }
  }
}

}  // namespace

void ReleaseMarkedQuickSlots(const std::array<std::pair<int32_t, int32_t>, 12>& marks) {
  const auto player = GetFieldOwnPlayerPort().OwnPlayer();
  const bool second_bar = player && player->soulForm != 0;
  ReleaseIn(QuickSlotsPort::kLive, second_bar ? 1 : 0, marks);
  if (second_bar)
    ReleaseIn(QuickSlotsPort::kBackup, 0, marks);
  else
    ReleaseIn(QuickSlotsPort::kSecondBar, 1, marks);
}

}  // namespace vaelmoor
