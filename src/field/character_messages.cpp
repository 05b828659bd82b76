/*
 * Decodes the character, quick slot, inspection and result messages and passes their effects to
 * the ports, notice lines and dialogs. OnCharacterMessage picks the handler by id and ignores ids
 * it does not know. Most handlers first take a local record of fixed size and read fields at fixed
 * offsets from it, with the payload starting at byte 12; the money and marker messages are read in
 * place and check the arrived length instead. Inspection, roster and processing results stay in
 * shared variables that other windows read later.
 */
#include "field/character_messages.h"

#include <cstring>
#include <string>

#include "core/app_globals.h"
#include "core/code_page_fonts.h"
#include "device/sound_front_ends.h"
#include "field/character_state_port.h"
#include "field/field_msg_layouts.h"
#include "field/field_msg_length.h"
#include "field/field_own_player_port.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/field_stage_port.h"
#include "field/field_state.h"
#include "field/map_objects_port.h"
#include "field/quick_slots_port.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/item_id_rules.h"
#include "gamedata/item_records.h"
#include "gui/captions_window_ids.h"
#include "gui/gui_dialog.h"
#include "gui/gui_manager.h"
#include "gui/gui_minor_controls.h"
#include "gui/inventory_window_ids.h"
#include "gui/item_drag_state.h"
#include "gui/notice_lines.h"
#include "gui/system_message.h"
#include "gui/system_message_ids.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "platform/code_page.h"
#include "platform/format.h"

