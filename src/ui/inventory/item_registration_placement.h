#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ui/inventory/item_registration_rules.h"

namespace vaelmoor {

// The placement rows of the item registration dialog's one-slot and token modes, and the
// refusal forms every placement rule shares. Main thread.
std::span<const ModePlaceRow> SingleSlotPlaceRows();

struct RegisterNoticeColour {
  uint8_t r, g, b;
  int32_t life;
};
inline constexpr RegisterNoticeColour kRegisterRedPink{255, 50, 50, 1600};
inline constexpr RegisterNoticeColour kRegisterSalmon{250, 50, 50, 1000};
inline constexpr RegisterNoticeColour kRegisterRed{255, 0, 0, 1000};
inline constexpr RegisterNoticeColour kRegisterRedLong{255, 0, 0, 1600};
inline constexpr RegisterNoticeColour kRegisterWhite{255, 255, 255, 1000};

void RegisterNotice(int32_t text, RegisterNoticeColour colour);
// The plain centred message box with one button.
void RegisterBox(int32_t text);
// Static 800009, 800010 or 800013 of the dialog.
void SetRegisterText(uint32_t staticId, const std::u16string& text);
// Format text `format` filled with the amount written with thousands separators, in 800013.
void ShowRegisterCost(int32_t format, int64_t amount);

}  // namespace vaelmoor
