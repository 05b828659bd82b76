/*
 * Checks outgoing item requests against the inventory, the map and the item's own rules before
 * they go to the field server. A sender that takes a ready-made message reads the few bytes it
 * needs and returns without sending when a check fails or the player has to be asked first; the
 * question is then noted in PendingItemConfirm. SendMsg118 and SendPositionReport instead fill
 * their message from the own player's present state. The raw messages carry no length, so the
 * caller's buffer must hold as many bytes as the sender copies.
 */
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "core/launch_forms.h"
#include "device/auto_hunt_port.h"
#include "field/field_msg_builders.h"
#include "field/field_msg_layouts.h"
#include "field/field_own_player_port.h"
#include "field/field_own_state_port.h"
#include "field/field_server.h"
#include "field/field_state.h"
#include "field/item_cooldown_port.h"
#include "gamedata/event_map_rules.h"
#include "gamedata/inventory_port.h"
#include "gamedata/item_data.h"
#include "gamedata/item_database.h"
#include "gamedata/item_records.h"
#include "gamedata/keyed_tables.h"
#include "gamedata/shared_lookups.h"
#include "gui/notice_lines.h"
#include "net/field_msg_header.h"
#include "net/net_services.h"
#include "net/net_state.h"
#include "platform/clock.h"
#include "platform/wide_text.h"
#include "tables/map_location_port.h"
#include "tables/table_catalogue.h"