namespace vaelmoor {

namespace {

constexpr size_t kInspectBytes = 30820;
constexpr size_t kRosterBytes = 2424;
constexpr size_t kMarkerRecordBytes = 20;
constexpr size_t kMarkerRecordsMax = 300;
constexpr char kPickupSound[] = "sound/Ui_Effect/UI_itempickup.wav";

// The copy has the full `size` whatever arrived, so the handlers can read their fixed offsets
// without checking `available` again.
std::vector<uint8_t> Record(uint32_t id, size_t size, const uint8_t* message, size_t available) {
  return LocalFieldRecord(static_cast<uint16_t>(id), size, message, available);
}

// Signed on purpose: the bytes FF FF FF FF give -1, which the range checks of the callers rely on.
int32_t I32(const std::vector<uint8_t>& r, size_t at) {
  return static_cast<int32_t>(GetLe32(r.data() + at));
}

void Box(int32_t text, uint32_t kind = kPlainNoticeKind) {
  NetShowMessage(NetString(text), kind);
}

void YellowLine(int32_t text) {
  MainNoticeLines.AddLine(NetString(text), 255, 255, 50, 1600);
}

// Dropped while a map load is pending. The stage's handler gets the record even when the item id
// is not positive; only the notice line needs a real item.
void OnItemCount(const uint8_t* message, size_t available) {
  if (GetFieldStagePort().MapLoadPending()) return;
  const auto record = Record(135, 20, message, available);
  GetCharacterStatePort().OnItemCountNotice(record.data());
  const int32_t item = I32(record, 12);
  if (item <= 0) return;
  const char16_t* name = nullptr;
  // Ids in this range take their name from section 19 of the item database, the others from
  // GetItemName. Without a name the format is skipped, as it needs a string argument.
  if (item >= 6800000 && item <= 6999999) {
    if (const auto* r = GetItemDatabase().FindSection<19>(item)) name = r->name;
  } else {
    name = GetItemName(item);
  }
  const std::u16string line =
      name != nullptr ? FormatW(NetString(1074017), name, I32(record, 16)) : std::u16string();
  MainNoticeLines.AddLine(line, 255, 175, 0, 1600);
}

void OnModeClear(const uint8_t* message, size_t available) {
  if (GetFieldStagePort().MapLoadPending()) return;
  const auto record = Record(136, 20, message, available);
  // The own character needs both steps: its own state value here, then the same player handler
  // that everyone gets.
  if (I32(record, 12) == MyCharacterId) GetCharacterStatePort().ClearOwnModeValue();
  GetCharacterStatePort().OnPlayerModeClear(record.data());
}

// Converts the item quick slots to what the inventory holds now.
void FixEntry(QuickSlotsPort& slots, int32_t bank, int32_t index) {
  QuickSlotEntry entry = slots.Entry(bank, index);
  const int32_t id = entry.itemId;
  int32_t pocket = 0;
  // The id range picks the inventory pocket: 7850000 looks in pocket 5, 8800001 in pocket 3. An
  // entry outside both ranges is no inventory item here and stays as it was sent.
  if (id >= 7810000 && id <= 7909999)
    pocket = 5;
  else if (id >= 8800001 && id <= 8909999)
    pocket = 3;
  else
    return;
  const ItemData* item = InventoryItem(pocket, entry.slot);
  // An empty inventory cell blanks the whole entry; otherwise the entry takes the id now lying in
  // that cell, which may differ from the one sent.
  if (item == nullptr || item->itemId <= 0) {
    entry = QuickSlotEntry{};
  } else {
    entry.itemId = item->itemId;
  }
  slots.SetEntry(bank, index, entry);
}

void OnQuickSlotList(const uint8_t* message, size_t available) {
  // The byte at 204 chooses the bank, so 205 bytes must have arrived; the list is not applied from
  // a shorter message.
  if (!LongEnough(169, available, 205)) return;
  const auto record = Record(169, 208, message, available);
  QuickSlotsPort& slots = GetQuickSlotsPort();
  auto load = [&](int32_t bank) {
    for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i) {
      // An entry is 8 bytes: the id as 32 bits, then two 16-bit values. Entry 2 starts at 12 + 16
      // = 28.
      const uint8_t* e = record.data() + 12 + 8 * i;
      slots.SetEntry(bank, i, {static_cast<int32_t>(GetLe32(e)), GetLe16(e + 4), GetLe16(e + 6)});
    }
  };
  if (record[204] == 0) {
    load(QuickSlotsPort::kLive);
    for (int32_t i = 0; i < QuickSlotsPort::kEntries; ++i)
      FixEntry(slots, QuickSlotsPort::kLive, i);
  } else {
    load(QuickSlotsPort::kSecondBar);
    const auto player = GetFieldOwnPlayerPort().OwnPlayer();
    // In soul form with the switch on, the second bar's list is also put into the live bank.
    if (player && player->soulForm != 0 && GetCharacterStatePort().SecondBarSwitch())
      load(QuickSlotsPort::kLive);
    for (int32_t i = 0; i < 18; ++i) FixEntry(slots, QuickSlotsPort::kSecondBar, i);
  }
  GetCharacterStatePort().ClearDisabledQuickSlots();
}

void OnInspection(const uint8_t* message, size_t available) {
  // Cleared, then as much of the message as arrived.
  InspectRecord = Record(256, kInspectBytes, message, available);
  // The record is replaced and the held item dropped even if the checks below keep the windows
  // closed.
  HeldItemRef.Clear();
  const int32_t level = AccountLevel.load();
  if (GetCharacterStatePort().InspectionBlocked() || (level != 1 && level != 2)) return;
  // Set before the windows open, so that the skill window finds the mode already in place.
  SkillTeachMode = 1;
  GetCharacterStatePort().ShowInspection();
  // The inventory draws the inspected items now; its own requests stay quiet meanwhile.
  if (IsDialogVisible(kInventoryDialogId)) ViewingOtherPlayer = 1;
}

// 316: as many 20-byte records as the size word holds, at most 300 and never past what
// arrived; the first record's leading bytes are the header.
void OnMarkers(const uint8_t* message, size_t available) {
  if (available < kFieldMsgHeaderSize) return;
  // Example: a size word of 60 gives 3 records, but with 45 bytes arrived only 45 / 20 = 2 are
  // read.
  size_t count = GetLe16(message + 4) / kMarkerRecordBytes;
  if (count > kMarkerRecordsMax) count = kMarkerRecordsMax;
  if (count > available / kMarkerRecordBytes) count = available / kMarkerRecordBytes;
  CharacterStatePort& port = GetCharacterStatePort();
  const bool own_player = GetFieldOwnPlayerPort().OwnPlayer().has_value();
  for (size_t k = 0; k < count; ++k) {
    // The records overlap the header's layout: the character is at 12 and the value at 16 of each
    // 20 bytes, so record 1 is read at 32 and 36.
    const uint8_t* r = message + k * kMarkerRecordBytes;
    const auto index = static_cast<int32_t>(GetLe32(r + 12));
    const auto value = static_cast<int32_t>(GetLe32(r + 16));
    if (index == MyCharacterId) {
      // Without an own player the value is dropped; it must not fall through to SetMarker, which
      // searches the other objects.
      if (own_player) port.SetOwnMarker(value);
      continue;
    }
    port.SetMarker(index, value);
  }
}

void OnProcessingResult(const uint8_t* message, size_t available) {
  const auto record = Record(330, 16, message, available);
  if (I32(record, 12) != 1) return;
  Box(1010111);
  if (CGUIDialog* dialog = FindDialog(kCaptionsDialogId)) {
    if (auto* slot = dynamic_cast<CGUISlot*>(dialog->GetControlById(kCaptionsCell1)))
      slot->SetContent(-1, -1, -1);
    CGUIDialog::ClearFocus();
    dialog->SetVisible(0);
  }
}

void OnProcessingState(const uint8_t* message, size_t available) {
  const auto record = Record(333, 16, message, available);
  switch (I32(record, 12)) {
    case 1:
    case 2:
      // States 1 and 2 are kept for later readers and 3 returns the state to 0; another value
      // leaves it alone.
      ProcessingResultState = I32(record, 12);
      CGUIDialog::ClearFocus();
      YellowLine(ProcessingResultState == 1 ? 1074242 : 1074195);
      PlaySound2D(405, kPickupSound, 0, 0);
      break;
    case 3:
      ProcessingResultState = 0;
      Box(110021);
      CGUIDialog::ClearFocus();
      break;
    default:
      break;
  }
}

void OnTimedMode(const uint8_t* message, size_t available) {
  auto record = Record(358, 56, message, available);
  // Ends the 16-byte text that starts at 24, even if the sender filled it completely.
  record[40] = 0;
  CharacterStatePort& port = GetCharacterStatePort();
  const int32_t index = I32(record, 12);
  const int32_t seconds = I32(record, 16);
  const int32_t kind = I32(record, 20);
  const auto* text = reinterpret_cast<const char*>(record.data() + 24);
  const std::string narrow(text, strnlen(text, 16));
  if (index == MyCharacterId) {
    if (kind == 1) {
      // For kind 1, 120 seconds use text 193005 with 2, and 95 seconds use 193006 with 1 and 35.
      // Zero or less ends the mode.
      if (seconds <= 0) {
        port.EndTimedMode();
      } else if (seconds % 60 == 0) {
        port.SetTimedModeText(FormatW(NetString(193005), seconds / 60), true);
      } else {
        port.SetTimedModeText(FormatW(NetString(193006), seconds / 60, seconds % 60), true);
      }
    } else if (kind == 2) {
      if (narrow.empty()) {
        port.EndTimedMode();
      } else {
        std::u16string wide = MultiByteToWide(ClientCodePage, narrow);
        if (wide.size() > 256) wide.resize(256);
        // The named mode's text keeps the mode byte as it is.
        port.SetTimedModeText(FormatW(NetString(193004), wide), false);
      }
    }
    return;
  }
  // For another character only the end matters: no seconds left and no text. A negative index
  // names nobody.
  if (index > -1 && seconds <= 0 && narrow.empty()) port.EndPlayerTimedMode(index);
}

}  // namespace

