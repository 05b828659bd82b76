#include "features/events/events_wiring.h"

#include "features/events/feature_windows_adapter.h"
#include "features/events/scene_event_state_adapter.h"
#include "features/events/screen_effect_holder.h"
#include "skills/combat/feature_windows_port.h"
#include "world/scene_event_state_port.h"

namespace vaelmoor {

void InstallEvents() {
  static SceneEventStateAdapter scene_states;
  SetSceneEventStatePort(&scene_states);
  static FeatureWindowsAdapter feature_windows;
  SetFeatureWindowsPort(&feature_windows);
  CreateScreenEffectHolder();
}

}  // namespace vaelmoor
