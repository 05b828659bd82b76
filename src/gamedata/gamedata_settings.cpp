#include "gamedata/gamedata_settings.h"

namespace vaelmoor {

namespace {
GameDataSettings& Settings() {
  static GameDataSettings settings;
  return settings;
}
}  // namespace

const GameDataSettings& GetGameDataSettings() {
  return Settings();
}
void SetGameDataSettings(const GameDataSettings& settings) {
  Settings() = settings;
}

}  // namespace vaelmoor
