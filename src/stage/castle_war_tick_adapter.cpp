/*
 * Passes the countdown tick to each war record of the global stage, and does nothing while that
 * pointer is null.
 */
#include "stage/castle_war_tick_adapter.h"

#include "stage/castle_war_status.h"
#include "stage/my_stage.h"
#include "stage/my_stage_war.h"

namespace vaelmoor {

void CastleWarTickAdapter::TickCastleWar() {
  MyStage* stage = g_pMyStage;
  if (stage == nullptr) return;
  for (CastleWarStatus& record : stage->War().CastleWarRecords) record.Tick();
}

}  // namespace vaelmoor
