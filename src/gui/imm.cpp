#include "gui/imm.h"

namespace vaelmoor {

// No input-method library exists on this platform: nothing is resolved, as when the system
// directory holds none, and every wrapper answers as for an unresolved function.
void CIMM::LoadImm32() {
  module = nullptr;
}

void* CIMM::ImmLockIMC(void*) const {
  return nullptr;
}

int32_t CIMM::ImmUnlockIMC(void*) const {
  return 0;
}

void* CIMM::ImmLockIMCC(void*) const {
  return nullptr;
}

int32_t CIMM::ImmUnlockIMCC(void*) const {
  return 0;
}

CIMM& ImmLibrary() {
  static CIMM library;
  static const bool loaded = (library.LoadImm32(), true);
  static_cast<void>(loaded);
  return library;
}

}  // namespace vaelmoor