void OnCharacterMessage(uint32_t id, const uint8_t* message, size_t available) {
  CharacterStatePort& port = GetCharacterStatePort();
  switch (id) {
    case 135:
      OnItemCount(message, available);
      break;
    case 136:
      OnModeClear(message, available);
      break;
    case 169:
      OnQuickSlotList(message, available);
      break;
    case 170:
      port.OnStoragePage(Record(170, 7380, message, available).data());
      break;
    case 171:
      // Read straight from the message, hence the length check. The two halves form one 64-bit
      // amount: low 0 and high 1 give 4294967296.
      if (LongEnough(171, available, 20)) {
        const uint64_t low = GetLe32(message + 12);
        const uint64_t high = GetLe32(message + 16);
        port.SetStoredMoney(static_cast<int64_t>(low | (high << 32)));
      }
      break;
    case 256:
      OnInspection(message, available);
      break;
    case 283: {
      const auto record = Record(283, 64, message, available);
      // The own state takes the whole record in any case; only the display option needs a player
      // to apply to.
      GetFieldOwnStatePort().OnStateMessage(283, record.data(), record.size());
      if (GetFieldOwnPlayerPort().OwnPlayer()) port.SetDisplayOption(record[42] != 0);
      break;
    }
    case 304:
      EventRoster = Record(304, kRosterBytes, message, available);
      break;
    case 316:
      OnMarkers(message, available);
      break;
    case 330:
      OnProcessingResult(message, available);
      break;
    case 333:
      OnProcessingState(message, available);
      break;
    case 358:
      OnTimedMode(message, available);
      break;
    case 360: {
      const auto record = Record(360, 16, message, available);
      if (I32(record, 12) == 1) {
        Box(1140153);
        YellowLine(1074181);
        PlaySound2D(405, kPickupSound, 0, 0);
      } else if (I32(record, 12) == 0) {
        Box(1140097);
        PlaySound2D(405, kPickupSound, 0, 0);
      }
      break;
    }
    case 362: {
      const auto record = Record(362, 16, message, available);
      if (I32(record, 12) == 0)
        Box(1052017, 70335);
      else
        Box(1052018);
      break;
    }
    case 377: {
      const auto record = Record(377, 16, message, available);
      // Zero and negative values leave the lock state unchanged.
      if (GetFieldOwnPlayerPort().OwnPlayer() && I32(record, 12) > 0)
        port.SetLockState(I32(record, 12));
      break;
    }
    default:
      break;
  }
}

}  // namespace vaelmoor
