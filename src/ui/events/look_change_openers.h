#pragma once

#include <cstdint>
#include "ui/dialogs/war_result_panic_dialogs.h"

namespace vaelmoor {

// The yes-replies of the look items' questions. 37800 (hair coupon) and 37809 (eye coupon):
// refused on the maps and in the states where looks may not change, otherwise the coupon's
// place and base item are kept, the look lists of the character's kind filled from the beauty
// shop table and dialog kHairChangeDialogId or kEyeChangeDialogId shown. 37779 (sex change):
// refused likewise and while the worn items forbid it, otherwise the preview takes the default
// look, every list is filled and dialog kSexChangeDialogId shown.
void OnAppearanceCouponConfirm(uint32_t controlId);
void OnSexChangeConfirm();

}  // namespace vaelmoor
