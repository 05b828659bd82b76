#pragma once

#include <cstddef>
#include <cstdint>

namespace vaelmoor {

// The cash shop's replies (230 to 303): result boxes, the balance refresh, the gift's memo,
// the session data and balances handed to the shop, and the catalogue tables. Main thread,
// inside a receive step.
void OnCashShopSessionData(const uint8_t* message, size_t available);
void OnCashShopPurchaseResult(const uint8_t* message, size_t available);
void OnCashShopGiftResult(const uint8_t* message, size_t available);
void OnCashShopResult240(const uint8_t* message, size_t available);
void OnCashShopBalanceA(const uint8_t* message, size_t available);
void OnCashShopBalanceB(const uint8_t* message, size_t available);
void OnCashShopResult245(const uint8_t* message, size_t available);
void OnCashShopResult253(const uint8_t* message, size_t available);
void OnCashShopResult255(const uint8_t* message, size_t available);
void OnButtonAcknowledge(const uint8_t* message, size_t available);
void OnCashShopCatalogueMessage(uint32_t id, const uint8_t* message, size_t available);
template <uint32_t Id>
void OnCashShopCatalogue(const uint8_t* message, size_t available) {
  OnCashShopCatalogueMessage(Id, message, available);
}

}  // namespace vaelmoor
