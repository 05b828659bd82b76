#pragma once

#include <cstdint>

#include "field/field_msg_layouts.h"

namespace vaelmoor {

class MyStage;

// The shop sign's kind from a message value: below 0 255 (-1 as a byte), 0 to 3 the small shop
// (kind 1), any other value v - 2.
uint8_t ShopKindFromValue(int32_t value);

// The second kind of private shop, in window 15000 (MyStage::OnPrivateShopSaleEx and the rest).
// The seller's sale report (430): the notice, the goods rows and the money, then the layout.
void OnPrivateShopSaleEx(MyStage& stage, const FieldMsg430& message);
// The goods of the shop being browsed (432): the buyer layout with 15 goods.
void OnPrivateShopGoodsEx(MyStage& stage, const FieldMsg432& message);
// The seller layout from the own state's second shop block.
void RebuildShopSellerEx(MyStage& stage);

}  // namespace vaelmoor
