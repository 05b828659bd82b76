/*
 * Routes the port's private-shop and party-end calls to the handlers that do the work. Shop
 * records pass through one helper that adds the current stage and drops the call when the stage or
 * the record is missing.
 */
#include "features/field_handlers/private_shop_adapter.h"

#include "features/field_handlers/party_table.h"
#include "features/field_handlers/private_shop_messages.h"
#include "stage/my_stage.h"

namespace vaelmoor {

namespace {

void Run(void (*handler)(MyStage&, const uint8_t*), const uint8_t* record) {
  if (g_pMyStage != nullptr && record != nullptr) handler(*g_pMyStage, record);
}

}  // namespace

void PrivateShopAdapter::OnPartyEnded(bool left) {
  OnPartyTableEnded(left);
}
void PrivateShopAdapter::OnPrivateShopOpen(const uint8_t* record) {
  // Open leads to the setup handler, while the state call below leads to the opened one.
  Run(&OnPrivateShopSetup, record);
}
void PrivateShopAdapter::OnPrivateShopState(const uint8_t* record) {
  Run(&OnPrivateShopOpened, record);
}
void PrivateShopAdapter::OnPrivateShopClosed(const uint8_t* record) {
  // Qualified because the bare name inside this class finds the member function, not the handler.
  Run(&vaelmoor::OnPrivateShopClosed, record);
}
void PrivateShopAdapter::OnPrivateShopItems(const uint8_t* record) {
  Run(&OnPrivateShopSale, record);
}
void PrivateShopAdapter::OnPrivateShopContents(const uint8_t* record) {
  Run(&OnPrivateShopGoods, record);
}

}  // namespace vaelmoor
