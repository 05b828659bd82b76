#include "features/field_handlers/own_state_level_up.h"

#include "features/field_handlers/firework_items.h"
#include "features/field_handlers/level_up_handlers.h"
#include "features/field_handlers/summon_items.h"
#include "features/minigame/qwkeeper/qwkeeper_game.h"
#include "stage/my_stage.h"

namespace vaelmoor {

void OwnStateLevelUp::OnLevelUp(const uint8_t* record) {
  if (g_pMyStage == nullptr || record == nullptr) return;
  FieldMsg93 message;
  message.Init();
  message.CopyReceived(record, FieldMsg93::kBytes);
  vaelmoor::OnLevelUp(*g_pMyStage, message);
}

void OwnStateLevelUp::OnTorchLight(const uint8_t* record) {
  stage_.OnTorchLight(record);
  if (g_pMyStage != nullptr && record != nullptr)
    FireworkItems::OnFireworkItem(*g_pMyStage, record);
}

void OwnStateLevelUp::OnPickupEffect(const uint8_t* record) {
  // The own state hands over its 32-byte local copy.
  if (record != nullptr) SummonItems::OnSummonItemUse(record, 32);
}

void OwnStateLevelUp::OnOwnInfoForBoardGame() {
  if (QWKeeperGame* game = GetQWKeeperGame())
    game->OnOwnStateApplied(game->OnePlayerWindow.visible != 0, game->TwoPlayerWindow.visible != 0);
}

}  // namespace vaelmoor
