#pragma once

#include <array>
#include <cstdint>

#include "gamedata/item_data.h"
#include "state/own_limits.h"

namespace vaelmoor {

// Six words and a byte; a cleared entry has the byte 255.
struct Entry28 {
  std::array<uint32_t, 6> words{};
  uint8_t byte = 255;
};

// The own items: equipment, pockets, stored items, money, the ammunition stack and the
// further item areas.
// The active emblem (8863901-8863907, 0 or less none), its expiry (seconds since 1970) and per
// bonus line a red value A (0 hides the line) and the line's own value B.
struct EmblemState {
  int32_t emblemItemId = 0;
  int32_t emblemExpiry = 0;
  std::array<int16_t, 8> valueA{};
  std::array<int16_t, 8> valueB{};
};

// The premium rows: the row bits (1, 2, 4) with their rates and expiry times, the package that
// shows all three, and the item rows 4-7 with their flags and times.
struct PremiumState {
  uint8_t rowFlags = 0;
  std::array<int16_t, 3> rates{};
  std::array<int32_t, 3> times{};
  int32_t packageFlag = 0;
  int32_t packageTime = 0;
  std::array<uint8_t, 4> itemRowFlags{};
  std::array<int32_t, 4> itemRowTimes{};
};

struct OwnPockets {
  // The inventory's side panels.
  EmblemState emblem;
  PremiumState premium;
  // The fee of the caption dialog.
  int64_t captionFee = 0;
  // Set while the account may use the GM item (pocket 4 holds an unlocked 8950606).
  uint8_t gmItemFlag = 0;
  // The cash shop's avatar item: its id (above 0 when set) and its pocket-4 slot (255 none).
  int32_t cashAvatarItemId = -1;
  uint8_t cashAvatarSlot = 255;
  // Equipment and pockets.
  std::array<ItemData, kEquipmentSlots> equipment{};
  // The look item shown in place of each equipment slot's own item (0 none).
  std::array<int32_t, kEquipmentSlots> equipmentLookIds{};
  std::array<std::array<ItemData, kPocketSlots>, kInventoryPockets> pockets{};
  std::array<std::array<uint32_t, 3>, kPocketSlots> pocket5Extra{};
  // The pocket-5 cell a pet message reserved and the summoned pet's cell (-1 none).
  int32_t ReservedPetCell = -1;
  int32_t SummonedPetCell = -1;
  // Above 0 no item is moved into the bag.
  int8_t moveBlock = 0;
  // The tier items: the slot count they have opened (below 1: none may be used) and the id of
  // the tier item the character holds (0 none).
  int32_t tierSlotCount = 0;
  int32_t heldTierItemId = 0;
  // The option (0 to 12) chosen in the inventory expansion dialog 75021; -1 none.
  int32_t expansionChoice = -1;
  // The warehouse: four tabs of 40, tab t holding 40t..40t+39; the alternate copy is shown
  // while its flag is set. Tabs 1-3 stay locked while their unlock word is 0.
  std::array<ItemData, kWarehouseSlots> warehouse{};
  std::array<ItemData, kWarehouseSlots> warehouseAlt{};
  uint8_t alternateWarehouse = 0;
  std::array<uint32_t, kWarehouseTabs> warehouseUnlock{};
  // Further item areas.
  std::array<uint32_t, 7> msg968Values{};
  std::array<ItemData, 4> msg982Items{};
  std::array<ItemData, 50> items50{};
  std::array<int32_t, 10> idList{};
  uint32_t idListWord = 0;
  std::array<ItemData, kStoredItems> storedItems{};
  // Money and the selected ammunition stack.
  int64_t money = 0;
  int64_t moneySecond = 0;
  // The money kept in the storage (message 171); the money dialog deposits into it and
  // withdraws from it.
  int64_t storedMoney = 0;
  uint8_t ammoPocket = 3;
  int8_t ammoSlot = -1;
  // The loaded map's ammunition flag: with no stack selected, pocket 3 is searched only while set.
  uint8_t mapAmmunitionFlag = 0;
  uint32_t afterAmmo = 1;
  std::array<ItemData, 200> itemAreaA{};
  std::array<Entry28, 50> entries28{};
  std::array<ItemData, 200> itemAreaB{};
  uint32_t itemMinuteCount = 0;
  uint8_t itemMinuteEnabled = 0;
  uint32_t itemMinuteTime = 0;
  uint8_t itemMinuteStarted = 0;
  // The five item pages of dialog 24000 (message 170), 40 records each, and their page words.
  std::array<std::array<ItemData, 40>, 5> itemPages{};
  std::array<uint32_t, 5> itemPageWords{};
};

}  // namespace vaelmoor
