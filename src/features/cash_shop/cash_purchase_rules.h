#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vaelmoor {

class CGUIControl;
class CGUIDialog;

// The checks and steps the cash purchase and gift cases share. Main thread.

// A refusal of the shop (kind 31102): beside its window at (565, 120) while
// CashShopDisplayMode is not 0, else centred.
void ShowCashShopBox(int32_t textId);
// The number a static shows, read as atoi reads it; 0 without the static.
int32_t StaticNumber(const CGUIDialog& dialog, uint32_t staticId);
// A price after the discount percentage, the quotient cut toward zero.
int32_t DiscountedCashPrice(int32_t price);
// The count of free (0) entries of the shop's storage.
int32_t FreeCashStorageEntries();
// The special-item and both-balance test of a kind-1 payment: a special chosen item is
// forgotten and must fit the first balance (1130018); every price must fit both (1130019).
bool PassesCashBalanceTest(int32_t price);
// The same cut as the field would hold it.
std::string NarrowFieldText(uint32_t codePage, std::u16string_view text, size_t bytes);
// The item's sale name, or, without one, the error box (the game masters' text names the id;
// the limited-edition purchase has its own pair) and nothing.
enum class SaleNameError { kPlain, kLimitedPurchase };
std::optional<std::u16string> SaleItemNameOrBox(int32_t itemId,
                                                SaleNameError texts = SaleNameError::kPlain);
// The reset of a purchase or gift dialog: the focus and the control's mouse-over cleared, check
// box 70003 unchecked, list control 70002 emptied, the dialog hidden.
void ResetCashPurchaseDialog(CGUIDialog& dialog, CGUIControl* control);
// The text of an IME edit box of the dialog; empty without it.
std::u16string EditText(const CGUIDialog& dialog, uint32_t editId);

}  // namespace vaelmoor
