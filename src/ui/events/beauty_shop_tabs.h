#pragma once

#include <cstdint>

namespace vaelmoor {

// The beauty shop 71605: its opening, its three tabs (71609 eyes, 71610 hair, 71611 skin) and the
// looks list 71612, four to a row, filled from the beauty shop table into the own state's item
// block. Main thread.

// The looks of tab `tab` that fit the player's character kind (in tab 2 also kind 0), offered
// and other than `currentItem`, with the tab's radio checked and the price texts emptied.
void FillBeautyShopList(int32_t tab, int32_t currentItem);
// 71609, 71610, 71611: the tab with the look worn in equipment place 8, place 7 or the body.
void OnBeautyShopTab1();
void OnBeautyShopTab2();
void OnBeautyShopTab3();
// Shows the shop on tab 1 and builds the preview look from the worn equipment (kept twice: the
// look the preview shows and the copy the stage compares against).
void OpenBeautyShop();
// After message 951: the chosen tab refills, the preview takes the worn look again (hair and eyes
// only while the partial preview shows) and the looks list loses its selection.
void RefreshBeautyShopLooks();

}  // namespace vaelmoor
