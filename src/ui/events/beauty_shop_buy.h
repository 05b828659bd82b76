#pragma once

namespace vaelmoor {

// OnBeautyShopBuy: 71618, the yes of the beauty shop's question, buys the look chosen in list
// 71612 with the shop's currency item 8990168 (message 950). Main thread.
void OnBeautyShopBuy();

}  // namespace vaelmoor
