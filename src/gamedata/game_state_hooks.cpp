#include "gamedata/game_state_hooks.h"

namespace vaelmoor {

GameStateHooks& GetGameStateHooks() {
  static GameStateHooks hooks;
  return hooks;
}

int32_t CurrentTheme() {
  const auto& hook = GetGameStateHooks().current_theme;
  return hook ? hook() : 0;
}
int32_t CurrentStage() {
  const auto& hook = GetGameStateHooks().current_stage;
  return hook ? hook() : 0;
}
const ItemData* InventoryItem(int32_t pocket, int32_t index) {
  const auto& hook = GetGameStateHooks().inventory_item;
  return hook ? hook(pocket, index) : nullptr;
}

}  // namespace vaelmoor
