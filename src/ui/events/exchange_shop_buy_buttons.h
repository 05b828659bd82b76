#pragma once

#include <cstdint>

namespace vaelmoor {

class CGUIControl;

// The buy buttons of the exchange shops that sell for a currency item: each reads the chosen
// cell of its shop's two-column list (nothing without one), refuses a price above the held
// currency with its red notice and a full target pocket with its box, turns a shown inventory to
// the pocket's bag tab and sends the trade (376: shop, item, price). Main thread.

// The eleven shops of one pattern (buy buttons 70376, 70418, 70423, 70428, 70798, 70922, 71066,
// 71079, 71094, 71601, 71620):
// the shop id is fixed or kept in the buy button, and a kept id the shop does not name counts
// the currency as 0. `button` is the clicked buy button; other ids do nothing.
void OnExchangeShopBuy(CGUIControl* button);
// The event league's currency shops: 71638 (currency 8980243; its top cells go to pocket 2, the
// rest to pocket 1), 71671 (currency 8980260, pocket 1) and the PvP-point shop 71666 (currency
// 8980259, counted only for the shop id 4300129; a full pocket 1 gets box 110024).
void OnCurrencyShopBuyA();
void OnCurrencyShopBuyB();
void OnPvpPointShopBuy();
// The token shops' confirmations: the blood seed shop (kBloodSeedExchangeConfirmYes), the hell
// exchange (kHellExchangeConfirmYes) and the suyohwa trade (kSuyohwaTradeConfirmYes), which the
// NPC 4200004 also serves through the shop dialog 27000.
void OnBloodSeedBuyButton();
void OnExchangeShopBuyButton();
void OnTradeShopBuyButton();
// ExchangeShopDialog::OnTradeClicked, the exchange shop window's trade button: its NPC's currency
// and pocket rules.
void OnTradeClicked();

}  // namespace vaelmoor
