/*
 * Keeps one settings object for the process and checks its host each time PaymentPageAddress
 * builds an address, so a host that fails the test can be stored but yields an empty string.
 */
#include "features/cash_shop/cash_shop_settings.h"

#include <cctype>
#include <string_view>

namespace vaelmoor {

namespace {

CashShopSettings& Settings() {
  static CashShopSettings settings;
  return settings;
}

// The scheme must be in lower case. After it, "host" and "host:8443" pass, while "host/a", "host:"
// and "host:1:2" fail, because a port is one to five digits and nothing may follow it.
bool IsPlainHttpsHost(std::string_view host) {
  constexpr std::string_view kScheme = "https://";
  if (host.substr(0, kScheme.size()) != kScheme) return false;
  host.remove_prefix(kScheme.size());
  const size_t colon = host.find(':');
  const std::string_view name = host.substr(0, colon);
  if (name.empty()) return false;
  for (char c : name)
    if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '.' && c != '-') return false;
  if (colon == std::string_view::npos) return true;
  const std::string_view port = host.substr(colon + 1);
  if (port.empty() || port.size() > 5) return false;
  for (char c : port)
    if (std::isdigit(static_cast<unsigned char>(c)) == 0) return false;
  return true;
}

}  // namespace

const CashShopSettings& GetCashShopSettings() {
  return Settings();
}

void SetCashShopSettings(const CashShopSettings& settings) {
  Settings() = settings;
}

std::string PaymentPageAddress() {
  const std::string& host = Settings().payment_portal_host;
  if (!IsPlainHttpsHost(host)) return {};
  return host + "/OnlinePay/SelectPayment.html";
}

}  // namespace vaelmoor
