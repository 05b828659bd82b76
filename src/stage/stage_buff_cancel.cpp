/*
 * Passes the request for a buff's delete button to the current stage, and drops it when there is
 * none.
 */
#include "stage/stage_buff_cancel.h"

#include "stage/my_stage.h"
#include "stage/my_stage_buff_bars_data.h"

namespace vaelmoor {

void StageBuffCancel::ShowBuffCancelButton(uint32_t controlId, int32_t x, int32_t y) {
  if (g_pMyStage != nullptr)
    ShowBuffDeleteButton(*g_pMyStage, static_cast<int32_t>(controlId), x, y);
}

}  // namespace vaelmoor
