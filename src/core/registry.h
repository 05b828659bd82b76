#pragma once

#include <cstdint>
#include <string>

#include "platform/registry.h"

namespace vaelmoor {

// One open registry key of the platform's registry stand-in. Every operation answers 1 on
// success and 0 on failure; a null name or data pointer is a failure, and the value operations
// need an open key. Destroying the object does not close the key (nothing is held open on this
// platform). Main thread.
class CRegistry {
 public:
  virtual ~CRegistry() = default;

  // Fails when already open or when the key does not exist.
  int32_t Open(RegistryRoot root, const char16_t* subKey);
  // Fails when already open; makes the key when it is missing.
  int32_t CreateKey(RegistryRoot root, const char16_t* subKey);
  int32_t Close();
  // Needs no open key; fails for a key with keys below it.
  int32_t DeleteKey(RegistryRoot root, const char16_t* subKey);
  // The text's bytes without its terminator.
  int32_t SetString(const char16_t* name, const char16_t* text);
  int32_t SetMultiString(const char16_t* name, const uint8_t* data, uint32_t bytes);
  int32_t SetNumber(const char16_t* name, uint32_t value);
  // Copies the value's bytes; a buffer smaller than the value fails and `*bytes` then holds the
  // size needed. The type is not reported.
  int32_t QueryValue(const char16_t* name, uint8_t* buffer, uint32_t* bytes);
  // The first four bytes of the value.
  int32_t QueryNumber(const char16_t* name, uint32_t* value);
  int32_t DeleteValue(const char16_t* name);

  bool IsOpen() const { return open_ != 0; }

 private:
  RegistryRoot root_ = RegistryRoot::CurrentUser;
  std::u16string key_;
  int32_t open_ = 0;
};

}  // namespace vaelmoor
