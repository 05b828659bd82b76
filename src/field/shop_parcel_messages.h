#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace vaelmoor {

// The consignment shop's acknowledgements, the cash shop's entry list and preview avatar, the
// parcel notice and list, the friend memo relay and the name-check reply (416 to 720). Main
// thread, inside a receive step.
void OnParcelNotice(const uint8_t* message, size_t available);
void OnConsignmentShopMessage(uint32_t id, const uint8_t* message, size_t available);
template <uint32_t Id>
void OnConsignmentShop(const uint8_t* message, size_t available) {
  OnConsignmentShopMessage(Id, message, available);
}
void OnCashShopEntryList(const uint8_t* message, size_t available);
void OnCashShopAvatar(const uint8_t* message, size_t available);
void OnFriendMemoRelay(const uint8_t* message, size_t available);
void OnNameCheckReply(const uint8_t* message, size_t available);
void OnParcelList(const uint8_t* message, size_t available);

// The money amount of the parcel form's edit box: its digits as a signed 64-bit value, 0 when
// the text is empty or holds anything but digits (or does not fit).
int64_t ParcelMoneyAmount(const std::u16string& text);

}  // namespace vaelmoor
