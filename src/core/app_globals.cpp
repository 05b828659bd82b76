/*
 * Sets and reads the shared atomic quit flag without a lock.
 */
#include "core/app_globals.h"

namespace vaelmoor {

void SetQuitFlag(bool quit) {
  QuitFlag.store(quit);
}

bool IsQuitRequested() {
  return QuitFlag.load();
}

}  // namespace vaelmoor
