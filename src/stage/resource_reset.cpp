/*
 * Runs a short worker that requests an effect release under the object's lock, provided the effect
 * resources exist.
 */
#include "stage/resource_reset.h"

#include "resources/effect_resources.h"

namespace vaelmoor {

// Stopping here, while the derived part still exists, keeps the worker from entering Run on a
// half-destroyed object.
ResourceReset::~ResourceReset() {
  Stop();
}

void ResourceReset::Restart() {
  if (OwnsThread()) Stop();
  Start();
}

uint32_t ResourceReset::Run() {
  Lock();
  if (g_pEffectResources != nullptr) RequestResourceRelease();
  Unlock();
  return 0;
}

}  // namespace vaelmoor
