#include "stage/stage_buff_cancel.h"

#include "stage/my_stage.h"

namespace vaelmoor {

void StageBuffCancel::ShowBuffCancelButton(uint32_t controlId, int32_t x, int32_t y) {
  if (g_pMyStage != nullptr)
    g_pMyStage->ShowBuffDeleteButton(static_cast<int32_t>(controlId), x, y);
}

}  // namespace vaelmoor
