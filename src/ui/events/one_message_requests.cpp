#include "ui/events/one_message_requests.h"

#include <cstdint>

#include "field/field_msg_layouts.h"
#include "field/field_server.h"
#include "gui/shop_trade_state.h"

namespace vaelmoor {

void OnRequest965Confirm() {
  FieldMsg965 m;
  m.Init();
  m.SetU32(12,
           static_cast<uint32_t>(static_cast<int32_t>(static_cast<int16_t>(StoreItemMatch.key))));
  m.SetU32(16, static_cast<uint32_t>(
                   static_cast<int32_t>(static_cast<int16_t>(StoreItemMatch.payKind))));
  m.SetU32(20, 1);
  GetFieldServer().SendMsg965(m.data());
  ShopBuyArmed = 0;
}

}  // namespace vaelmoor
