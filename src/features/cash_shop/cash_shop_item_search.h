#pragma once

#include <cstdint>

namespace vaelmoor {

// The cash shop's catalogue list of a category (0..7, the main categories 1101..1108) and tab:
// 300 entries of 32 bytes; null for a pair the catalogue does not hold. `packages` gets the
// list's 300 package records of 164 bytes (category 4, tabs 1-5), else null.
const uint8_t* CashShopCatalogueList(int32_t category, int32_t tab, const uint8_t** packages);

// kCashShopSearchButton and the chat command's shop search: the text of edit box
// kCashShopSearchEdit looked up in the names of the shop's item lists; the finds go to the shop's
// search results and the shop turns to category 9999. Refused with box 1130242 for a character the
// code page does not allow and 1130241 for fewer than two characters; 1130240 when nothing was
// found. Main thread.
void SearchItemsByName();

}  // namespace vaelmoor
