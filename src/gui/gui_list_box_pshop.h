#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "gui/growable_array.h"
#include "gui/gui_list_box_base.h"

namespace vaelmoor {

// The shop-item record of the field messages that a private-shop slot keeps (item id first).
inline constexpr int32_t kShopItemRecordSize = 120;
// The own-shop slot record InsertRecordItem converts.
inline constexpr int32_t kOwnShopSlotRecordSize = 128;
// The held item's inventory record the placement checks read.
inline constexpr int32_t kInventoryRecordSize = 184;

// Where the rows read the shop-item record's fields (little-endian). The record comes whole from
// the field messages; the own-shop conversion of InsertRecordItem lands on the same offsets.
struct ShopItemField {
  static constexpr size_t kItemId = 0;         // i32
  static constexpr size_t kDurability = 4;     // i16
  static constexpr size_t kCount = 6;          // i16
  static constexpr size_t kMarkFlag = 19;      // u8
  static constexpr size_t kPrice = 20;         // i64
  static constexpr size_t kEnchantLevel = 28;  // i8
  static constexpr size_t kEnchantFlag = 29;   // u8
  static constexpr size_t kRareFlag = 30;      // i8
  static constexpr size_t kUseValue = 32;      // u16
  static constexpr size_t kSocketItem = 36;    // i32, -1 in a fresh record
  static constexpr size_t kLookChange = 116;   // i32
};
static_assert(ShopItemField::kLookChange + 4 <= kShopItemRecordSize);

// One private-shop slot; a free slot has both slots -1 and no value or price.
struct PShopListItem {
  int16_t slotA = -1;
  int16_t slotB = -1;
  int32_t value = 0;
  int64_t price = 0;
  uint8_t clicked = 0;
  uint8_t summary[kShopItemRecordSize] = {};

  PShopListItem();
  int32_t SummaryItemId() const;
  // A field of the record at one of the ShopItemField offsets.
  template <typename T>
  T Field(size_t offset) const {
    static_assert(std::is_trivially_copyable_v<T>);
    T v{};
    if (offset + sizeof(T) <= kShopItemRecordSize) std::memcpy(&v, summary + offset, sizeof(T));
    return v;
  }
  bool IsFree() const;
};

// The private-shop state the stage's shop dialogs keep (2: closed to changes), and the row the
// player chose for buying.
struct ShopChoiceRecord {
  int32_t itemId = -1;
  uint8_t pocket = 0;
  uint8_t row = 0;
};
extern int32_t& PrivateShopState;
extern int32_t& PrivateShopSecondState;
extern ShopChoiceRecord& ShopChoice;

// The slot list of the private-shop dialog 15000 (type 10). Owns its items. Main thread.
class CGUIListBoxPShop : public CGUIListBoxBase {
 public:
  explicit CGUIListBoxPShop(CGUIDialog* owner);
  ~CGUIListBoxPShop() override;

  bool HandleMouse(uint32_t message, int32_t px, int32_t py, uint64_t wParam,
                   int64_t lParam) override;
  // The list frame; only lists 15003 and 15004 draw rows (through the row port).
  void Render() override;
  int32_t GetSelectedIndex(int32_t previous) const { return previous < -1 ? -1 : selected; }

  // `record` is a kShopItemRecordSize shop-item record or null.
  HRESULT AddItem(int16_t a, int16_t b, uint32_t priceLow, uint32_t priceHigh, uint32_t value,
                  const uint8_t* record);
  // `record` is a kOwnShopSlotRecordSize own-shop slot record.
  HRESULT InsertRecordItem(int32_t at, const uint8_t* record);
  PShopListItem* GetItem(int32_t at) const { return items.GetAt(at); }
  int32_t GetItemCount() const { return items.GetSize(); }
  void RemoveItem(int32_t at);
  void RemoveAllItems();
  void SelectItem(int32_t at);

  GrowableArray<PShopListItem*> items;  // owning

 private:
  bool PressOnShopSlot(int32_t row);
  bool PlaceHeldItem();
  void ChooseForBuying(int32_t row);
};

}  // namespace vaelmoor
