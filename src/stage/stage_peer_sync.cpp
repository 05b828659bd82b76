/*
 * Hands a peer's sync to the stage's function, dropping it without a stage.
 */
#include "stage/stage_peer_sync.h"

#include "stage/my_stage.h"
#include "stage/stage_move_report.h"

namespace vaelmoor {

void StagePeerSync::AnswerPeerSync(int32_t sender) {
  if (g_pMyStage != nullptr) vaelmoor::AnswerPeerSync(*g_pMyStage, sender);
}

}  // namespace vaelmoor
