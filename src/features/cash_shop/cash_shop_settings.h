#pragma once

#include <string>

namespace vaelmoor {

// Values of the cash shop that are ours to choose, in one place; start-up may replace them
// (main thread). Never logged.
struct CashShopSettings {
  // The partner portal whose "/OnlinePay/SelectPayment.html" the cash-charge button opens: an
  // https scheme and a host (and port), nothing else.
  std::string payment_portal_host = "https://pay.vaelmoor.net";
};

const CashShopSettings& GetCashShopSettings();
void SetCashShopSettings(const CashShopSettings& settings);

// The payment-selection page's address, or empty when the host setting is not "https://"
// followed by a host name (letters, digits, '.', '-') and an optional port.
std::string PaymentPageAddress();

}  // namespace vaelmoor
