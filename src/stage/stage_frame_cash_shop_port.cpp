/*
 * Holds the current cash shop port; the pointer is never null, so callers can use the getter's
 * reference unchecked.
 */
#include "stage/stage_frame_cash_shop_port.h"

namespace vaelmoor {
namespace {

NullStageFrameCashShopPort g_null;
StageFrameCashShopPort* g_port = &g_null;

}  // namespace

void SetStageFrameCashShopPort(StageFrameCashShopPort* port) {
  g_port = port != nullptr ? port : &g_null;
}

StageFrameCashShopPort& GetStageFrameCashShopPort() {
  return *g_port;
}

}  // namespace vaelmoor
