#pragma once

#include <cstdint>

namespace vaelmoor {

// The yes-replies of the look items' questions. 37800 (hair coupon) and 37809 (eye coupon):
// refused on the maps and in the states where looks may not change, otherwise the coupon's
// place and base item are kept, the look lists of the character's kind filled from the beauty
// shop table and dialog 37792 or 37801 shown. 37779 (sex change): refused likewise and while
// the worn items forbid it, otherwise the preview takes the default look, every list is filled
// and dialog 37780 shown.
void OnAppearanceCouponConfirm(uint32_t controlId);
void OnSexChangeConfirm();

}  // namespace vaelmoor
