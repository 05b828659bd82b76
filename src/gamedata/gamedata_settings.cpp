#include "gamedata/gamedata_settings.h"

#include "gamedata/item_data.h"

namespace vaelmoor {

namespace {
GameDataSettings& Settings() {
  static GameDataSettings settings;
  return settings;
}
}  // namespace

HeldItemSlot DraggedItem{-1, 255, 255};
int32_t DraggedItemId = 0;

const GameDataSettings& GetGameDataSettings() {
  return Settings();
}
void SetGameDataSettings(const GameDataSettings& settings) {
  Settings() = settings;
}

}  // namespace vaelmoor
