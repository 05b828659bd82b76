#pragma once

#include <cstdint>

namespace vaelmoor {

// The holder of the input-method library's four input-context lock functions, which only the
// reading string of the old Chinese input methods needs. The window system has no such library
// here: LoadImm32 resolves nothing, so every wrapper answers as for an unresolved function
// (null or 0) and the reading string stays empty. Main thread.
class CIMM {
 public:
  CIMM() = default;
  virtual ~CIMM() = default;
  CIMM(const CIMM&) = delete;
  CIMM& operator=(const CIMM&) = delete;

  // Loads nothing: there is no library to load; the module stays null.
  void LoadImm32();
  bool IsLoaded() const { return module != nullptr; }

  // The locked input context or component; null while the function is not resolved.
  void* ImmLockIMC(void* context) const;
  int32_t ImmUnlockIMC(void* context) const;
  void* ImmLockIMCC(void* component) const;
  int32_t ImmUnlockIMCC(void* component) const;

  void* module = nullptr;
};

// The process-wide holder; LoadImm32 has run once when it is first asked for.
CIMM& ImmLibrary();

}  // namespace vaelmoor
