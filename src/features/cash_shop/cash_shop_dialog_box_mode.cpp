#include "device/render_device.h"
#include "features/cash_shop/cash_shop.h"
#include "stage/stage_state.h"

namespace vaelmoor {

// The device's dialog-box mode is the flag the stage's web windows raise.
void CashShop::LeaveDialogBoxMode() {
  if (g_pRenderDevice == nullptr) return;
  GetStageState().DialogBoxMode = 0;
}

}  // namespace vaelmoor