namespace vaelmoor {
namespace {

constexpr int32_t kConfirmBoxKind = 37525;

// Slots run from 0 to 71. SlotByte delivers them signed, so a byte of 255 arrives as -1 and is
// refused here.
bool IsSlot(int32_t slot) {
  return slot >= 0 && slot <= 71;
}

// What the senders read of an inventory record; an empty place reads as a zero record.
struct SlotItem {
  int32_t id = 0;
  uint8_t confirm = 0;
  uint16_t variant = 0;
};

// An out-of-range slot never reaches InventoryItem; it gives the same zero record as an empty
// place, so a caller may ask before it has tested the slot itself.
SlotItem ItemAtSlot(int32_t pocket, int32_t slot) {
  SlotItem item;
  if (!IsSlot(slot)) return item;
  if (const ItemData* record = InventoryItem(pocket, slot)) {
    item.id = record->itemId;
    item.confirm = record->Locked;
    item.variant = record->Restriction;
  }
  return item;
}

// True (after the box) when the item may not be used on this map.
bool DisusedHere(const SlotItem& item) {
  // Without a loaded table no item is refused.
  if (g_pDisuseTbl == nullptr || !g_pDisuseTbl->IsDisusedHere(item.id)) return false;
  NetShowMessage(NetString(1010139));
  return true;
}

// True (after opening the confirmation box) when the item asks the player first; the answer's
// handler sends the request.
bool AsksConfirmation(const SlotItem& item, int32_t kind, int32_t slot) {
  if (item.confirm == 0) return false;
  // Stored before the box opens, so the answer finds it. There is one pending entry, and a new
  // question replaces the previous one. The kind is 3 or 4 for those pockets and 5 from
  // SendItemAction.
  PendingItemConfirm = {kind, slot};
  NetShowMessage(NetString(item.variant == 1 ? 1073014 : 1073013), kConfirmBoxKind);
  return true;
}

void RedLine(int32_t text_id, int32_t lifetime) {
  MainNoticeLines.AddLine(NetString(text_id), 255, 0, 0, lifetime);
}

int8_t SlotByte(const void* message, size_t at) {
  return static_cast<int8_t>(static_cast<const uint8_t*>(message)[at]);
}

// A coordinate brought to one decimal place.
float OneDecimal(float v) {
  // Rounds to the nearest tenth, halves upward: 12.36 becomes 12.41, then 124.1, floored to 124,
  // giving 12.4, while 12.34 ends at 12.3. Using floor keeps the same rule below zero, where a
  // cast would cut toward zero.
  return static_cast<float>(std::floor((static_cast<double>(v) + 0.05) * 10.0) / 10.0);
}

// The cross-server war's lobby and stages.
bool IsChaosServerWarMap() {
  const int32_t theme = CurrentTheme();
  const int32_t stage = CurrentStage();
  return IsChaosServerWarLobby(theme, stage) || IsChaosServerWarStage(theme, stage);
}

// The item-file kinds that may be used on a chaos-war map. An item without a record there has
// no kind and is refused like an unlisted one.
bool KindAllowedInChaosWar(int32_t item_id) {
  const auto* record = GetItemDatabase().FindSection6(item_id);
  if (record == nullptr) return false;
  // The kind is the record's fourth field (byte 68 of the aligned record).
  const auto kind = static_cast<uint32_t>(ReadItemField(6, record->bytes, 4));
  for (const uint32_t allowed :
       {0u, 1u, 2u, 3u, 5u, 6u, 11u, 12u, 13u, 21u, 22u, 23u, 24u, 29u, 35u, 36u, 39u, 41u})
    if (kind == allowed) return true;
  return false;
}

}  // namespace

void CFieldServer::SendItemAction(const void* message) {
  if (message == nullptr) return;
  const int32_t slot = SlotByte(message, 12);
  if (!IsSlot(slot)) return;
  // The message supplies only the slot; the pocket is CurrentInventoryPocket at the moment of
  // sending.
  const SlotItem item = ItemAtSlot(CurrentInventoryPocket, slot);
  if (DisusedHere(item) || AsksConfirmation(item, 5, slot)) return;
  SendCopy(message, 16);
}

void CFieldServer::SendMsg220(const void* message) {
  if (message == nullptr) return;
  const int32_t pocket = static_cast<const uint8_t*>(message)[12];
  const int32_t slot = SlotByte(message, 13);
  if (!IsSlot(slot)) return;
  if (DisusedHere(ItemAtSlot(pocket, slot))) return;
  // The map check above uses the pocket named in the message, while the question looks at the same
  // slot in pocket 3.
  if (AsksConfirmation(ItemAtSlot(3, slot), 3, slot)) return;
  SendCopy(message, 880);
}

void CFieldServer::SendMsg250(const void* message) {
  if (message == nullptr) return;
  const int32_t slot = SlotByte(message, 12);
  if (!IsSlot(slot)) return;
  // The text runs from byte 13 to its terminator inside the 216 bytes; longer than 199 (or
  // unterminated) is refused.
  const auto* text = static_cast<const char*>(message) + 13;
  // Tested before the question, so the player is not asked about a text that would be refused
  // anyway.
  if (strnlen(text, 216 - 13) > 199) return;
  if (AsksConfirmation(ItemAtSlot(3, slot), 3, slot)) return;
  SendCopy(message, 216);
}

void CFieldServer::SendItemAction20(const void* message) {
  if (message == nullptr || GetItemRequestFlag() != 0) return;
  const int32_t pocket = static_cast<const uint8_t*>(message)[16];
  const int32_t slot = SlotByte(message, 17);
  if (DisusedHere(ItemAtSlot(pocket, slot))) return;
  if (!IsSlot(slot)) return;
  if (AsksConfirmation(ItemAtSlot(3, slot), 3, slot)) return;
  SendCopy(message, 20);
}

void CFieldServer::SendItemUse(const void* message) {
  if (message == nullptr || GetItemRequestFlag() != 0) return;
  FieldOwnStatePort& own = GetFieldOwnStatePort();
  FieldMsg111 use;
  std::memcpy(use.data(), message, FieldMsg111::kBytes);
  const int32_t pocket = use.Pocket();
  const int32_t slot = static_cast<int8_t>(use.Slot());
  if (!own.CheckItemKind47Use(slot)) return;
  const SlotItem used = ItemAtSlot(pocket, slot);
  if (DisusedHere(used)) return;
  if (!IsSlot(slot)) return;
  const SlotItem in3 = ItemAtSlot(3, slot);
  // Both ends of the id range count, and the id is taken from pocket 3 whatever pocket the message
  // names.
  if (own.ItemUseCounter() > 0 && in3.id >= 8871611 && in3.id <= 8871671) {
    NetShowMessage(NetString(1074484));
    return;
  }
  if (CurrentInventoryPocket == 3 && AsksConfirmation(in3, 3, slot)) return;
  if (CurrentInventoryPocket == 4 && AsksConfirmation(ItemAtSlot(4, slot), 4, slot)) return;
  if (IsChaosServerWarMap() && !KindAllowedInChaosWar(used.id)) {
    RedLine(1065207, 1000);
    return;
  }
  if (used.id == 8843012) {
    // Without an own player object there is no mode to refuse.
    const auto player = GetFieldOwnPlayerPort().OwnPlayer();
    if (player && (player->mode == 1 || player->mode == 2)) {
      RedLine(1020043, 1000);
      return;
    }
  }
  const int32_t group = GetItemCooldownGroup(used.id);
  const int32_t seconds = GetItemCooldownTime(used.id);
  // The cooldown comes last because StartCooldown must run only for a use that is really sent;
  // placed higher, a refused or unconfirmed use would start it too. A group or time of zero means
  // no cooldown, and a use during a running one is dropped without a notice.
  if (group > 0 && seconds > 0) {
    ItemCooldownPort& cooldowns = GetItemCooldownPort();
    if (cooldowns.CooldownRunning(group)) return;
    cooldowns.StartCooldown(group, seconds);
  }
  SendCopy(message, 16);
}

void CFieldServer::SendMsg118(uint8_t a1, uint8_t a2, uint8_t a3, uint8_t a4, uint8_t a5,
                              uint8_t a6) {
  FieldMsg118 m = BuildFieldMsg118(a1, a2, a3, a4, a5, a6);
  // While reports are paused the message goes out with the six values alone and needs no own
  // player.
  if (FieldReportsPaused == 0) {
    const auto player = GetFieldOwnPlayerPort().OwnPlayer();
    if (!player) return;
    // Rounding comes before the cut to whole numbers, so 99.96 becomes 100.0 and then 100, while
    // 99.94 becomes 99. The step through int32_t keeps a small negative coordinate defined: -5
    // wraps to 65531.
    m.SetActionValue(static_cast<int32_t>(player->value))
        .SetPositionX(static_cast<uint16_t>(static_cast<int32_t>(OneDecimal(player->x))))
        .SetPositionY(static_cast<uint16_t>(static_cast<int32_t>(OneDecimal(player->y))))
        .SetFacing(player->direction);
  }
  // Kind 0 sends every time, kind 1 only with ChatReportsEnabled set, and other kinds send
  // nothing.
  const int32_t kind = AToI(LoginKind);
  if (kind == 0 || (kind == 1 && ChatReportsEnabled != 0))
    Send(m.data(), static_cast<int32_t>(FieldMsg118::kSize));
}

void CFieldServer::SendPositionReport() {
  const auto player = GetFieldOwnPlayerPort().OwnPlayer();
  if (!player) return;
  FieldMsg967 m;
  m.Init()
      .SetPositionX(static_cast<float>(OneDecimal(player->x)))
      .SetPositionY(static_cast<float>(OneDecimal(player->y)));
  const int32_t pet_id = GetFieldOwnStatePort().PetId();
  if (pet_id != 0 && GetItemDatabase().FindPet(pet_id) != nullptr) {
    // Each pet overwrites the same two fields, so with several pets the last one's position is
    // reported.
    for (const FieldPetPosition& pet : GetFieldOwnPlayerPort().PetsOf(MyCharacterId))
      m.SetPetX(pet.x).SetPetY(pet.y);
  }
  SendPacket(m.data(), static_cast<int32_t>(FieldMsg967::kSize));
}

void CFieldServer::SendMsg76(const void* message) {
  if (message == nullptr) return;
  const uint32_t value = GetLe32(static_cast<const uint8_t*>(message) + 16);
  // The running auto-hunt keeps its own item numbers back.
  if (!GetAutoHuntPort().AllowsItemMessage(value)) return;
  // The position goes first, so it is sent ahead of the request it belongs to. Without an own
  // player the report is skipped and the request still goes out.
  SendPositionReport();
  SendCopy(message, 24);
}

}  // namespace vaelmoor
