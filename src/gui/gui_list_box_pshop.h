#pragma once

#include <cstdint>

#include "gui/growable_array.h"
#include "gui/gui_list_box_base.h"

namespace vaelmoor {

// The shop-item record of the field messages that a private-shop slot keeps (item id first).
inline constexpr int32_t kShopItemRecordSize = 120;
// The own-shop slot record InsertRecordItem converts.
inline constexpr int32_t kOwnShopSlotRecordSize = 128;
// The held item's inventory record the placement checks read.
inline constexpr int32_t kInventoryRecordSize = 184;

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
