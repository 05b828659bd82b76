/*
 * Passes the port's calls on to the one object GetProtectCharm returns and keeps no state;
 * starting sets its value and count to 1, stepping hands on the window position.
 */
#include "features/minigame/fatewar/protect_charm_adapter.h"

#include "features/minigame/fatewar/protect_charm.h"

namespace vaelmoor {

void ProtectCharmAdapter::LoadCharmSprites() {
  GetProtectCharm().LoadSprites();
}

void ProtectCharmAdapter::ReleaseCharmSprites() {
  GetProtectCharm().ReleaseSprites();
}

void ProtectCharmAdapter::StartCharm() {
  ProtectCharm& charm = GetProtectCharm();
  charm.SetValue(1);
  charm.SetCount(1);
}

void ProtectCharmAdapter::StepCharm(int32_t windowX, int32_t windowY) {
  GetProtectCharm().StepAnimation(windowX, windowY);
}

}  // namespace vaelmoor
